#include "tagger/extended/stored_plurals.hpp"

#include <gtest/gtest.h>

#include "support/family_reading.hpp"
#include "support/lexicon_fixture.hpp"

namespace moravil {

namespace {

using testing::expect_gaps_filled;
using testing::expect_unread;
using testing::lexicon_fixture;
using testing::reading_case;

// Assumes: makkaL (people) and the nouns in -vai ceevai (service) and paarvai (sight); ndaaL
// (day) and muL (thorn), whose "L" becomes "T" before "kaL"; maram.
const lexicon_fixture fixture{
    {"makkaL", "noun", ""}, {"ceevai", "noun", ""}, {"paarvai", "noun", ""},
    {"ndaaL", "noun", ""},  {"muL", "noun", ""},    {"maram", "noun", ""},
};

// Every form is one the rules leave a problem word: their plural split takes the "kaL" or
// "vai" off the stored noun, or leaves ndaaT of ndaaTkaL.
TEST(StoredPlurals, StoredNounsInKalAndVaiKeepTheirCases) {
    const reading_case cases[] = {
        {"makkaLukku", R"(["dat","makkaL","noun"])"},
        {"makkaLin", R"(["gen","makkaL","noun"])"},
        {"makkaLai", R"(["acc","makkaL","noun"])"},
        {"makkaLiTam", R"(["hloc","makkaL","noun"])"},
        {"makkaLum", R"(["nom","makkaL","noun","conj"])"},  // the host of a clitic
        {"makkaLukkee", R"(["dat","makkaL","noun","empe"])"},
        {"ceevaiyil", R"(["loc","ceevai","noun"])"},
        {"paarvaiyai", R"(["acc","paarvai","noun"])"},
        {"paarvaiyaana", R"(["adj","paarvai","noun"])"},
    };
    expect_gaps_filled(extended::stored_plural, fixture.lex(), cases);
}

TEST(StoredPlurals, PluralsWhoseNounChangesItsLastLetterBeforeKal) {
    const reading_case cases[] = {
        {"ndaaTkaL", R"(["nom","ndaaL","noun","pl"])"},
        {"ndaaTkaLil", R"(["loc","ndaaL","noun","pl"])"},
        {"ndaaTkaLukku", R"(["dat","ndaaL","noun","pl"])"},
        {"muTkaLai", R"(["acc","muL","noun","pl"])"},
        {"ndaaTkaLum", R"(["nom","ndaaL","noun","pl","conj"])"},
    };
    expect_gaps_filled(extended::stored_plural, fixture.lex(), cases);
}

// Nothing that is not a stored noun comes back as one.
TEST(StoredPlurals, NonWordsStayProblemWords) {
    const std::string_view words[] = {
        "teevaiyil",    // teevai is not stored
        "paaTkaL",      // nor paaL
        "kaTkaLukku",   // nor kaL or kaT
        "makkaLukkaL",  // no case suffix before a plural
        "ceevaiyilu",
    };
    expect_unread(extended::stored_plural, fixture.lex(), words);
}

}  // namespace

}  // namespace moravil
