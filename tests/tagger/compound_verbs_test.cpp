#include "tagger/compound_verbs.hpp"

#include <gtest/gtest.h>

#include "lexicon_fixture.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

// Assumes: paTi class "6" (paTittu), iru "7" (irukkiR, irundt), vaa "2d" (vandtu), viTu "4"
// (viTT), koL "5g" (koNT, koLv), cey "1" (ceyya, ceytu), poo "3b" (pooy), paaTu "3" (paaTi).
// paTu is not stored.
const lexicon_fixture fixture{
    {"paTi", "tr", "6"}, {"iru", "intr", "7"}, {"vaa", "intr", "2d"}, {"viTu", "tr", "4"},
    {"koL", "tr", "5g"}, {"cey", "tr", "1"},   {"poo", "intr", "3b"}, {"paaTu", "tr", "3"},
};
const lexicon& lex = fixture.lex();

struct split_case {
    std::string_view form;
    std::optional<auxiliary_split> expected;
};

TEST(SplitAuxiliary, RulesInOrder) {
    const split_case cases[] = {
        // "koNTiru" is progressive before "koNT" could be reflexive; the "k" is dropped.
        {"paTittukkoNTirukkiR", auxiliary_split{"paTi", "irukkiR", "_prog"}},
        {"paTittukkoNTeeyirukkiR", auxiliary_split{"paTi", "irukkiR", "_prog"}},
        // "iT" is tried first: vandtuvi is no participle, so "viT" decides.
        {"vandtuviTT", auxiliary_split{"vaa", "viTT", "_compl"}},
        {"viTTuviTT", auxiliary_split{"viTu", "viTT", "_compl"}},
        {"ceyyappaTT", auxiliary_split{"cey", "paTT", "_pass"}},
        {"pooyiTT", auxiliary_split{"poo", "viTT", "_compl"}},
        {"paaTiTT", auxiliary_split{"paaTu", "viTT", "_compl"}},
        {"ceytuTT", auxiliary_split{"cey", "viTT", "_compl"}},
        {"paTittukkoNT", auxiliary_split{"paTi", "koNT", "_refl"}},
        {"paTittukkoLv", auxiliary_split{"paTi", "koLv", "_refl"}},
        {"ceytirundt", auxiliary_split{"cey", "irundt", "_perf"}},
        {"pooyirundt", auxiliary_split{"poo", "irundt", "_perf"}},
        // No participle before "koNT", and "T" before "iru" has no replacement.
        {"koNTirukkiR", std::nullopt},
        {"paTikkiR", std::nullopt},  // "paT" without "ppaT" matches no rule
        {"ceykiR", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form));
        EXPECT_EQ(split_auxiliary(lex, c.form), c.expected);
    }
}

struct tense_case {
    std::string_view form;
    std::optional<tag_stem> expected;
};

TEST(AnalyseCompoundTense, AuxiliaryTenseWithMainVerbRoot) {
    const tense_case cases[] = {
        {"paTittukkoNTirukkiR", tag_stem{"pr_prog", "paTi"}},
        {"vandtuviTT", tag_stem{"pa_compl", "vaa"}},
        {"ceyyappaTT", tag_stem{"pa_pass", "cey"}},
        {"paTittukkoLv", tag_stem{"fut_refl", "paTi"}},
        {"ceytirundt", tag_stem{"pa_perf", "cey"}},
        // Not split: the whole stem goes to the simple reading.
        {"koNTirukkiR", tag_stem{"pr", "koL"}},
        {"paTikkiR", tag_stem{"pr", "paTi"}},
        {"ceyt", tag_stem{"pa", "cey"}},
        // Split, but the auxiliary part has no tense: the whole stem is read, and fails.
        {"ceytuviTzz", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form));
        EXPECT_EQ(analyse_compound_tense(lex, c.form), c.expected);
    }
}

TEST(AnalyseCompoundEnding, AuxiliaryEndingWithMainVerbRoot) {
    EXPECT_EQ(analyse_compound_ending(lex, "paTittuviTTu", "u"),
              (tag_stem{"avp_compl", "paTi"}));
    EXPECT_EQ(analyse_compound_ending(lex, "paTittukkoNTirukka", "a"),
              (tag_stem{"inf_prog", "paTi"}));
    // "iru" passes the gate but nothing stands before it: the simple reading.
    EXPECT_EQ(analyse_compound_ending(lex, "irukka", "a"), (tag_stem{"inf", "iru"}));
    EXPECT_EQ(analyse_compound_ending(lex, "ceyyaveeNTum", "veeNTum"),
              (tag_stem{"nec", "cey"}));
    EXPECT_EQ(analyse_compound_ending(lex, "maram", "um"), std::nullopt);
}

}  // namespace
}  // namespace moravil
