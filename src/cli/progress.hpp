// What a long batch run says on standard error while it lasts and when it ends: a progress line
// (the share done with a bar, words per second and the time left when the size of the input
// is known; else the lines and words per second), updated in place and removed at the end; and
// a one-line summary of the run. Never on standard output.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "pipeline/parallel_tagger.hpp"

namespace moravil::cli {

// What the run says: the progress line and the summary when standard error is a terminal, the
// summary alone when asked for, or nothing (quiet).
struct progress_choice {
    bool summary = false;  // say the summary even when standard error is not a terminal
    bool quiet = false;    // say neither
};

class progress_report {
  public:
    // total_bytes is the size of the input when it is known (files whose size can be read).
    // The progress line is shown only when standard error is a terminal and standard output is
    // not one (on one terminal it would land inside the output).
    progress_report(const progress_choice& choice, std::optional<std::uint64_t> total_bytes);
    ~progress_report();
    progress_report(const progress_report&) = delete;
    progress_report& operator=(const progress_report&) = delete;

    // Shows how far the run has come, at most a few times a second and only once the run has
    // lasted a while.
    void update(const pipeline::run_progress& done);
    // Removes the progress line and says the summary of the run, as chosen.
    void finish(const pipeline::run_progress& done);
    // Removes the progress line without a summary (a run that failed).
    void clear();

  private:
    using clock = std::chrono::steady_clock;
    bool progress_;
    bool summary_;
    std::optional<std::uint64_t> total_bytes_;
    bool shown_ = false;
    clock::time_point start_ = clock::now();
    clock::time_point last_ = start_;
};

// The progress line after the given seconds: "[#####-------------------]  21%, 120000 words/s,
// 0:03 left" when the size of the input is known, else "12,345 lines, 120000 words/s".
std::string progress_text(const pipeline::run_progress& done, double seconds,
                          std::optional<std::uint64_t> total);

// The summary line of a run: "480 lines, 6894 words (812 punctuation marks), 1023 problem
// words, 0.05 s".
std::string run_summary(const pipeline::run_progress& done, double seconds);

}  // namespace moravil::cli
