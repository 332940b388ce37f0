// The file services of the interactive program: whole files as text, lines read from a file,
// and text files written with CR LF line ends. Every failure to open, read or write stops the
// program with the file error (7000 + the system's error number).
#pragma once

#include <csignal>
#include <string>
#include <string_view>

#include "tagger/store/file_handle.hpp"
#include "tagger/store/line_reader.hpp"

namespace moravil::shell {

// True when something of that name exists (a file or a directory).
bool file_exists(const std::string& name);
// True when both names lead to the same existing file.
bool same_file(const std::string& a, const std::string& b);

// The whole content of a file. Throws stop with the file error when it cannot be read.
std::string file_to_text(const std::string& name);

// A file read line by line, its lines as line_reader cuts them.
class line_input {
  public:
    // Opens the file for reading; throws stop with the file error when it cannot.
    explicit line_input(const std::string& name);
    // The next line without its terminator; false at the end of the file. Throws stop with the
    // file error when reading fails.
    bool next(std::string& line);
    // Closes the file (also done when the reader goes away).
    void close() { file_.reset(); }

  private:
    std::string name_;
    file_handle file_;
    line_reader reader_;
};

// How an output reaches the file that its name leads to (through symbolic links).
enum class output_route {
    replace,   // a regular file, or none: a new file beside it takes its place once complete
    in_place,  // a character device or a FIFO: written straight into, never replaced
    refused,   // any other kind of file: a directory, a block device, a socket
};

// The route of an output to the named file, and for a refused one what kind of file it is
// ("a directory", "a block device", "a socket", "a file of an unknown kind"). Nothing is opened
// or changed.
struct output_plan {
    output_route route = output_route::replace;
    std::string kind;
};
output_plan plan_output(const std::string& name);

// A text file being written; a line break is CR LF. A regular file gets its text through a new
// file beside it, which replaces it only once it is complete and on the disk: until then, and
// whenever writing fails or the program is ended, a file of that name keeps its old content. A
// character device or a FIFO (a terminal, /dev/null, a pipe a reader waits on) is written
// straight into and stays what it is; any other kind of file is refused.
class line_output {
  public:
    // Starts the output (for a regular file, the new file beside the target, of the target's
    // permissions when it exists, after removing the new files that killed writers of the same
    // target left); throws stop with the file error for the target when it cannot, and 7005
    // with the reason for a kind of file that is refused.
    explicit line_output(const std::string& name);
    ~line_output();
    line_output(const line_output&) = delete;
    line_output& operator=(const line_output&) = delete;

    // Appends bytes.
    void write(std::string_view text);
    // Appends CR LF.
    void new_line() { write("\r\n"); }
    // Writes out what is pending and, for a regular file, puts the new file in place of the
    // target; throws stop with the file error when the text could not be written completely or
    // put in place, the target then left as it was. A new file dropped without close is
    // removed, the target left as it was.
    void close();

  private:
    void start_replacement();
    void open_in_place();
    void discard();

    std::string name_;       // as given, for reports
    std::string target_;     // the file written (where a symbolic link leads)
    std::string temporary_;  // the new file being written; empty when written in place
    file_handle file_;
    bool pending_ = false;  // the new file exists and is not yet in place
    int write_error_ = 0;
    struct sigaction broken_pipe_ {};  // the handling of SIGPIPE before writing to a FIFO
    bool pipe_held_ = false;
};

}  // namespace moravil::shell
