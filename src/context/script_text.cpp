/*
 * Renders transliterated text through the lexicon's script and converts the result to Unicode; a
 * single byte above 0x7F makes the whole text pass unchanged.
 */
#include "context/script_text.hpp"

#include <algorithm>

#include "tagger/script/script.hpp"

namespace moravil::context {

std::string script_text(const lexicon& lex, std::string_view translit) {
    if (std::any_of(translit.begin(), translit.end(), [](char c) { return c & 0x80; }))
        return std::string(translit);
    const auto bytes = render_script(lex, translit, marks_without_form::pass);
    return bytes ? font_to_unicode(*bytes) : std::string{};
}

}  // namespace moravil::context
