#include "tagger/store/line_reader.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "tagger/text/characters.hpp"

namespace moravil {

namespace {

std::string_view without_final_cr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

bool line_reader::refill() {
    if (eof_) return false;
    begin_ = 0;
    errno = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
    if (end_ == 0) {
        eof_ = true;
        if (std::ferror(in_)) error_ = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

bool line_reader::hand_out(std::string_view& line, std::string_view text) {
    line = without_final_cr(text);
    if (line.size() > longest_line_) {
        too_long_ = true;
        eof_ = true;
        return false;
    }
    if (lines_read_ == 0 && at_file_start_) line = without_byte_order_mark(line);
    ++lines_read_;
    return true;
}

// Keeps n more bytes of a line that runs over a block; false, ending the reading, once the
// line is known to be too long. The held line grows at most to the longest line (and its CR),
// so it never takes more than that however long the input line is.
bool line_reader::keep_part(const char* start, std::size_t n) {
    const auto limit = longest_line_ + 1;
    if (n > limit - std::min(limit, long_line_.size())) {
        too_long_ = true;
        eof_ = true;
        long_line_.clear();
        long_line_.shrink_to_fit();
        return false;
    }
    const auto needed = long_line_.size() + n;
    if (needed > long_line_.capacity())
        long_line_.reserve(std::min(limit, std::max(needed, 2 * long_line_.capacity())));
    long_line_.append(start, n);
    return true;
}

bool line_reader::next(std::string_view& line) {
    // A long line held before gives its memory back rather than keeping it for the next.
    if (long_line_.capacity() > buffer_.size()) long_line_ = std::string();
    long_line_.clear();
    if (too_long_) return false;
    bool any = false;
    while (true) {
        if (begin_ == end_ && !refill()) break;
        any = true;
        const char* start = buffer_.data() + begin_;
        const auto* nl = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (nl) {
            const auto n = static_cast<std::size_t>(nl - start);
            begin_ += n + 1;
            if (long_line_.empty()) return hand_out(line, std::string_view(start, n));
            return keep_part(start, n) && hand_out(line, long_line_);
        }
        if (!keep_part(start, end_ - begin_)) return false;
        begin_ = end_;
    }
    if (!any) return false;
    return hand_out(line, long_line_);
}

}  // namespace moravil
