/*
 * Reads Unicode Tamil lines into the transliteration and holds the failures until they can be
 * reported in line order. Conversions may run on several threads and finish in a different order,
 * so the fault list is guarded by a mutex and sorted when taken.
 */
#include "batch/unicode_input.hpp"

#include <algorithm>
#include <utility>

#include "batch/reports.hpp"
#include "tagger/script/script.hpp"

namespace moravil::batch {

std::optional<translit_text> unicode_input::convert(std::uint64_t number, std::string_view line,
                                                    bool with_source) {
    unicode_error error;
    std::optional<translit_text> translit;
    if (with_source) {
        translit = unicode_to_translit_mapped(line, &error);
    } else if (auto text = unicode_to_translit(line, &error)) {
        // Without a source mapping asked for, the second part of the result stays empty.
        translit = translit_text{std::move(*text), {}};
    }
    if (!translit) {
        const std::lock_guard lock(mutex_);
        faults_.push_back({number, "byte " + std::to_string(error.byte) + ": " + error.what});
    }
    return translit;
}

std::vector<unicode_input::fault> unicode_input::take_faults() {
    const std::lock_guard lock(mutex_);
    std::sort(faults_.begin(), faults_.end(),
              [](const fault& a, const fault& b) { return a.number < b.number; });
    // Leaves the list empty, so a fault taken once isn't reported again.
    return std::exchange(faults_, {});
}

bool unicode_input::report(std::string_view file, std::uint64_t lines_before, std::uint64_t last) {
    auto faults = take_faults();
    const auto later =
        std::find_if(faults.begin(), faults.end(), [&](const fault& f) { return f.number > last; });
    bool any = false;
    for (auto f = faults.begin(); f != later; ++f) {
        report_at_line(file, f->number - lines_before, f->message);
        any = true;
    }
    if (later != faults.end()) {
        const std::lock_guard lock(mutex_);
        faults_.insert(faults_.end(), std::make_move_iterator(later),
                       std::make_move_iterator(faults.end()));
    }
    return any;
}

}  // namespace moravil::batch
