// The line rule of every file the programs read: a line ends at LF or at the end of the file,
// and a CR just before that end belongs to the terminator. Lines are read in large blocks; a
// line is held whole, up to a longest length, so that no input can take memory without bound.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace moravil {

// The longest line a reader holds unless told otherwise: 256 MiB.
inline constexpr std::size_t default_longest_line = std::size_t{1} << 28;

class line_reader {
  public:
    // Reads from an open stream, which the reader does not close; a line of more than
    // longest_line bytes (its terminator left out) ends the reading. When the stream is at the
    // start of its file, a byte-order mark that begins the first line is not part of it.
    explicit line_reader(std::FILE* in, std::size_t longest_line = default_longest_line,
                         bool at_file_start = true)
        : in_(in), buffer_(1 << 16), longest_line_(longest_line), at_file_start_(at_file_start) {}

    // The next line without its terminator, valid until the next call; false at the end, and
    // at a line that is too long (too_long() then tells). A line cut short by a failed read is
    // still handed out, with failed() already true.
    bool next(std::string_view& line);
    // True once a read has failed (as opposed to reaching the end of the file).
    bool failed() const { return error_ != 0; }
    // The system's error number of the failed read (EIO when it gave none); 0 when none failed.
    int error() const { return error_; }
    // True once a line longer than the longest line has ended the reading; that line is
    // number lines_read() + 1.
    bool too_long() const { return too_long_; }
    // The number of lines handed out so far.
    std::uint64_t lines_read() const { return lines_read_; }
    // The longest line this reader holds, in bytes.
    std::size_t longest_line() const { return longest_line_; }

  private:
    bool refill();
    bool hand_out(std::string_view& line, std::string_view text);
    bool keep_part(const char* start, std::size_t n);

    std::FILE* in_;
    std::vector<char> buffer_;
    std::size_t longest_line_;
    bool at_file_start_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string long_line_;  // a line that runs over the end of the block being read
    std::uint64_t lines_read_ = 0;
    bool eof_ = false;
    bool too_long_ = false;
    int error_ = 0;
};

}  // namespace moravil
