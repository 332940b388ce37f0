// The batch mode that writes transliterated text in Tamil script:
//   moravil --script [--bytes] [--unicode] [--lexicon FILE] [FILE...]
// One output line per input line: the line's rendering as UTF-8 Unicode Tamil, or with
// --bytes the font bytes themselves.
#pragma once

#include <string>
#include <vector>

namespace moravil::batch {

struct script_options {
    std::string lexicon;              // the lexicon whose "num" records render numerals
    std::vector<std::string> inputs;  // files in order; none or "-" for standard input
    bool bytes = false;               // write the font bytes instead of Unicode
    bool unicode = false;             // the input is Unicode Tamil, read into the transliteration
};

// Renders every line of the inputs (terminator and trailing blanks removed) and writes it on
// standard output. A line with no rendering, or not valid UTF-8 under --unicode, gives an
// empty output line and a report "moravil: FILE:LINE: reason" on standard error. Returns the
// exit status: 0 when every line was rendered, 1 when a line failed or a file could not be
// read or written.
int run_script_mode(const script_options& options);

}  // namespace moravil::batch
