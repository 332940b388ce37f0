// Verb forms through the whole tagger: compound split, clitic removal, the core analysis and
// the verb analysers together, as tag_sentence gives them.
#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"
#include "tagger/driver/driver.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

// Assumes: paTi "tr" class "6", iru "intr" "7", cey "tr" "1", vaa "intr" "2d", viTu "tr" "4",
// koL "tr" "5g", and the nouns maram and vijayam. None of the forms below is stored.
const lexicon_fixture fixture{
    {"paTi", "tr", "6"}, {"iru", "intr", "7"}, {"cey", "tr", "1"},    {"vaa", "intr", "2d"},
    {"viTu", "tr", "4"}, {"koL", "tr", "5g"},  {"maram", "noun", ""}, {"vijayam", "noun", ""},
};

struct sentence_case {
    std::string_view sentence;
    tagged_sentence expected;
};

TEST(VerbSentences, FiniteNonFiniteAndCompoundForms) {
    const sentence_case cases[] = {
        {"paTittukkoNTirukkiRaan", {{"pr_prog", "paTi", "3mas.sg"}}},
        {"vandtuviTTaan", {{"pa_compl", "vaa", "3mas.sg"}}},
        {"ceyyappaTTatu", {{"pa_pass", "cey", "neut.sg"}}},
        {"ceyyavillai", {{"pr_neg", "cey"}}},
        {"vijayamceytaar", {{"pa", "vijayamcey", "3mas.sg"}}},
        {"ceytaarkaL ceyvoom paTikkiRaaL",
         {{"pa", "cey", "3pl"}, {"fut", "cey", "1pl"}, {"pr", "paTi", "3fem.sg"}}},
        {"ceyyaamal ceytaal ceyyaveeNTum", {{"avpneg", "cey"}, {"cond", "cey"}, {"nec", "cey"}}},
        {"paTittu vandta", {{"avp", "paTi"}, {"pa_ajp", "vaa"}}},
        {"marangkaL", {{"nom", "maram", "noun", "pl"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sentence));
        EXPECT_EQ(tag_sentence(fixture.lex(), c.sentence), c.expected);
    }
}

}  // namespace
}  // namespace moravil
