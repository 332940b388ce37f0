// The inputs of the batch modes: the files named on the command line, read in order, with
// standard input when none is named and for "-".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tagger/store/line_reader.hpp"

namespace moravil::cli {

// An input that could not be opened or read to its end.
struct input_failure {
    std::string_view action;       // "open", "read", or "hold" for a line too long to hold
    std::string name;              // as named on the command line
    int error = 0;                 // the system's error number (none for a line too long)
    std::uint64_t line = 0;        // the number of the line too long, within its input
    std::size_t longest_line = 0;  // the most bytes a line may have
};

// Reports the failure: "moravil: cannot open NAME: reason" (or "cannot read"); for a line too
// long, "moravil: NAME:LINE: the line is longer than N bytes" and how to allow it.
void report(const input_failure& failure);

// Handed each input's lines and the name its line reports use ("(standard input)" for "-");
// returns false when the output could not be written, which ends the run.
using input_visitor = std::function<bool(line_reader& lines, std::string_view name)>;

// Visits the inputs in order: each named file, or standard input for "-" and when none is
// named. Stops after an input whose visit returned false. The failure of an input that cannot
// be opened, or whose reading failed, ends the run and is returned, unreported; so does a line
// longer than longest_line, once the lines before it have been visited.
std::optional<input_failure> for_each_input(std::span<const std::string> inputs,
                                            const input_visitor& visit,
                                            std::size_t longest_line = default_longest_line);

// The size in bytes of all the inputs together, when every one is a regular file (standard
// input included when it is read); nothing when a size cannot be known (a pipe, a terminal).
std::optional<std::uint64_t> size_of_inputs(std::span<const std::string> inputs);

// The name of the first input that is the very file standard output writes (as with
// `moravil --tag FILE 1<>FILE`), which would be overwritten while it is read; nothing when
// none is, or when standard output is not a regular file.
std::optional<std::string> input_that_is_the_output(std::span<const std::string> inputs);

// Reports such an input: "moravil: NAME is also the standard output; ...".
void report_input_is_the_output(std::string_view name);

}  // namespace moravil::cli
