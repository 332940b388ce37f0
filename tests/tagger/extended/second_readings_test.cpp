#include "tagger/extended/second_readings.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"
#include "tagger/extended/auxiliaries.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

// Assumes: kuRai stored first as a noun, then as "intr" "2" (kuRaindt, kuRaiya); viTu "tr" "4"
// (viTT); amai "tr" "6" (amaitt); ceer "intr" "2b" (ceerndt); kaa "tr" "6", a root in a long
// vowel; cey "tr" "1", a class with no pair; paar stored as "tr" "1" and again as "tr" "6"
// (paartt); iru "intr" "7" and paTu "intr" "4" as auxiliaries. Every form below is built from
// the grammar.
const lexicon_fixture fixture{
    {"kuRai", "noun", ""},  {"kuRai", "intr", "2"}, {"viTu", "tr", "4"},   {"amai", "tr", "6"},
    {"ceer", "intr", "2b"}, {"kaa", "tr", "6"},     {"cey", "tr", "1"},    {"paar", "tr", "1"},
    {"paar", "tr", "6"},    {"iru", "intr", "7"},   {"paTu", "intr", "4"},
};
const lexicon& lex = fixture.lex();

std::optional<word_analysis> read(std::string_view word) {
    return extended::second_reading(lex, {word, word});
}

struct reading_case {
    std::string_view word;
    word_analysis expected;
};

TEST(SecondReadings, ThePairedConjugationOfAWeakOrStrongVerb) {
    const reading_case cases[] = {
        // The strong conjugation beside a weak one: past, participle, infinitive, the future
        // in "um" on the infinitive, the future stem.
        {"kuRaittaar", {"pa", "kuRai", "3mas.sg"}},
        {"kuRaittu", {"avp", "kuRai"}},
        {"kuRaikka", {"inf", "kuRai"}},
        {"ceerkkum", {"fut_neut", "ceer"}},
        {"kuRaippaaL", {"fut", "kuRai", "3fem.sg"}},
        {"ceerttaar", {"pa", "ceer", "3mas.sg"}},
        // viTu conjugates in T and in tt.
        {"viTuttaar", {"pa", "viTu", "3mas.sg"}},
        {"viTuttu", {"avp", "viTu"}},
        // And the weak conjugation beside a strong one.
        {"amaindtatu", {"pa", "amai", "neut.sg"}},
        // Auxiliaries after the second reading, read as the rules or as a chain.
        {"kuRaikkappaTTatu", {"pa_pass", "kuRai", "neut.sg"}},
        {"viTuttuLLaar", {"pr_perf", "viTu", "3mas.sg"}},
        {"kuRaikkappaTTirundtatu", {"pa_pass_perf", "kuRai", "neut.sg"}},
        // A later verb record of the root, in a class with no pair to the first.
        {"paarttaar", {"pa", "paar", "3mas.sg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word));
        EXPECT_EQ(rules_analysis(lex, c.word), std::nullopt);
        EXPECT_EQ(read(c.word), c.expected);
    }
}

TEST(SecondReadings, NoReadingWithoutAPairOrARecord) {
    // kaa ends in a long vowel, cey's class has no pair, viTu pairs with the strong class
    // only, the weak form of a weak verb is the rules' own, and no stored root begins the
    // last word.
    for (const auto word : {"kaandtaar", "ceyttaar", "viTundtaar", "kuRaindtaar", "maraittaar"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(read(word), std::nullopt);
    }
}

TEST(SecondReadings, TheReadingMustGiveTheRoot) {
    // kuRaikkaTTum puts back kuRaiyaTTum, which the rules read as the wish (disside) of kuRai;
    // a principal part followed by letters that make no word of the rules gives nothing.
    EXPECT_EQ(read("kuRaikkaTTum"), (word_analysis{"disside", "kuRai"}));
    EXPECT_EQ(read("kuRaittuqq"), std::nullopt);
}
TEST(SecondReadings, AChainReadsItsHostThroughTheLayer) {
    // The chain reader reads uL and asks the layer for the participle kuRaittu.
    const std::string_view word = "kuRaittuLLaar";
    EXPECT_EQ(extended::auxiliary_chain(lex, {word, word}),
              (word_analysis{"pr_perf", "kuRai", "3mas.sg"}));
}

}  // namespace
}  // namespace moravil
