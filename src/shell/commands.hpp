// The commands of the main prompt: one table gives each command's letter, its line in the help
// window and what it does.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/session.hpp"

namespace moravil::shell {

// One command of the main prompt.
struct command {
    std::string_view letter;     // the whole typed line that names it
    std::string_view help_line;  // its line in the help window
    after_command (*run)(session&);
};

// The commands in the order of their help lines. Their letters differ, so the order in which
// a typed line is compared with them does not change which command it names.
std::span<const command> commands();

// Runs the command that the whole line names (lowercase letters only; "Q", " q" and "q " name
// none) and says what the loop does next; nothing when the line names no command.
std::optional<after_command> run_command(session& s, std::string_view line);

}  // namespace moravil::shell
