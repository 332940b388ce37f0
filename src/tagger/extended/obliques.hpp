// Case forms whose oblique stem the rules' oblique table restores wrongly or not at all: a
// noun in "Tu", "Ru" or "ttu" that drops its "u" before a vowel (aaNTil, onRin, vipattil, the
// numerals iraNTil, onRukku), a stem that stays as it is before "ai" or "in" where the rules
// take an "in" augment (jaamiinai, sTaalinai), a noun in "ee" with its glide (carveeyil), and
// the obliques of pronouns and of participial nouns in "vai" (tanakku, tamakku, avaRRai,
// atanai). Every stem is checked against the lexicon.
#pragma once

#include <optional>
#include <string_view>

#include "tagger/extended/families.hpp"
#include "tagger/store/analysis.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::extended {

// A host in a case: the first case ending of this family's table that the host ends with and
// whose oblique stem restores to a noun base of the lexicon (lexicon_noun_base), the rules'
// oblique restoration tried before this family's. onRin -> gen onRu num. Nothing otherwise.
std::optional<tag_stem_further> oblique_case_host(const lexicon& lex, std::string_view host);

// The family reader: oblique_case_host on the word less its clitics.
std::optional<word_analysis> oblique_case(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
