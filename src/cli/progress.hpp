// A one-line progress report on standard error for long batch runs: lines and words per second,
// updated in place and removed at the end. Silent unless standard error is a terminal and
// standard output is not.
#pragma once

#include <chrono>
#include <cstdint>

namespace moravil::cli {

class progress_report {
  public:
    // Reports only when enabled is true, standard error is a terminal and standard output is
    // not one.
    explicit progress_report(bool enabled);
    ~progress_report();
    progress_report(const progress_report&) = delete;
    progress_report& operator=(const progress_report&) = delete;

    // Shows the totals, at most a few times a second and only once the run has lasted a while.
    void update(std::uint64_t lines, std::uint64_t words);
    // Removes the report line.
    void finish();

  private:
    using clock = std::chrono::steady_clock;
    bool active_;
    bool shown_ = false;
    clock::time_point start_ = clock::now();
    clock::time_point last_ = start_;
};

}  // namespace moravil::cli
