// Nouns with a demonstrative prefix: "i" (this) or "a" (that) joined to a noun,
// whose first consonant doubles (iccaTTam, this law; appakutiyil, in that area; avvizhaavai,
// that festival) or, before a vowel, with "vv" (ivvaaNTu, this year).
#pragma once

#include <optional>

#include "tagger/extended/families.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::extended {

// The analysis of the noun form after the prefix, with the prefix's tag ("dem.prox" or
// "dem.dist") inserted right after the stem: the rules' reading of that form, else
// the stored_plural, oblique_case or case_adjective family's, when its stem is a stored noun.
// ikkuuTTattil -> loc kuuTTam dem.prox noun. Nothing otherwise.
std::optional<word_analysis> demonstrative_noun(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
