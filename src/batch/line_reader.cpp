/*
 * Serves lines out of one block buffer, which refill loads again once it is used up. A line inside
 * one block is returned as a view of the buffer; one that crosses blocks is gathered in
 * long_line_.
 */
#include "batch/line_reader.hpp"

#include <cstring>

namespace moravil::batch {

bool line_reader::refill() {
    if (eof_) return false;
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
    if (end_ == 0) {
        eof_ = true;
        failed_ = std::ferror(in_) != 0;
        return false;
    }
    return true;
}

bool line_reader::next(std::string_view& line) {
    long_line_.clear();
    bool any = false;
    while (true) {
        if (begin_ == end_ && !refill()) break;
        any = true;
        const char* start = buffer_.data() + begin_;
        const auto* nl = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (nl) {
            const auto n = static_cast<std::size_t>(nl - start);
            begin_ += n + 1;
            if (long_line_.empty()) {
                line = std::string_view(start, n);
            } else {
                // A CR that ended the previous block is already in long_line_, so a CRLF split
                // across blocks is still stripped below.
                long_line_.append(start, n);
                line = long_line_;
            }
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            return true;
        }
        long_line_.append(start, end_ - begin_);
        begin_ = end_;
    }
    // Text ending in LF gives no extra empty line; a last line without LF is still returned.
    if (!any) return false;
    line = long_line_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

}  // namespace moravil::batch
