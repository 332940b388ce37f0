/*
 * Walks the inputs in order and hands each to a visitor as a line reader, with standard input
 * standing for "-" and for an empty list. The first file that can't be opened or read ends the
 * walk, and its failure is returned for report() to print. A visitor that returns false ends it
 * with no failure.
 */
#include "batch/inputs.hpp"

#include <cerrno>
#include <cstdio>

#include "batch/reports.hpp"
#include "tagger/store/file_handle.hpp"
#include "tagger/text/tokenizer.hpp"

namespace moravil::batch {

namespace {

constexpr std::string_view standard_input = "-";

}  // namespace

void report(const input_failure& failure) {
    report_file_failure(failure.action, failure.name, failure.error);
}

std::optional<input_failure> for_each_input(std::span<const std::string> inputs,
                                            const input_visitor& visit) {
    // Declared outside the loop because an empty span is pointed at it.
    const std::string only_standard_input(standard_input);
    if (inputs.empty()) inputs = {&only_standard_input, 1};
    for (const auto& name : inputs) {
        // Stays empty for standard input, which is not ours to close.
        file_handle owned;
        std::FILE* in = stdin;
        if (name != standard_input) {
            owned = open_file(name, "rb");
            if (!owned) return input_failure{"open", name, errno};
            in = owned.get();
        }
        line_reader lines(in);
        if (!visit(lines, name == standard_input ? "(standard input)" : std::string_view(name)))
            break;
        if (lines.failed()) return input_failure{"read", name, lines.error()};
    }
    return std::nullopt;
}

std::string_view without_trailing_blanks(std::string_view line) {
    while (!line.empty() && is_blank(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    return line;
}

}  // namespace moravil::batch
