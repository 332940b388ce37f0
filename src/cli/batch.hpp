// The batch modes of moravil, for tagging corpora from scripts: --tag, --script and --forms
// (see command_line.hpp for their options).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "batch/command_line.hpp"

namespace moravil::batch {

// The options of the interactive program (its layers and lexicon) when the arguments ask for it
// rather than for a batch mode (no arguments, or only the options it takes); nothing otherwise.
std::optional<batch_options> interactive_command_line(std::span<const std::string_view> args);

// Runs the batch mode the arguments name and returns the exit status: 0 done, 1 an input, a
// record file or the output failed (reported on standard error), 2 a wrong option (usage on
// standard error).
int run(std::span<const std::string_view> args);

}  // namespace moravil::batch
