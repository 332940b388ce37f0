// The batch modes of moravil, for tagging corpora from scripts: --tag, --script and --forms
// (see command_line.hpp for their options).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tagger/driver/layers.hpp"

namespace moravil::batch {

// The layers the interactive program is to use when the arguments ask for it rather than for a
// batch mode (no arguments, or only the options it takes); nothing otherwise.
std::optional<tagging_layers> interactive_layers(std::span<const std::string_view> args);

// Runs the batch mode the arguments name and returns the exit status: 0 done, 1 an input, a
// record file or the output failed (reported on standard error), 2 a wrong option (usage on
// standard error).
int run(std::span<const std::string_view> args);

}  // namespace moravil::batch
