#include "tagger/verbs/compound_verbs.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"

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
        // "iy" before "iru" is tested before "y": paaTiy stands for the participle paaTi.
        {"paaTiyirundt", auxiliary_split{"paaTu", "irundt", "_perf"}},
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
    EXPECT_EQ(analyse_compound_ending(lex, "paTittuviTTu", "u"), (tag_stem{"avp_compl", "paTi"}));
    EXPECT_EQ(analyse_compound_ending(lex, "paTittukkoNTirukka", "a"),
              (tag_stem{"inf_prog", "paTi"}));
    // "iru" passes the gate but nothing stands before it: the simple reading.
    EXPECT_EQ(analyse_compound_ending(lex, "irukka", "a"), (tag_stem{"inf", "iru"}));
    EXPECT_EQ(analyse_compound_ending(lex, "ceyyaveeNTum", "veeNTum"), (tag_stem{"nec", "cey"}));
    EXPECT_EQ(analyse_compound_ending(lex, "maram", "um"), std::nullopt);
}

// Assumes: kaattiru "intr" class "7" (kaattirukka, kaattirukkiR) stored before kaa "tr" class "6"
// (kaatt, kaattu), so the stored verb kaattiru is the one verb_root finds at the start of
// kaattirukkiR. In `without_iru` the auxiliary iru is not stored, so its parts (irukkiR, irukka)
// are no verb forms; in `with_iru` it is stored as class "7".
TEST(CompoundVerbs, UnrecognisedAuxiliaryPartFallsBackToTheWholeForm) {
    const lexicon_fixture without_iru{{"kaattiru", "intr", "7"}, {"kaa", "tr", "6"}};
    const lexicon_fixture with_iru{
        {"kaattiru", "intr", "7"}, {"kaa", "tr", "6"}, {"iru", "intr", "7"}};
    struct fallback_case {
        const lexicon& lex;
        std::string_view form;
        std::string_view ending;  // empty: the form is a tensed stem
        std::string_view auxiliary;
        std::optional<tag_stem> expected;
    };
    const fallback_case cases[] = {
        // The split kaattu + irukkiR is found, but irukkiR has no tense: the whole stem is read.
        {without_iru.lex(), "kaattirukkiR", "", "irukkiR", tag_stem{"pr", "kaattiru"}},
        {without_iru.lex(), "kaattirukka", "a", "irukka", tag_stem{"inf", "kaattiru"}},
        // With iru stored the auxiliary part is recognised and the split stands.
        {with_iru.lex(), "kaattirukkiR", "", "irukkiR", tag_stem{"pr_perf", "kaa"}},
        {with_iru.lex(), "kaattirukka", "a", "irukka", tag_stem{"inf_perf", "kaa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " / " + std::string(c.ending));
        EXPECT_EQ(split_auxiliary(c.lex, c.form),
                  (auxiliary_split{"kaa", std::string(c.auxiliary), "_perf"}));
        if (c.ending.empty())
            EXPECT_EQ(analyse_compound_tense(c.lex, c.form), c.expected);
        else
            EXPECT_EQ(analyse_compound_ending(c.lex, c.form, c.ending), c.expected);
    }
}

}  // namespace
}  // namespace moravil
