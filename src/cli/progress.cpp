/*
 * Draws a progress line on standard error and sums the run up at its end. The clock starts when
 * progress_report is constructed; update then redraws the line at intervals, and finish removes it
 * before the summary. The flag shown_ records whether a line is on the terminal, so that clear
 * erases only what was drawn. The texts themselves come from functions that depend on nothing but
 * their arguments.
 */
#include "cli/progress.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace moravil::cli {

namespace {

// "1234567" as "1,234,567".
std::string grouped(std::uint64_t n) {
    auto digits = std::to_string(n);
    // Commas go in from the right, so the positions still to come stay valid: for 1234567 at 4,
    // then at 1. The index is signed because it starts at or below zero for up to three digits,
    // which then get no comma.
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

// A number of seconds as "m:ss" (or "h:mm:ss").
std::string clock_time(double seconds) {
    // Rounding comes before the split into fields, so 59.6 seconds give "1:00" and not "0:60";
    // negative times count as zero.
    const auto s = static_cast<std::uint64_t>(std::max(0.0, seconds) + 0.5);
    char text[32];
    if (s >= 3600)
        std::snprintf(
            text, sizeof text, "%llu:%02llu:%02llu", static_cast<unsigned long long>(s / 3600),
            static_cast<unsigned long long>(s / 60 % 60), static_cast<unsigned long long>(s % 60));
    else
        std::snprintf(text, sizeof text, "%llu:%02llu", static_cast<unsigned long long>(s / 60),
                      static_cast<unsigned long long>(s % 60));
    return text;
}

}  // namespace

std::string progress_text(const pipeline::run_progress& done, double seconds,
                          std::optional<std::uint64_t> total) {
    // The seconds have to be above zero; update calls this only once a full second has passed.
    const double rate = static_cast<double>(done.words) / seconds;
    char rate_text[32];
    std::snprintf(rate_text, sizeof rate_text, "%.0f words/s", rate);
    if (!total || *total == 0) return grouped(done.lines) + " lines, " + rate_text;
    // The cap keeps the bar within its width should more bytes be read than the total foretold.
    const double share = std::min(1.0, static_cast<double>(done.bytes) / *total);
    constexpr int width = 24;
    const int filled = static_cast<int>(share * width);
    std::string bar = "[" + std::string(filled, '#') + std::string(width - filled, '-') + "]";
    char share_text[16];
    std::snprintf(share_text, sizeof share_text, " %3.0f%%, ", share * 100);
    // Assumes the rest goes at the pace so far: a quarter done after 10 seconds leaves 10 * 0.75 /
    // 0.25 = 30 seconds. With nothing done there is no pace, and 0 avoids the division.
    const double left = share > 0 ? seconds * (1 - share) / share : 0;
    return bar + share_text + rate_text + ", " + clock_time(left) + " left";
}

std::string run_summary(const pipeline::run_progress& done, double seconds) {
    char time_text[32];
    std::snprintf(time_text, sizeof time_text, "%.2f s", seconds);
    return grouped(done.lines) + " lines, " + grouped(done.words) + " words (" +
           grouped(done.punctuation) + " punctuation marks), " + grouped(done.problems) +
           " problem words, " + time_text;
}

// Quiet overrides a summary that was asked for.
progress_report::progress_report(const progress_choice& choice,
                                 std::optional<std::uint64_t> total_bytes)
    : progress_(!choice.quiet && ::isatty(STDERR_FILENO) == 1 && ::isatty(STDOUT_FILENO) != 1),
      summary_(!choice.quiet && (choice.summary || ::isatty(STDERR_FILENO) == 1)),
      total_bytes_(total_bytes) {}

// Erases a line still shown when the run ends without finish or clear.
progress_report::~progress_report() { clear(); }

void progress_report::update(const pipeline::run_progress& done) {
    if (!progress_) return;
    const auto now = clock::now();
    // With calls every 100 ms the line appears at 1.0 s and next at 1.3 s, since 1.1 and 1.2 come
    // too early.
    if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(250))
        return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::fprintf(stderr, "\r\033[Kmoravil: %s", progress_text(done, seconds, total_bytes_).c_str());
    std::fflush(stderr);
    shown_ = true;
}

void progress_report::clear() {
    if (!shown_) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}

void progress_report::finish(const pipeline::run_progress& done) {
    clear();
    if (!summary_) return;
    const double seconds = std::chrono::duration<double>(clock::now() - start_).count();
    std::fprintf(stderr, "moravil: %s\n", run_summary(done, seconds).c_str());
    std::fflush(stderr);
}

}  // namespace moravil::cli
