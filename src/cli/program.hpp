// The command line of moravil read once, and its batch modes run: --tag, --script and --forms
// (see command_line.hpp for their options). The interactive program is run by main from the
// command line read here.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "cli/command_line.hpp"

namespace moravil::cli {

// The exit status of a command line no mode takes.
inline constexpr int wrong_usage_status = 2;

// The command line the arguments (the program's name left out) give; nothing, after one line
// on standard error saying what was wrong and pointing to moravil --help, for a command line
// no mode takes.
std::optional<command_line> read_command_line(std::span<const std::string_view> args);

// Runs what the command line asks for other than the interactive program (a batch mode, its
// --help or --version) and returns the exit status: 0 done, 1 an input, a record file or the
// output failed (reported on standard error).
int run(const command_line& c);

}  // namespace moravil::cli
