#include "cli/inputs.hpp"

#include <cerrno>
#include <cstdio>

#include "cli/reports.hpp"
#include "tagger/store/file_handle.hpp"

namespace moravil::cli {

namespace {

constexpr std::string_view standard_input = "-";

std::string_view name_in_reports(const std::string& name) {
    return name == standard_input ? "(standard input)" : std::string_view(name);
}

}  // namespace

void report(const input_failure& failure) {
    if (failure.action == "hold") {
        report_at_line(name_in_reports(failure.name), failure.line,
                       "the line is longer than " + std::to_string(failure.longest_line) +
                           " bytes (--max-line BYTES allows longer lines)");
        return;
    }
    report_file_failure(failure.action, failure.name, failure.error);
}

std::optional<input_failure> for_each_input(std::span<const std::string> inputs,
                                            const input_visitor& visit, std::size_t longest_line) {
    const std::string only_standard_input(standard_input);
    if (inputs.empty()) inputs = {&only_standard_input, 1};
    for (const auto& name : inputs) {
        file_handle owned;
        std::FILE* in = stdin;
        if (name != standard_input) {
            owned = open_file(name, "rb");
            if (!owned) return input_failure{"open", name, errno};
            in = owned.get();
        }
        line_reader lines(in, longest_line);
        if (!visit(lines, name_in_reports(name))) break;
        if (lines.failed()) return input_failure{"read", name, lines.error()};
        if (lines.too_long())
            return input_failure{"hold", name, 0, lines.lines_read() + 1, longest_line};
    }
    return std::nullopt;
}

}  // namespace moravil::cli
