// A word's form or lemma as the CoNLL-U output writes it for Unicode input, for comparing the
// tagger's words with a treebank's.
#pragma once

#include <string>
#include <string_view>

#include "tagger/store/lexicon.hpp"

namespace moravil::context {

// The transliterated text in Unicode Tamil, digits and marks as they are; text that is not
// ASCII is its own script form; empty when a letter has no rendering.
std::string script_text(const lexicon& lex, std::string_view translit);

}  // namespace moravil::context
