// The batch tagging mode:
//   moravil --tag [--lexicon FILE] [--user-tags FILE]... [--format F] [--jobs N] [FILE...]
// Every input line (terminator and trailing blanks removed) is tagged and written in the chosen
// format on standard output, in input order.
#pragma once

#include "cli/command_line.hpp"

namespace moravil::cli {

// Loads the lexicon and the user tag files, tags every line of the inputs and returns the exit
// status: 0 done, 1 a record file or an input failed, a line was not valid UTF-8 under
// --unicode, or the output could not be written (each reported on standard error).
int run_tag_mode(const command_line& options);

}  // namespace moravil::cli
