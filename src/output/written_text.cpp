/*
 * Prepares text for output fields: one function flattens separators, the others produce Tamil
 * script, with token_script turning to script_form when the input line was not Unicode.
 */
#include "output/written_text.hpp"

#include <algorithm>

namespace moravil::output {

void append_field(std::string& out, std::string_view text) {
    // Runs without a tab or line break, the usual field, are appended whole.
    const auto breaks = [](char c) { return c == '\t' || c == '\n' || c == '\r'; };
    auto run = text.begin();
    for (auto stop = std::find_if(run, text.end(), breaks); stop != text.end();
         stop = std::find_if(run, text.end(), breaks)) {
        // Each break becomes one blank, so a CR LF pair leaves two and the length is unchanged.
        out.append(run, stop).push_back(' ');
        run = stop + 1;
    }
    out.append(run, text.end());
}

std::string script_form(const lexicon& lex, std::string_view text) {
    // Every byte of a non-ASCII UTF-8 character has its high bit set, so one such byte decides.
    if (std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; }))
        return std::string(text);
    const auto bytes = render_script(lex, text, marks_without_form::pass);
    return bytes ? font_to_unicode(*bytes) : std::string{};
}

std::string token_script(const lexicon& lex, std::string_view line, bool unicode,
                         std::string_view token, source_span at) {
    if (unicode) return std::string(line.substr(at.begin, at.end - at.begin));
    return script_form(lex, token);
}

}  // namespace moravil::output
