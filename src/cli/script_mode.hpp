// The batch mode that writes transliterated text in Tamil script:
//   moravil --script [--bytes] [--unicode] [--lexicon FILE] [FILE...]
// One output line per input line: the line's rendering as UTF-8 Unicode Tamil, or with
// --bytes the font bytes themselves.
#pragma once

#include "cli/command_line.hpp"

namespace moravil::cli {

// Loads the lexicon (whose "num" records render numerals), renders every line of the inputs
// (terminator and trailing blanks removed) and writes it on standard output. A line with no
// rendering, or not valid UTF-8 under --unicode, gives an empty output line and a report
// "moravil: FILE:LINE: reason" on standard error. Returns the exit status: 0 when every line
// was rendered, 1 when a line failed or a file could not be read or written.
int run_script_mode(const command_line& options);

}  // namespace moravil::cli
