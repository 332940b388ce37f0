#include "tagger/extended/obliques.hpp"

#include <gtest/gtest.h>

#include "support/family_reading.hpp"
#include "support/lexicon_fixture.hpp"

namespace moravil {

namespace {

using testing::expect_gaps_filled;
using testing::expect_unread;
using testing::lexicon_fixture;
using testing::reading_case;

// Assumes: the nouns aaNTu (year), vipattu (accident), miin (fish), ndooy (illness), tee (tea),
// kuruvi (sparrow), avar; the numerals onRu and pattu; the pronouns taan, taam, ndaam, avai,
// atu, ellaam; the verb cey of class 1.
const lexicon_fixture fixture{
    {"aaNTu", "noun", ""}, {"vipattu", "noun", ""}, {"miin", "noun", ""},   {"ndooy", "noun", ""},
    {"tee", "noun", ""},   {"kuruvi", "noun", ""},  {"avar", "noun", ""},   {"onRu", "num", ""},
    {"pattu", "num", ""},  {"taan", "noun", ""},    {"taam", "noun", ""},   {"ndaam", "noun", ""},
    {"avai", "noun", ""},  {"atu", "noun", ""},     {"ellaam", "noun", ""}, {"cey", "tr", "1"},
};

// A final "u" after a single consonant or "tt" drops before a vowel; the rules' table doubles
// the consonant (aaNTTil) or reads "tt" as the oblique of a noun in -am (vipam).
TEST(Obliques, FinalUDroppedBeforeTheCase) {
    const reading_case cases[] = {
        {"aaNTil", R"(["loc","aaNTu","noun"])"},
        {"aaNTukku", R"(["dat","aaNTu","noun"])"},
        {"aaNTiRku", R"(["dat","aaNTu","noun"])"},
        {"aaNTin", R"(["gen","aaNTu","noun"])"},
        {"aaNTilirundtu", R"(["abl","aaNTu","noun"])"},
        {"vipattil", R"(["loc","vipattu","noun"])"},
        {"vipattai", R"(["acc","vipattu","noun"])"},
        {"onRin", R"(["gen","onRu","num"])"},
        {"onRukku", R"(["dat","onRu","num"])"},
        {"onRil", R"(["loc","onRu","num"])"},
        {"pattil", R"(["loc","pattu","num"])"},
        {"aaNTilum", R"(["loc","aaNTu","noun","conj"])"},
    };
    expect_gaps_filled(extended::oblique_case, fixture.lex(), cases);
}

// A stem in "n" after a long vowel keeps it before "ai" and "il", where the rules take "inai"
// and "inil" with the augment; a stem in "y" takes "kku" directly; "ee" keeps its glide.
TEST(Obliques, StemsThatStayAsTheyAre) {
    const reading_case cases[] = {
        {"miinai", R"(["acc","miin","noun"])"},    {"miinil", R"(["loc","miin","noun"])"},
        {"ndooykku", R"(["dat","ndooy","noun"])"}, {"teeyil", R"(["loc","tee","noun"])"},
        {"teeyai", R"(["acc","tee","noun"])"},
    };
    expect_gaps_filled(extended::oblique_case, fixture.lex(), cases);
}

TEST(Obliques, PronounsAndParticipialNouns) {
    const reading_case cases[] = {
        {"tanakku", R"(["dat","taan","noun"])"},
        {"tamakku", R"(["dat","taam","noun"])"},
        {"tamatu", R"(["gen","taam","noun"])"},
        {"emmai", R"(["acc","ndaam","noun"])"},
        {"avaRRai", R"(["acc","avai","noun"])"},
        {"avaRRukku", R"(["dat","avai","noun"])"},
        {"atanai", R"(["acc","atu","noun"])"},
        {"ellaavaRRaiyum", R"(["acc","ellaam","noun","conj"])"},
        {"avariTattil", R"(["hloc","avar","noun"])"},
        {"ceytavaRRai", R"(["acc","cey","pa_ajp_pn_neut.sg","neutpl"])"},
    };
    expect_gaps_filled(extended::oblique_case, fixture.lex(), cases);
}

TEST(Obliques, NonWordsStayProblemWords) {
    const std::string_view words[] = {
        "kuruviin",  // a vowel takes a glide before a vowel: kuruviyin
        "kuruviil",
        "paaNTil",   // paaNTu is not stored
        "aaNTakku",  // "akku" follows only a pronoun's oblique
        "ceytatu",   // a verb form, no genitive of a stored word
        "il",
    };
    expect_unread(extended::oblique_case, fixture.lex(), words);
}

}  // namespace

}  // namespace moravil
