// How the outputs write a piece of text into a field: tabs and line breaks made blanks, Tamil
// script rendered from the transliteration.
#pragma once

#include <string>
#include <string_view>

#include "tagger/script/script.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::output {

// A word this long (its token and tags, in bytes) is not held back nor left to the doubling
// growth of the output: each would hold it twice.
inline constexpr std::size_t long_word = 1 << 12;

// Appends a tab-separated field: tabs and line breaks inside it become blanks.
void append_field(std::string& out, std::string_view text);

// A text in Unicode Tamil with digits and marks as they are; empty when a letter of it has no
// rendering. Text that is not ASCII (kept from Unicode input) is its own script form.
std::string script_form(const lexicon& lex, std::string_view text);

// The token in Tamil script: as the input has it when that was Unicode Tamil, else rendered
// from the transliteration (digits and marks as they are); empty when it has no rendering.
std::string token_script(const lexicon& lex, std::string_view line, bool unicode,
                         std::string_view token, source_span at);

}  // namespace moravil::output
