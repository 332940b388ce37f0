// The terminal console: the screen model drawn with curses on a text terminal of at least
// 25 x 80, script-font bytes shown as Unicode Tamil on a UTF-8 terminal.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/console.hpp"

namespace moravil::shell {

// Shown alone, broken into rows at blanks, while the terminal is smaller than the screen.
inline constexpr std::string_view too_small_notice =
    "The terminal is smaller than 25 rows and 80 columns: make it larger to go on.";

// The terminal cannot serve the program (not a terminal, or smaller than 25 x 80); what()
// is the message for the user. Nothing has been drawn when it is thrown.
struct terminal_unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The keyboard stopped giving keys (its input was closed).
struct keyboard_lost : std::runtime_error {
    keyboard_lost() : std::runtime_error("the keyboard input was closed") {}
};

// Takes over the terminal. The console restores it when destroyed, and a signal that ends the
// program (interrupt, termination, hang-up, quit) restores it before the program ends. Throws
// terminal_unusable.
std::unique_ptr<console> open_curses_console();

}  // namespace moravil::shell
