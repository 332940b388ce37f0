// The help window and the information files shown in the viewer.
#pragma once

#include <string_view>

#include "shell/session.hpp"
#include "shell/windows.hpp"

namespace moravil::shell {

// Shows the help window with the help line of every command, waits for a key and removes it.
void show_help(session& s);

// Makes the window, shows the whole file in the viewer until Esc or F10 and removes the window.
// Throws stop with the file error (7002 for a missing file) while the window is on the screen.
void show_file(session& s, const window_layout& layout, std::string_view file_name);

}  // namespace moravil::shell
