// Reads lines from a file in large blocks. A line ends at LF or at the end of the file; a CR
// just before that end belongs to the terminator.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace moravil::batch {

class line_reader {
public:
    explicit line_reader(std::FILE* in) : in_(in), buffer_(1 << 16) {}

    // The next line without its terminator, valid until the next call; false at the end.
    bool next(std::string_view& line);
    // True when a read failed (as opposed to reaching the end of the file).
    bool failed() const { return failed_; }

private:
    bool refill();

    std::FILE* in_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string long_line_;
    bool eof_ = false;
    bool failed_ = false;
};

}  // namespace moravil::batch
