#include "tagger/words/clitics.hpp"

#include <gtest/gtest.h>

#include "support/hidden_endings.hpp"
#include "support/lexicon_fixture.hpp"

namespace moravil {

void PrintTo(const clitic_strip& s, std::ostream* os) {
    *os << "(" << s.host << ",";
    for (const auto& t : s.tags) *os << " " << t;
    *os << ")";
}

namespace {

using testing::hidden_ending;
using testing::hidden_endings;
using testing::lexicon_fixture;

// Assumes: maram, viiTu and ndii nouns; onRu a numeral; cey a class "1" verb (infinitive
// ceyya, future neuter ceyyum) and vaa a class "2d" verb (past stem vandt).
const lexicon_fixture fixture{
    {"maram", "noun", ""}, {"viiTu", "noun", ""}, {"ndii", "noun", ""},
    {"onRu", "num", ""},   {"cey", "tr", "1"},    {"vaa", "intr", "2d"},
};

struct strip_case {
    std::string_view word;
    clitic_strip stripped;
};

void expect_strips(const lexicon& lex, std::initializer_list<strip_case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word));
        EXPECT_EQ(strip_clitic(lex, c.word), c.stripped);
    }
}

TEST(StripClitic, OneClitic) {
    expect_strips(fixture.lex(),
                  {
                      // "aavatu" is "aa" + "vatu": the host is ndiingkaLaa less its interrogative.
                      {"ndiingkaLaavatu", {"ndiingkaL", {"conces"}}},
                      {"aavatu", {"aavatu", {}}},
                      {"appootu", {"appootu", {}}},  // a word of its own, not a + pootu
                      {"vandtapootu", {"vandta", {"temp"}}},
                      {"onRaam", {"onRu", {"ord"}}},     // a numeral in "u" with "aam"
                      {"ceyyalaam", {"ceyyalaam", {}}},  // "laam" is a verb ending
                      {"maramum", {"maram", {"conj"}}},
                      {"viiTum", {"viiTu", {"conj"}}},
                      {"ceyyum", {"ceyyum", {}}},  // a future neuter verb
                      {"ceyyaveeNTum", {"ceyyaveeNTum", {}}},
                      {"maramee", {"maram", {"empe"}}},
                      {"ceyyaatee", {"ceyyaatee", {}}},  // negative imperative
                      {"maramoo", {"maram", {"doubt"}}},
                      {"maramaa", {"maram", {"inte"}}},
                      {"viiTaa", {"vii", {"imp.imp.m"}}},  // "Taa" is listed before "aa"
                      {"maramillai", {"maram", {"exist.neg"}}},
                      {"ceyyavillai", {"ceyyavillai", {}}},  // the host ceyya is an infinitive
                      {"vaaTaa", {"vaa", {"imp.imp.m"}}},
                      {"vaaTii", {"vaa", {"imp.imp.f"}}},
                      {"ammaa", {"a", {"voc.mmaa"}}},
                      {"paaTTummaa", {"paaTT", {"voc.mmaa"}}},  // five letters go, the tag has four
                      {"ovvoru", {"ovvu", {"dist"}}},
                      {"ceyyumpaTi", {"ceyyum", {"m.adv"}}},
                      {"vandtavuTan", {"vaa", {"conseq"}}},
                      {"viiTTumeel", {"viiTTu", {"loc.pp"}}},
                      {"maramellaam", {"maram", {"total"}}},
                      {"viiTTuttooRum", {"viiTTutu", {"distri"}}},
                      {"paNamaRRa", {"paNamaRRa", {}}},  // "aRRa" has no rule
                      {"maram", {"maram", {}}},
                  });
}

TEST(StripClitic, JoinedParticles) {
    expect_strips(fixture.lex(),
                  {
                      {"maramenna", {"maram", {"excl"}}},
                      {"maramuLLa", {"maram", {"ajp_ulla"}}},
                      {"ceytapiRaku", {"cey", {"conseq"}}},
                      {"ceyyumpaTiyaaka", {"ceyyum", {"m.adv"}}},
                      {"maramaanaal", {"maram", {"disj"}}},
                      {"maramaippool", {"maram", {"equat"}}},
                      {"maramaippoola", {"maram", {"equat"}}},
                      {"maramkiizh", {"maram", {"loc.pp"}}},
                      {"maramuL", {"maram", {"loc.pp"}}},
                      {"maramuLLee", {"maram", {"loc.pp"}}},       // listed before "ee"
                      {"maramkiizhee", {"maramkiizh", {"empe"}}},  // listed after "ee"
                      {"maramaayiRRu", {"maram", {"compl.aaku"}}},
                      {"maramtooRum", {"maram", {"distri"}}},  // listed before "um"
                      {"maramaam", {"maram", {"repo"}}},
                  });
}

TEST(StripClitic, VocativeTagsHaveFourLetters) {
    expect_strips(fixture.lex(), {
                                     {"appaa", {"a", {"voc.ppaa"}}},
                                     {"ayyaa", {"a", {"voc.yyaa"}}},
                                     {"paaTTuppaa", {"paaTT", {"voc.ppaa"}}},
                                     {"paaTTuyyaa", {"paaTT", {"voc.yyaa"}}},
                                 });
}

TEST(StripClitic, VerbEndingsThatLookLikeClitics) {
    // Each word would otherwise lose its "um", "aam" or "ee" to a restorable host.
    expect_strips(fixture.lex(), {
                                     {"ceyyamuTiyum", {"ceyyamuTiyum", {}}},
                                     {"ceyyaTTum", {"ceyyaTTum", {}}},
                                     {"ceytukoNTirukkum", {"ceytukoNTirukkum", {}}},
                                     {"ceyyaveeNTaam", {"ceyyaveeNTaam", {}}},
                                     {"angkee", {"angkee", {}}},
                                     {"ingkee", {"ingkee", {}}},
                                     {"engkee", {"engkee", {}}},
                                 });
}

TEST(StripClitic, Taan) {
    // vandt is the past stem of vaa: the word stays whole, with no tag.
    expect_strips(fixture.lex(), {
                                     {"vandtaan", {"vandtaan", {}}},
                                     {"ceytaan", {"ceytaan", {}}},
                                     {"avanttaan", {"avan", {"empt"}}},
                                     {"marandtaan", {"maram", {"empt"}}},
                                 });
    // Without the verb, "ndtaan" is the emphatic clitic after a noun in "m".
    const lexicon_fixture no_verb{{"maram", "noun", ""}};
    expect_strips(no_verb.lex(), {{"vandtaan", {"vam", {"empt"}}}});
}

TEST(StripClitic, TaanAfterACompoundTense) {
    // Assumes: paTi a class "6" verb and iru class "7". The part before "aan" is the tensed
    // stem of a progressive compound, so the word stays whole instead of losing "ndtaan".
    const lexicon_fixture verbs{{"paTi", "tr", "6"}, {"iru", "intr", "7"}};
    expect_strips(verbs.lex(), {{"paTittukkoNTirundtaan", {"paTittukkoNTirundtaan", {}}}});
}

TEST(StripClitic, OrdinalNeedsANumeral) {
    const lexicon_fixture noun_onRu{{"onRu", "noun", ""}};
    expect_strips(noun_onRu.lex(), {{"onRaam", {"onRu", {"repo"}}}});
}

TEST(StripClitic, FirstListedClitic) {
    // A word in "meelee" ends in "ee", which the list names first.
    expect_strips(fixture.lex(), {{"viiTTumeelee", {"viiTTumeel", {"empe"}}}});
    // Only the first fitting clitic is tried: "kaTe" + "ee" cannot be restored, and the word
    // keeps its ending.
    expect_strips(fixture.lex(), {{"kaTeee", {"kaTeee", {}}}});
}

TEST(StripClitics, TagsInWordOrderAtMostThree) {
    const auto& lex = fixture.lex();
    EXPECT_EQ(strip_clitics(lex, 3, "viiTTumeelee"), (clitic_strip{"viiTTu", {"loc.pp", "empe"}}));
    EXPECT_EQ(strip_clitics(lex, 3, "maramtaanaa"), (clitic_strip{"maram", {"empt", "inte"}}));
    EXPECT_EQ(strip_clitics(lex, 3, "maramumtaanoovaa"),
              (clitic_strip{"maramum", {"empt", "doubt", "inte"}}));  // the fourth stays
    EXPECT_EQ(strip_clitics(lex, 1, "maramtaanaa"), (clitic_strip{"maramtaan", {"inte"}}));
    EXPECT_EQ(strip_clitics(lex, 0, "maramtaanaa"), (clitic_strip{"maramtaanaa", {}}));
    EXPECT_EQ(strip_clitics(lex, 3, "ndiingkaLaavatu"), (clitic_strip{"ndiingkaL", {"conces"}}));
    EXPECT_EQ(strip_clitics(lex, 3, "appootu"), (clitic_strip{"appootu", {}}));
}

TEST(StripClitics, AWordThatKeepsItsTaanStopsTheRemoval) {
    // vandtaan is a past verb: after the "aa" comes off, the later passes remove nothing.
    EXPECT_EQ(strip_clitics(fixture.lex(), 3, "vandtaanaa"), (clitic_strip{"vandtaan", {"inte"}}));
}

TEST(StripClitics, NegativeCountRemovesNothing) {
    EXPECT_EQ(strip_clitics(fixture.lex(), -1, "maramtaanaa"), (clitic_strip{"maramtaanaa", {}}));
}

TEST(CliticRule, RefusesAClitic) {
    const auto& lex = fixture.lex();
    EXPECT_EQ(clitic_rule(lex, "appootu", "pootu"), std::nullopt);
    EXPECT_EQ(clitic_rule(lex, "paNamaRRa", "aRRa"), std::nullopt);
    EXPECT_EQ(clitic_rule(lex, "maram", "ee"), std::nullopt);  // the word lacks the clitic
}

// A word's clitic is the first entry it ends with, so a clitic listed after its own tail is
// never taken. Only these are, on purpose: kiizhee and meelee are read as "ee" after kiizh and
// meel, and the second "um" is never chosen. Any other hidden entry is a clitic lost.
TEST(CliticList, OnlyTheIntendedEntriesAreHiddenByAnEarlierOne) {
    EXPECT_EQ(hidden_endings(clitic_list), (std::vector<hidden_ending>{
                                               {"kiizhee", "ee"},
                                               {"meelee", "ee"},
                                               {"um", "um"},
                                           }));
}

}  // namespace
}  // namespace moravil
