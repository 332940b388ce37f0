// Root finders for a few verb forms recognised by their ending (future and present negatives,
// present and future adjectival participles), and the noun behind an adjectival form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tagger/store/lexicon.hpp"

namespace moravil {

// For a word ending in "aatu": the root verb_root finds at the start of the whole word.
std::optional<std::string> fut_nneg_root(const lexicon& lex, std::string_view word);
// For a word ending in "villai": the root of the infinitive in front of it (ceyyavillai -> cey).
std::optional<std::string> pr_neg_root(const lexicon& lex, std::string_view word);
// For a word ending in "kinRa" or "kiRa": the root verb_root finds for the whole word.
std::optional<std::string> pr_ajp_root(const lexicon& lex, std::string_view word);
// The root whose future form in "um" the word is exactly (ceyyum -> cey).
std::optional<std::string> fut_ajp_root(const lexicon& lex, std::string_view word);
// The root's infinitive less its last letter, followed by "um" (cey -> ceyyum).
std::optional<std::string> future_um_form(const lexicon& lex, std::string_view root);
// The lexicon noun behind a word read as an adjectival or oblique form (mara -> maram when
// maram is a stored noun); nothing when no candidate is confirmed by the lexicon.
std::optional<std::string> noun_of_adjectival(const lexicon& lex, std::string_view word);

}  // namespace moravil
