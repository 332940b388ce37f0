// Punctuation marks. The rules know no mark: a full stop or a bracket is a problem word, and a
// comma, question mark or exclamation mark, which they take for a final mark of the empty word,
// gets the empty analysis. This family reads every punctuation mark as a word of its own kind.
#pragma once

#include <optional>

#include "tagger/extended/families.hpp"

namespace moravil::extended {

// True when the token is one punctuation mark: an ASCII mark other than a symbol (. , ? ! ; :
// ' " ( ) [ ] { } - / \ _ `), or one character of Unicode's punctuation in the Latin-1 and
// general punctuation blocks (“ ” — … « »). Symbols ($ % & * + < = > @ ^ | ~ #, ₹ °) are none.
bool is_punctuation_mark(std::string_view token);

// A punctuation mark: ["punc", mark]. Nothing for any other token.
std::optional<word_analysis> punctuation_mark(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
