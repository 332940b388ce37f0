#include "tagger/extended/demonstratives.hpp"

#include <gtest/gtest.h>

#include "support/family_reading.hpp"
#include "support/lexicon_fixture.hpp"

namespace moravil {

namespace {

using testing::expect_gaps_filled;
using testing::expect_unread;
using testing::lexicon_fixture;
using testing::reading_case;

// Assumes: the nouns caTTam (law), kuuTTam (meeting), vizhaa (festival), pakuti (area), aaNTu
// (year), ndaaTu (country), makkaL (people), tai (a month); kaTTu only a verb (class 3).
const lexicon_fixture fixture{
    {"caTTam", "noun", ""}, {"kuuTTam", "noun", ""}, {"vizhaa", "noun", ""},
    {"pakuti", "noun", ""}, {"aaNTu", "noun", ""},   {"ndaaTu", "noun", ""},
    {"makkaL", "noun", ""}, {"tai", "noun", ""},     {"kaTTu", "tr", "3"},
};

// The prefix's tag stands right after the stem, before the tags of the noun's own endings.
TEST(Demonstratives, PrefixedNounsInTheirCases) {
    const reading_case cases[] = {
        {"iccaTTam", R"(["nom","caTTam","dem.prox"])"},
        {"iccaTTattai", R"(["acc","caTTam","dem.prox","noun"])"},
        {"ikkuuTTattil", R"(["loc","kuuTTam","dem.prox","noun"])"},
        {"avvizhaavai", R"(["acc","vizhaa","dem.dist","noun"])"},
        {"appakutikaLil", R"(["loc","pakuti","dem.dist","noun","pl"])"},
        {"andndaaTTin", R"(["gen","ndaaTu","dem.dist","noun"])"},
        {"ivvaaNTu", R"(["yr","aaNTu","dem.prox"])"},  // "vv" before a vowel
        {"ivvaaNTum", R"(["nom","aaNTu","dem.prox","noun","conj"])"},
        // The noun forms of the other noun families: a stored noun in -kaL, an oblique in "T",
        // "aana" after a case.
        {"immakkaLukku", R"(["dat","makkaL","dem.prox","noun"])"},
        {"avvaaNTil", R"(["loc","aaNTu","dem.dist","noun"])"},
        {"ippakutikkaana", R"(["dat","pakuti","dem.prox","noun","ajp_aana"])"},
    };
    expect_gaps_filled(extended::demonstrative_noun, fixture.lex(), cases);
}

TEST(Demonstratives, NoNounAfterThePrefixStaysAProblemWord) {
    const std::string_view words[] = {
        "icaTTam",   // the consonant does not double
        "eccaTTam",  // "e" (which) is not read as a prefix
        "ikkaTTu",   // kaTTu is a verb, not a noun
        "attai",     // one short syllable after the prefix
        "ivvaTTam",  // vaTTam is not stored (nor is aTTam, after "vv")
        "iccaTTamx",
    };
    expect_unread(extended::demonstrative_noun, fixture.lex(), words);
}

}  // namespace

}  // namespace moravil
