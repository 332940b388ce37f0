// The batch mode that writes transliterated text in Tamil script:
//   moravil --script [--bytes] [--unicode] [--lexicon FILE] [FILE...]
// One output line per input line: the line's rendering as UTF-8 Unicode Tamil, or with
// --bytes the font bytes themselves.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "batch/command_line.hpp"
#include "batch/inputs.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::batch {

// How one line is rendered: read as Unicode Tamil first (--unicode), written as the font
// bytes themselves (--bytes).
struct script_options {
    bool unicode = false;
    bool bytes = false;
};

// The rendering of one line (terminator removed; its trailing blanks are dropped) as --script
// writes it, or why it has none: "no Tamil-script form for 'b' at byte 3" ("... of its
// transliteration" under unicode), or "byte B: invalid UTF-8 byte XX".
std::variant<std::string, line_fault> script_line(const lexicon& lex, std::string_view line,
                                                  const script_options& options);

// Loads the lexicon (whose "num" records render numerals), renders every line of the inputs
// (terminator and trailing blanks removed) and writes it on standard output. A line with no
// rendering, or not valid UTF-8 under --unicode, gives an empty output line and a report
// "moravil: FILE:LINE: reason" on standard error. Returns the exit status: 0 when every line
// was rendered, 1 when a line failed or a file could not be read or written.
int run_script_mode(const batch_options& options);

}  // namespace moravil::batch
