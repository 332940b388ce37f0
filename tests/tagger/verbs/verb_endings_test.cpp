#include "tagger/verbs/verb_endings.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

struct ending_case {
    std::string_view word;
    std::string_view ending;
    std::optional<tag_stem> expected;
};

void expect_all(const lexicon& lex, std::initializer_list<ending_case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " / " + std::string(c.ending));
        EXPECT_EQ(analyse_verb_ending(lex, c.word, c.ending), c.expected);
    }
}

// Assumes: cey "tr" class "1" (ceyya, ceyt, ceytu), poo "intr" class "3b", paTi "tr" class "6"
// (paTikka, paTitt), maram a noun.
const lexicon_fixture fixture{
    {"cey", "tr", "1"}, {"poo", "intr", "3b"}, {"paTi", "tr", "6"}, {"maram", "noun", ""}};

TEST(AnalyseVerbEnding, EveryReading) {
    expect_all(fixture.lex(),
               {
                   {"ceytu", "u", tag_stem{"avp", "cey"}},
                   {"pooy", "y", tag_stem{"avp", "poo"}},
                   {"ceyta", "ta", tag_stem{"pa_ajp", "cey"}},
                   {"ceyva", "va", tag_stem{"fut_ajp", "cey"}},
                   {"paTippa", "ppa", tag_stem{"fut_ajp", "paTi"}},
                   {"ceyyum", "um", tag_stem{"fut_neut", "cey"}},
                   {"pooyiRRu", "RRu", tag_stem{"pa.neut.sg", "poo"}},
                   {"ceyvatillai", "tillai", tag_stem{"fut_habneg", "cey"}},
                   {"paTippatillai", "tillai", tag_stem{"fut_habneg", "paTi"}},
                   {"ceykiRatillai", "tillai", tag_stem{"pr_habneg", "cey"}},
                   {"ceykinRateeyillai", "teeyillai", tag_stem{"pr_habneg", "cey"}},
                   {"ceytatillai", "tillai", tag_stem{"pa_habneg", "cey"}},
                   {"ceytateeyillai", "teeyillai", tag_stem{"pa_habneg", "cey"}},
                   {"ceyyaatu", "aatu", tag_stem{"fut_nneg", "cey"}},
                   {"ceyyaamal", "aamal", tag_stem{"avpneg", "cey"}},
                   {"ceytaalum", "aalum", tag_stem{"concess", "cey"}},
                   {"ceytaal", "aal", tag_stem{"cond", "cey"}},
                   {"ceyyakkuuTaatu", "kkuuTaatu", tag_stem{"oblineg", "cey"}},
                   {"ceyyaata", "aata", tag_stem{"neg.ajp", "cey"}},
                   {"ceyyaveeyillai", "veeyillai", tag_stem{"pr_neg", "cey"}},
                   {"ceyyavillai", "villai", tag_stem{"pr_neg", "cey"}},
                   {"ceyyaveeNTum", "veeNTum", tag_stem{"nec", "cey"}},
                   {"ceyyamuTiyum", "muTiyum", tag_stem{"capab", "cey"}},
                   {"ceyyaveeNTaam", "veeNTaam", tag_stem{"nec_neg", "cey"}},
                   {"ceyyamuTiyaatu", "muTiyaatu", tag_stem{"capab_neg", "cey"}},
                   {"ceyyaatee", "aatee", tag_stem{"imp.imp.neg", "cey"}},
                   {"ceyyalaam", "laam", tag_stem{"possib", "cey"}},
                   {"ceyyaTTum", "aTTum", tag_stem{"disside", "cey"}},
                   {"ceykiRa", "kiRa", tag_stem{"pr_ajp", "cey"}},
                   {"ceykinRa", "kinRa", tag_stem{"pr_ajp", "cey"}},
                   {"mara", "a", tag_stem{"adj", "maram"}},
                   {"ceyya", "a", tag_stem{"inf", "cey"}},
                   {"ceyyungkaL", "ngkaL", tag_stem{"pol.imp", "cey"}},  // five letters go
                   {"ceyungkaL", "ungkaL", tag_stem{"pol.imp", "cey"}},
               });
}

TEST(AnalyseVerbEnding, AayiRRuNeedsNoLexicon) {
    const lexicon_fixture empty{};
    // The general reading would give the spelling root aayu.
    expect_all(empty.lex(), {{"aayiRRu", "RRu", tag_stem{"pa.neut.sg", "aaku"}},
                             {"pooyiRRu", "RRu", tag_stem{"pa.neut.sg", "pooyu"}},
                             {"aaRRu", "RRu", std::nullopt}});
}

TEST(AnalyseVerbEnding, LetterCountsLeaveTheInfinitiveVowel) {
    // With one letter more or less removed, the remainder is no infinitive of cey.
    const lexicon_fixture only_cey{{"cey", "tr", "1"}};
    expect_all(only_cey.lex(), {
                                   {"ceyyaamal", "aamal", tag_stem{"avpneg", "cey"}},
                                   {"ceyyaata", "aata", tag_stem{"neg.ajp", "cey"}},
                                   {"ceyyaatee", "aatee", tag_stem{"imp.imp.neg", "cey"}},
                                   {"ceyyaTTum", "aTTum", tag_stem{"disside", "cey"}},
                                   {"ceytaal", "aal", tag_stem{"cond", "cey"}},
                                   // The ending given is what counts, not the word's own ending.
                                   {"ceyyaamal", "aal", std::nullopt},
                               });
}

TEST(AnalyseVerbEnding, FailingReadingPassesToTheNext) {
    // ceyyam is a noun: the adjectival reading comes before the infinitive one.
    const lexicon_fixture with_noun{{"cey", "tr", "1"}, {"ceyyam", "noun", ""}};
    expect_all(with_noun.lex(), {{"ceyya", "a", tag_stem{"adj", "ceyyam"}},
                                 {"ceyya", "ta", tag_stem{"adj", "ceyyam"}}});
    expect_all(fixture.lex(),
               {
                   // Too short for eight letters: that reading fails, the adjectival one holds.
                   {"mara", "veeNTaam", tag_stem{"adj", "maram"}},
                   // No participle reading, no noun: read as an infinitive.
                   {"ceyya", "ta", tag_stem{"inf", "cey"}},
                   {"maramum", "um", std::nullopt},
                   {"", "u", std::nullopt},
               });
}

TEST(AnalyseVerbEnding, FutureAdjectivalUmAfterTheNeuterReading) {
    // paTikka is stored as a verb of an unknown class, so the infinitive reading of paTikkum
    // fails; paTi, stored first, rebuilds paTikkum as its future form.
    const lexicon_fixture lex{{"paTi", "tr", "6"}, {"paTikka", "tr", "9"}};
    expect_all(lex.lex(), {{"paTikkum", "um", tag_stem{"fut_ajp", "paTi"}}});
}

}  // namespace
}  // namespace moravil
