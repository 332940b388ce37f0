// A line typed at the main prompt that names no command: its script form and analyses, shown
// in windows 2 and 1.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "shell/screen.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"

namespace moravil::shell {

// Everything shown for a typed line: its script form, its analyses, and the analyses with
// their stems in script.
struct typed_line_result {
    std::string script;
    tagged_sentence analyses;
    tagged_sentence script_analyses;
    // Where the pieces of rendered script begin in script and in the text form of
    // script_analyses, so that window 2 shows each piece as the transliteration wrote it.
    std::vector<std::size_t> script_pieces;
    std::vector<std::size_t> script_analyses_pieces;
};

// The three results for the line, computed before anything is shown; when one of them fails,
// a short reason for the user instead ("ends in a blank", "no Tamil-script form for 'b'").
std::variant<typed_line_result, std::string> analyse_typed_line(const lexicon& lex,
                                                                std::string_view line,
                                                                const tagging_layers& layers = {});

// Replaces what windows 2 and 1 show: the script form and the script analyses in window 2,
// the line as typed and its analyses in window 1, each from interior row 1 with an empty row
// between. A reason instead of a result leaves window 2 empty and shows the line and the
// reason in window 1.
void show_typed_line(screen& scr, std::string_view line,
                     const std::variant<typed_line_result, std::string>& result);

}  // namespace moravil::shell
