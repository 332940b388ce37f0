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

// Why a file job must not write to the output file, or nothing when it may: writing it would
// replace the file the job reads (named by its role, such as "input") or the lexicon the
// program started from, which the next start would then read as its words.
std::optional<std::string> output_refusal(const std::string& output, const std::string& source,
                                          std::string_view source_role,
                                          std::string_view lexicon = default_lexicon_file);

// Writes a message at the cursor of the active window and waits for a key.
void tell_and_wait(session& s, std::string_view message);

}  // namespace moravil::shell
