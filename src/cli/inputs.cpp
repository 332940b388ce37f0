/*
 * Walks the inputs of a batch run and answers questions about them. for_each_input opens one input
 * at a time and hands its lines to the visitor, while size_of_inputs and input_that_is_the_output
 * only ask the system about the files. All three put "-" in place of an empty list, so they agree
 * on what is read. Failures come back as values, and the caller reports them.
 */
#include "cli/inputs.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "cli/reports.hpp"
#include "tagger/store/file_handle.hpp"

namespace moravil::cli {

namespace {

constexpr std::string_view standard_input = "-";

// The result may point into the argument, which therefore has to outlive it.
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
    // The span set below points at this string, so it has to live as long as the loop.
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
        // A visit that returns false ends the loop without a failure in the result, so the caller
        // has to remember the failed write itself.
        if (!visit(lines, name_in_reports(name))) break;
        if (lines.failed()) return input_failure{"read", name, lines.error()};
        if (lines.too_long())
            return input_failure{"hold", name, 0, lines.lines_read() + 1, longest_line};
    }
    return std::nullopt;
}

std::optional<std::uint64_t> size_of_inputs(std::span<const std::string> inputs) {
    const std::string only_standard_input(standard_input);
    if (inputs.empty()) inputs = {&only_standard_input, 1};
    std::uint64_t total = 0;
    for (const auto& name : inputs) {
        struct stat in {};
        const int found =
            name == standard_input ? fstat(STDIN_FILENO, &in) : stat(name.c_str(), &in);
        if (found != 0 || !S_ISREG(in.st_mode)) return std::nullopt;
        // A file named twice counts twice, as it is also read twice.
        total += static_cast<std::uint64_t>(in.st_size);
    }
    return total;
}

std::optional<std::string> input_that_is_the_output(std::span<const std::string> inputs) {
    struct stat out {};
    if (fstat(STDOUT_FILENO, &out) != 0 || !S_ISREG(out.st_mode)) return std::nullopt;
    const std::string only_standard_input(standard_input);
    if (inputs.empty()) inputs = {&only_standard_input, 1};
    for (const auto& name : inputs) {
        struct stat in {};
        const int found =
            name == standard_input ? fstat(STDIN_FILENO, &in) : stat(name.c_str(), &in);
        // Device and inode together identify a file, so a link or another spelling of the path is
        // found too; an input that cannot be examined is passed over.
        if (found == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) return name;
    }
    return std::nullopt;
}

void report_input_is_the_output(std::string_view name) {
    report(std::string(name_in_reports(std::string(name))) +
           " is also the standard output: its lines would be overwritten as they are read; "
           "write the output to another file");
}

}  // namespace moravil::cli
