// The batch modes of moravil, for tagging corpora from scripts: --tag, --script and --forms
// (see command_line.hpp for their options).
#pragma once

#include <span>
#include <string_view>

namespace moravil::batch {

// True when the arguments ask for a batch mode rather than the interactive program.
bool wants_batch(std::span<const std::string_view> args);

// Runs the batch mode the arguments name and returns the exit status: 0 done, 1 an input, a
// record file or the output failed (reported on standard error), 2 a wrong option (usage on
// standard error).
int run(std::span<const std::string_view> args);

}  // namespace moravil::batch
