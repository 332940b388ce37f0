#include "tagger/extended/auxiliaries.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

// Assumes: cey "tr" "1" (ceytu, ceyya), paTi "tr" "6" (paTittu, paTikka), vaa "intr" "2d"
// (vandtu), iru "intr" "7", paTu "intr" "4", viTu "tr" "4", koL "tr" "5g" (koNT), kuuRu "tr"
// "3" (kuuRi), poo "intr" "3b" (pooy), and the nouns maram and vijayam. uL is not stored: its
// forms are the layer's own. Every form below is built from the grammar.
const lexicon_fixture fixture{
    {"cey", "tr", "1"},    {"paTi", "tr", "6"},   {"vaa", "intr", "2d"},   {"iru", "intr", "7"},
    {"paTu", "intr", "4"}, {"viTu", "tr", "4"},   {"koL", "tr", "5g"},     {"kuuRu", "tr", "3"},
    {"poo", "intr", "3b"}, {"maram", "noun", ""}, {"vijayam", "noun", ""},
};
const lexicon& lex = fixture.lex();

std::optional<word_analysis> read(std::string_view word) {
    return extended::auxiliary_chain(lex, {word, word});
}

struct chain_case {
    std::string_view word;
    word_analysis expected;
};

// Every case is a problem word for the rules; the layer reads it as a chain.
void expect_chains(std::span<const chain_case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word));
        EXPECT_EQ(rules_analysis(lex, c.word), std::nullopt);
        EXPECT_EQ(read(c.word), c.expected);
    }
}

TEST(AuxiliaryChains, UlAfterAParticipleIsAPresentPerfect) {
    const chain_case cases[] = {
        // The participle's final u merges with uL's: ceytu + uLLaar.
        {"ceytuLLaar", {"pr_perf", "cey", "3mas.sg"}},
        {"paTittuLLoom", {"pr_perf", "paTi", "1pl"}},
        {"vandtuLLana", {"pr_perf", "vaa", "neut.pl"}},
        {"ceytuLLanar", {"pr_perf", "cey", "3pl"}},
        {"ceytuLLatu", {"pr_perf", "cey", "neut.sg"}},
        // A participle in i takes a glide; one in y keeps it.
        {"kuuRiyuLLaaL", {"pr_perf", "kuuRu", "3fem.sg"}},
        {"pooyuLLeen", {"pr_perf", "poo", "1sg"}},
        // The participle koNTu of koL.
        {"koNTuLLaar", {"pr_perf", "koL", "3mas.sg"}},
        // After an infinitive and its glide, uL says what is about to be.
        {"ceyyavuLLaarkaL", {"pr_prosp", "cey", "3pl"}},
    };
    expect_chains(cases);
}

TEST(AuxiliaryChains, IruAfterAnyParticipleAndDoubleAuxiliaries) {
    const chain_case cases[] = {
        // koNTu + iru: a perfect of koL, which the rules look for only after another verb.
        {"koNTirundtaar", {"pa_perf", "koL", "3mas.sg"}},
        // The rules take the "um" for the conjunctive clitic and do not try the future.
        {"ceytirukkum", {"fut_neut_perf", "cey"}},
        {"paTikkappaTum", {"fut_neut_pass", "paTi"}},
        // Two auxiliaries: the tense of the last, then the aspects in word order.
        {"paTikkappaTTuLLatu", {"pr_pass_perf", "paTi", "neut.sg"}},
        {"ceyyappaTTirundta", {"pa_ajp_pass_perf", "cey"}},
        {"ceyyappaTTiruppaar", {"fut_pass_perf", "cey", "3mas.sg"}},
        {"ceyyappaTTirukkum", {"fut_neut_pass_perf", "cey"}},
        {"vandtuviTTuLLaar", {"pr_compl_perf", "vaa", "3mas.sg"}},
        {"ceyyappaTTukkoNTirukkiRatu", {"pr_pass_prog", "cey", "neut.sg"}},
        {"ceyyappaTTuviTTatu", {"pa_pass_compl", "cey", "neut.sg"}},
    };
    expect_chains(cases);
}

TEST(AuxiliaryChains, CliticsAndCompoundsAsTheRulesTakeThemOff) {
    const chain_case cases[] = {
        {"ceytuLLaaraa", {"pr_perf", "cey", "3mas.sg", "inte"}},
        {"paTikkappaTTuLLanavee", {"pr_pass_perf", "paTi", "neut.pl", "empe"}},
        {"vijayamceytuLLaar", {"pr_perf", "vijayamcey", "3mas.sg"}},
    };
    expect_chains(cases);
}

TEST(AuxiliaryChains, NonWordsStayProblemWords) {
    // No verb participle in front (maram, kaar), a participle no class builds (ceydu), an
    // ending uL does not take ("iir" is no ending the rules split off; "um" after uLL), a host
    // in front of the passive that is no infinitive, and uL's forms alone.
    for (const auto word : {"maramuLLatu", "maramirundtatu", "kaaruLLaar", "ceyduLLaar",
                            "ceytuLLiir", "ceytuLLum", "maramappaTTuLLatu", "uLLaar"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(rules_analysis(lex, word), std::nullopt);
        EXPECT_EQ(read(word), std::nullopt);
    }
}

TEST(AuxiliaryChains, VerbChainGivesTheMainVerbAndTheAspectsInWordOrder) {
    EXPECT_EQ(extended::verb_chain(lex, "paTikkappaTTuLLatu"),
              (tag_stem_further{"pr_pass_perf", "paTi", {"neut.sg"}}));
    // A form the rules read is read as the rules read it, clitics left on.
    EXPECT_EQ(extended::verb_chain(lex, "ceytaar"), (tag_stem_further{"pa", "cey", {"3mas.sg"}}));
    // The adjectival reading of a noun (maram -> mara) is no verb form.
    EXPECT_EQ(extended::verb_chain(lex, "mara"), std::nullopt);
}

}  // namespace
}  // namespace moravil
