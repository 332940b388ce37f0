// The line rule of every file the programs read: a line ends at LF or at the end of the file,
// and a CR just before that end belongs to the terminator. Lines are read in large blocks.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace moravil {

class line_reader {
  public:
    // Reads from an open stream, which the reader does not close.
    explicit line_reader(std::FILE* in) : in_(in), buffer_(1 << 16) {}

    // The next line without its terminator, valid until the next call; false at the end. A
    // line cut short by a failed read is still handed out, with failed() already true.
    bool next(std::string_view& line);
    // True once a read has failed (as opposed to reaching the end of the file).
    bool failed() const { return error_ != 0; }
    // The system's error number of the failed read (EIO when it gave none); 0 when none failed.
    int error() const { return error_; }

  private:
    bool refill();

    std::FILE* in_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string long_line_;  // a line that runs over the end of the block being read
    bool eof_ = false;
    int error_ = 0;
};

}  // namespace moravil
