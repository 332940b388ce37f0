/*
 * Cuts an elapsed time into clock fields by whole-number division, dropping anything below a
 * hundredth.
 */
#include "shell/stopwatch.hpp"

namespace moravil::shell {

stopwatch_reading reading_of(std::chrono::steady_clock::duration elapsed) {
    using namespace std::chrono;
    const auto total = duration_cast<milliseconds>(elapsed).count() / 10;  // hundredths
    stopwatch_reading r;
    // 6123 hundredths read as 1 minute, 1 second and 23.
    r.hundredths = int(total % 100);
    r.seconds = int(total / 100 % 60);
    r.minutes = int(total / 6000 % 60);
    r.hours = int(total / 360000 % 24);
    return r;
}

}  // namespace moravil::shell
