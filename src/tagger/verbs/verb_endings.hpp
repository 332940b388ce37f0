// Non-finite, modal and negative verb forms recognised by their ending: participles,
// infinitives, conditionals, and forms built on the infinitive (ceyyaamal, ceyyakkuuTaatu).
#pragma once

#include <optional>
#include <string_view>

#include "tagger/store/analysis.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil {

// The tag ("avp", "pa_ajp", "inf", "nec", ...) and verb root of the word read with the ending
// the caller found at its end (ceyyaamal with "aamal" -> avpneg cey); the ending is not tested
// against the word again. Nothing when no reading of that ending applies.
std::optional<tag_stem> analyse_verb_ending(const lexicon& lex, std::string_view word,
                                            std::string_view ending);

}  // namespace moravil
