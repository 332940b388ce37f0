// Punctuation marks. The rules know no mark: a full stop or a bracket is a problem word, and a
// comma, question mark or exclamation mark, which they take for a final mark of the empty word,
// gets the empty analysis. This family reads every punctuation mark (is_punctuation_mark) as a
// word of its own kind.
#pragma once

#include <optional>

#include "tagger/extended/families.hpp"

namespace moravil::extended {

// A punctuation mark: ["punc", mark]. Nothing for any other token (a symbol, a word, a number).
std::optional<word_analysis> punctuation_mark(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
