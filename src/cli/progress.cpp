#include "cli/progress.hpp"

#include <unistd.h>

#include <cstdio>

namespace moravil::cli {

// On one terminal for both, the report would land inside the output.
progress_report::progress_report(bool enabled)
    : active_(enabled && ::isatty(STDERR_FILENO) == 1 && ::isatty(STDOUT_FILENO) != 1) {}

progress_report::~progress_report() { finish(); }

void progress_report::update(std::uint64_t lines, std::uint64_t words) {
    if (!active_) return;
    const auto now = clock::now();
    if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(250))
        return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::fprintf(stderr, "\rmoravil: %llu lines, %.0f words/s   ",
                 static_cast<unsigned long long>(lines), static_cast<double>(words) / seconds);
    std::fflush(stderr);
    shown_ = true;
}

void progress_report::finish() {
    if (!shown_) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}

}  // namespace moravil::cli
