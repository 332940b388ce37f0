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

// A text file being written; a line break is CR LF.
class line_output {
  public:
    // Creates the file, or empties an existing one; throws stop with the file error when it
    // cannot.
    explicit line_output(const std::string& name);
    // Appends bytes.
    void write(std::string_view text);
    // Appends CR LF.
    void new_line() { write("\r\n"); }
    // Writes out what is pending and closes the file; throws stop with the file error when the
    // file could not be written completely. A file dropped without close is closed quietly.
    void close();

  private:
    std::string name_;
    file_handle file_;
    int write_error_ = 0;
};

}  // namespace moravil::shell
