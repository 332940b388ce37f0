// The file services of the interactive program: whole files as text, lines read from a file,
// and text files written with CR LF line ends. Every failure to open, read or write stops the
// program with the file error (7000 + the system's error number).
#pragma once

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

// A text file being written; a line break is CR LF. The text goes to a new file beside the
// target, which replaces the target only once it is complete and on the disk: until then, and
// whenever writing fails or the program is ended, a file of that name keeps its old content.
class line_output {
  public:
    // Starts the new file beside the target (of the target's permissions when it exists);
    // throws stop with the file error for the target when it cannot.
    explicit line_output(const std::string& name);
    ~line_output();
    line_output(const line_output&) = delete;
    line_output& operator=(const line_output&) = delete;

    // Appends bytes.
    void write(std::string_view text);
    // Appends CR LF.
    void new_line() { write("\r\n"); }
    // Writes out what is pending and puts the file in place of the target; throws stop with
    // the file error when the file could not be written completely or put in place, the target
    // then left as it was. A file dropped without close is removed, the target left as it was.
    void close();

  private:
    void discard();

    std::string name_;       // as given, for reports
    std::string target_;     // the file replaced (where a symbolic link leads)
    std::string temporary_;  // the new file being written
    file_handle file_;
    bool pending_ = false;  // the new file exists and is not yet in place
    int write_error_ = 0;
};

}  // namespace moravil::shell
