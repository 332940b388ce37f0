// Forms that the conjugation classes build but the rules cannot trace back to their root. The
// rules guess a root from the front of a form (the first stored verb it begins with) and then
// rebuild the form; a root that loses its last letters in the form (peRu -> peRR, vel -> venR,
// keeL -> keeTT) or a compound whose front is another verb (ndaTaipeRu, koNTuvaa) is never
// guessed. This family goes the other way: it takes a class's ending off the form, puts back
// the letters that class takes off its roots, and keeps the root when a stored verb of that
// class builds exactly the form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tagger/extended/families.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"
#include "tagger/verbs/principal_parts.hpp"

namespace moravil::extended {

// The root of a stored verb whose record's class builds exactly the form as that principal
// part (peRR as a past stem -> peRu, class 4a; venRu as a participle -> vel, class 5f); classes
// are tried in the order of the class table. Nothing when no stored verb builds the form.
std::optional<std::string> class_form_root(const lexicon& lex, std::string_view form,
                                           principal_part part);

// A verb form built on such a principal part, with the rules' endings and tags: the participle
// and infinitive themselves, the past participle in "a" and the conditional in "aal", the
// future in "um", the finite past and future with a personal ending (peRRaar, venRatu), and
// participial nouns with their plural and case (peRRavar, ndaTaipeRRavarkaLukku); after the
// clitics the rules take off, else as the whole word. Nothing when no reading holds.
std::optional<word_analysis> class_form_word(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
