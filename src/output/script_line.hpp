// One input line in Tamil script, as --script and the Python module's script() write it.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "output/input_line.hpp"
#include "tagger/script/input_script.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::output {

// How one line is rendered: read as Unicode Tamil first when the choice of writing says it is
// (--unicode, --translit, else each line's own), written as the font bytes themselves (--bytes).
struct script_options {
    input_script script = input_script::detect;
    bool bytes = false;
};

// The rendering of one line (terminator removed; its trailing blanks are dropped) as --script
// writes it, or why it has none: "no Tamil-script form for 'b' at byte 3" ("... of its
// transliteration" for a line read as Unicode Tamil), or "byte B: invalid UTF-8 byte XX".
std::variant<std::string, line_fault> script_line(const lexicon& lex, std::string_view line,
                                                  const script_options& options);

}  // namespace moravil::output
