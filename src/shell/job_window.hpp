// What the file jobs share: their window with its text and first file name, further file
// names, messages that wait for a key, and the check that an output replaces nothing the
// program reads.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "shell/session.hpp"
#include "shell/windows.hpp"

namespace moravil::shell {

// Writes each text followed by a line break into the active window.
void write_lines(screen& scr, std::initializer_list<std::string_view> lines);

// Makes the job's window, writes its lines and reads the first file name. Esc or the reply
// "q" removes the window again and gives nothing: the job is then over.
std::optional<std::string> open_job_window(session& s, const window_layout& layout,
                                           std::initializer_list<std::string_view> lines);

// Reads a further file name with the line editor; nothing when Esc abandons it.
std::optional<std::string> ask_file_name(session& s);

// Why a file job must not write to the output file, or nothing when it may: writing it would
// replace the file the job reads (named by its role, such as "input"), the lexicon the program
// started from, which the next start would then read as its words, or a user tag file loaded
// with "y", whose hand-made records would be lost.
std::optional<std::string> output_refusal(const session& s, const std::string& output,
                                          const std::string& source, std::string_view source_role);

// Writes a message at the cursor of the active window and waits for a key.
void tell_and_wait(session& s, std::string_view message);

}  // namespace moravil::shell
