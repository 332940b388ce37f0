// Adjectival and adverbial particles joined to an inflected form: "aana" (which is) after a
// case form, marattukkaana (which is for the tree), ataRkaana, peNkaLukkaana, ceyvataRkaana,
// and after a noun with the conjunctive "um", talaivarumaana (who is also the leader); "aaRu"
// (so that, in the manner of) after a future neuter form, ceyyumaaRu; and the postpositions
// oTTi (following), aTuttu (after), paRRi and kuRittu (about) joined to an accusative,
// marattaippaRRi. The rules read "aana" only on a bare noun.
#pragma once

#include <optional>

#include "tagger/extended/families.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::extended {

// The analysis of the form in front of the particle, restored through its joined form, with
// the particle's tag added last ("ajp_aana" for "aana", "m.adv" for "aaRu", "acc.pp" for a
// postposition): the rules'
// reading of that form, else the stored_plural or oblique_case family's. Nothing when the form
// is not one the particle follows.
std::optional<word_analysis> case_adjective(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
