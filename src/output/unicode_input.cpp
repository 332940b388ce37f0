/*
 * Turns lines into the transliteration, or only checks their UTF-8, and records a fault for a line
 * that fails. Threads share the fault list under one mutex, while conversion and decoding run
 * outside the lock. Faults are stored in the order threads reach them, so both take functions sort
 * by line number.
 */
#include "output/unicode_input.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "tagger/script/script.hpp"
#include "tagger/text/utf8.hpp"

namespace moravil::output {

std::string unicode_fault_message(const unicode_error& error) {
    return "byte " + std::to_string(error.byte) + ": " + error.what;
}

std::optional<translit_text> unicode_input::convert(std::uint64_t number, std::string_view line,
                                                    bool with_source) {
    unicode_error error;
    std::optional<translit_text> translit;
    if (with_source) {
        translit = unicode_to_translit_mapped(line, &error);
    } else if (auto text = unicode_to_translit(line, &error)) {
        translit = translit_text{std::move(*text), {}};
    }
    if (!translit) {
        const std::lock_guard lock(mutex_);
        faults_.push_back({number, unicode_fault_message(error)});
    }
    return translit;
}

bool unicode_input::check(std::uint64_t number, std::string_view line) {
    for (std::size_t pos = 0; pos < line.size();) {
        if (static_cast<unsigned char>(line[pos]) < 0x80) {
            ++pos;
            continue;
        }
        // Stepping by the whole decoded length keeps pos on the start of a character.
        if (const auto d = utf8::decode(line.substr(pos))) {
            pos += d->length;
            continue;
        }
        char what[40];
        std::snprintf(what, sizeof what, "invalid UTF-8 byte %02X",
                      static_cast<unsigned char>(line[pos]));
        const std::lock_guard lock(mutex_);
        // Since pos counts from 0 and the message from 1, a bad FF after "ab" reads "byte 3:
        // invalid UTF-8 byte FF".
        faults_.push_back({number, unicode_fault_message({1, pos + 1, what})});
        return false;
    }
    return true;
}

std::vector<unicode_input::fault> unicode_input::take_faults() {
    const std::lock_guard lock(mutex_);
    std::sort(faults_.begin(), faults_.end(),
              [](const fault& a, const fault& b) { return a.number < b.number; });
    // Emptying the list under the same lock leaves a fault added later for the next call.
    return std::exchange(faults_, {});
}

std::vector<unicode_input::fault> unicode_input::take_faults_through(std::uint64_t last) {
    std::vector<fault> due;
    {
        const std::lock_guard lock(mutex_);
        // With last 7, faults 7, 3, 9 split into 7, 3 and 9; the 9 stays.
        const auto later = std::stable_partition(faults_.begin(), faults_.end(),
                                                 [&](const fault& f) { return f.number <= last; });
        due.assign(std::make_move_iterator(faults_.begin()), std::make_move_iterator(later));
        faults_.erase(faults_.begin(), later);
    }
    // The list due is local, so sorting it needs no lock.
    std::sort(due.begin(), due.end(),
              [](const fault& a, const fault& b) { return a.number < b.number; });
    return due;
}

}  // namespace moravil::output
