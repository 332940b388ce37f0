// Batch input in Unicode Tamil: each line is read into the transliteration before it is
// tagged or rendered. Lines that are not valid UTF-8 are kept with their fault, so that they
// can be reported in input order once a file is done, even when lines are converted on
// several threads.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/script/script.hpp"

namespace moravil::output {

// How a line that is not valid UTF-8 is reported: "byte B: invalid UTF-8 byte XX".
std::string unicode_fault_message(const unicode_error& error);

class unicode_input {
  public:
    // The transliteration of the line with the given number, and the source of each of its
    // bytes when with_source is set (else the source is empty); nothing when the line is not
    // valid UTF-8, in which case the fault is kept. Safe to call from several threads.
    std::optional<translit_text> convert(std::uint64_t number, std::string_view line,
                                         bool with_source);

    // True when the line with the given number is valid UTF-8; else keeps its fault (as
    // convert does) and is false. For a line written as text that must be UTF-8 (CoNLL-U).
    bool check(std::uint64_t number, std::string_view line);

    // A line that was not valid UTF-8: its number and "byte B: invalid UTF-8 byte XX".
    struct fault {
        std::uint64_t number;
        std::string message;
    };
    // Hands out every kept fault in line order and forgets them.
    std::vector<fault> take_faults();
    // Hands out the kept faults of the lines up to line last (say, of the files written so
    // far), in line order, and forgets them; the faults of later lines are kept.
    std::vector<fault> take_faults_through(std::uint64_t last);

  private:
    std::mutex mutex_;
    std::vector<fault> faults_;
};

}  // namespace moravil::output
