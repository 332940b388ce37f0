// Small helpers shared by the file jobs: writing lines into the active window and asking for a
// file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/session.hpp"

namespace moravil::shell {

// Writes each text followed by a line break into the active window.
void write_lines(screen& scr, std::initializer_list<std::string_view> lines);

// Reads a file name with the line editor; nothing when Esc abandons it.
std::optional<std::string> ask_file_name(session& s);

// The reply at a first file-name prompt that returns to the main prompt.
inline constexpr std::string_view return_reply = "q";

// Writes a message at the cursor of the active window and waits for a key.
void tell_and_wait(session& s, std::string_view message);

}  // namespace moravil::shell
