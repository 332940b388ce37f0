// Loanwords and names that end in a consonant Tamil words do not end in: a stop (kirikkeT,
// TesT, laamp), "sh", "j", "v", "ng" or "f" (mukeesh, raaj, laiv). The rules restore a noun
// before a case ending only from the finals of Tamil nouns, so their case forms stay problem
// words; the bare stop-final word loses its stop to the sandhi rule (whole_loanword).
#pragma once

#include <optional>

#include "tagger/extended/families.hpp"

namespace moravil::extended {

// A case form of a stored loanword noun (kirikkeTTil ["loc","kirikkeT","noun"], raajukku,
// keeshai), its plural (TikkeTTukaL) and the clitics after it: the stop doubles before a case
// vowel, and the enunciative u comes in before -kku and -kaL. Nothing when the stem is not a
// stored noun with one of these finals.
std::optional<word_analysis> loanword_case(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
