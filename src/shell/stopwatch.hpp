// The stopwatch of the file tagger: the program's own timer on a monotonic clock, read in
// hours, minutes, seconds and hundredths since it was started.
#pragma once

#include <chrono>

namespace moravil::shell {

// A stopwatch reading: hours (0 to 23), minutes, seconds and hundredths.
struct stopwatch_reading {
    int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
    friend bool operator==(const stopwatch_reading&, const stopwatch_reading&) = default;
};

// The reading for an elapsed time; hours count round after 23.
stopwatch_reading reading_of(std::chrono::steady_clock::duration elapsed);

class stopwatch {
  public:
    // Starts the stopwatch at 00:00:00.00.
    void start() { started_ = std::chrono::steady_clock::now(); }
    // The time since the start.
    stopwatch_reading read() const {
        return reading_of(std::chrono::steady_clock::now() - started_);
    }

  private:
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace moravil::shell
