#include "tagger/store/line_reader.hpp"

#include <cerrno>
#include <cstring>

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
                line = without_final_cr(std::string_view(start, n));
            } else {
                long_line_.append(start, n);
                line = without_final_cr(long_line_);
            }
            return true;
        }
        long_line_.append(start, end_ - begin_);
        begin_ = end_;
    }
    if (!any) return false;
    line = without_final_cr(long_line_);
    return true;
}

}  // namespace moravil
