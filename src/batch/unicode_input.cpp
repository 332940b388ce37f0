#include "batch/unicode_input.hpp"

#include <algorithm>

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
        translit = translit_text{std::move(*text), {}};
    }
    if (!translit) {
        const std::lock_guard lock(mutex_);
        faults_.push_back({number, "byte " + std::to_string(error.byte) + ": " + error.what});
    }
    return translit;
}

bool unicode_input::report(std::string_view file, std::uint64_t lines_before) {
    const std::lock_guard lock(mutex_);
    std::sort(faults_.begin(), faults_.end(),
              [](const fault& a, const fault& b) { return a.number < b.number; });
    for (const auto& f : faults_) report_at_line(file, f.number - lines_before, f.message);
    const bool any = !faults_.empty();
    faults_.clear();
    return any;
}

}  // namespace moravil::batch
