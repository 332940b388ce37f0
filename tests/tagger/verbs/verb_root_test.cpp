#include "tagger/verbs/verb_root.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

// Assumes: aa stored before aaku (both verbs), paTi a verb, paTippu and maram nouns only,
// paar a verb. No stored verb begins any of the irregular or spelling-rule stems below.
const lexicon_fixture fixture{
    {"aa", "intr", "3b"},    {"aaku", "intr", "3b"}, {"paTi", "tr", "6"},
    {"paTippu", "noun", ""}, {"maram", "noun", ""},  {"paar", "tr", "6"},
};

struct root_case {
    std::string_view stem;
    std::optional<std::string> root;
};

TEST(VerbRoot, RulesInOrder) {
    const root_case cases[] = {
        {"aaku", "aaku"},  // a stored verb itself, though aa (stored earlier) begins it
        {"aakiya", "aa"},  // first verb prefix in stored order
        {"paarttaan", "paar"},
        {"paTippu", "paTi"},  // a noun record is no verb: the prefix rule decides
        {"viTTaan", "viTu"},  // three-letter stem; the rest is not examined
        {"varin", "vaa"},     // three-letter "var" before the "in" rule
        {"var", "vaa"},
        {"koNTu", "koL"},
        {"ndinRu",
         "ndiiL"},           // "ndi" is a three-letter key: the four-letter "ndin" is never reached
        {"pooki", "pooku"},  // spelling rule "i"
        {"paNNin", "paNNu"},
        {"paNNina", "paNNu"},
        {"ooTiya", "ooTu"},
        {"vandt", "vaa"},  // four-letter stem after the spelling rules
        {"conn", "col"},
        {"keeTT", "keeL"},
        {"uruNT", "uruL"},
        {"kaTT", "kaTu"},  // "TT" rule
        {"ooTa", "ooTu"},
        {"paTTa", "paTu"},  // three-letter "paT" before the "Ta" rule
        {"ndiRu", "ndiiL"},
        {"conni", "connu"},  // the "i" rule before the four-letter "conn"
        {"vandi", "vandu"},
        {"curuNT", "curuL"},
        {"i", "u"},  // the spelling rules need no letters in front
        {"TT", "Tu"},
        {"Ta", "Tu"},
        {"vittaan", std::nullopt},  // small "t": not the key "viT"
        {"kee", std::nullopt},      // shorter than the four-letter key "keeT"
        {"maram", std::nullopt},    // a noun that no rule reads as a verb
        {"", std::nullopt},
        {"ka", std::nullopt},
        {"T", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stem));
        EXPECT_EQ(verb_root(fixture.lex(), c.stem), c.root);
    }
}

TEST(VerbRoot, PrefixRuleFollowsStoredOrder) {
    const lexicon_fixture longest_first{{"aaku", "intr", "3b"}, {"aa", "intr", "3b"}};
    EXPECT_EQ(verb_root(longest_first.lex(), "aakum"), "aaku");
    EXPECT_EQ(verb_root(longest_first.lex(), "aan"), "aa");
    const lexicon_fixture shortest_first{{"aa", "intr", "3b"}, {"aaku", "intr", "3b"}};
    EXPECT_EQ(verb_root(shortest_first.lex(), "aakum"), "aa");
}

TEST(VerbRoot, OnlyVerbRecordsCount) {
    // A word stored first as a noun and later as a verb is still a verb.
    const lexicon_fixture lex{{"paTi", "noun", ""}, {"paTi", "tr", "6"}, {"pa", "adj", ""}};
    EXPECT_EQ(verb_root(lex.lex(), "paTi"), "paTi");
    EXPECT_EQ(verb_root(lex.lex(), "paTittu"), "paTi");
    EXPECT_EQ(verb_root(lex.lex(), "pazham"), std::nullopt);
}

}  // namespace
}  // namespace moravil
