// Auxiliary chains: a main verb's participle or infinitive followed by one or more auxiliaries
// written together with it, the last carrying tense and person. The rules read one auxiliary
// after the first that they find; this reads the chain from its end: the perfect and the
// prospective of uL (ceytuLLaar, ceyyavuLLaar), the perfect of iru after any participle
// (koNTirundtatu), and double auxiliaries (ceyyappaTTuLLatu, passive and perfect).
#pragma once

#include <optional>
#include <string_view>

#include "tagger/extended/families.hpp"
#include "tagger/store/analysis.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::extended {

// The tag, main verb's root and person tags of a verb form, read as the rules read a verb form
// (without taking clitics off) or as a chain of auxiliaries after a main verb. The tag is the
// last auxiliary's own tag followed by the aspect markers of the auxiliaries in word order
// (ceyyappaTTuLLatu -> pr_pass_perf cey neut.sg). Nothing when neither reads it; an
// adjectival reading of a noun ("adj") is no verb form and is not given.
std::optional<tag_stem_further> verb_chain(const lexicon& lex, std::string_view form);

// A word that is a verb form by verb_chain, after the rules' compound split, whole or else
// with the rules' clitics taken off (their tags last): the futures in "um" that the clitic rule
// takes for the conjunctive (aLikkappaTum), uL perfects (terivittuLLaar), chains of two
// auxiliaries. Nothing when no reading is found.
std::optional<word_analysis> auxiliary_chain(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
