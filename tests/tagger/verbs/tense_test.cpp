#include "tagger/verbs/tense.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;
using tags = std::vector<std::string>;

TEST(SplitPersonEnding, FirstFittingEndingOfTheList) {
    struct split_case {
        std::string_view word;
        std::optional<person_split> expected;
    };
    const split_case cases[] = {
        {"ceytaarkaL", person_split{"ceyt", {"3pl"}}},  // never the shorter "aar" + "kaL"
        {"ceytaar", person_split{"ceyt", {"3mas.sg"}}},
        {"ceytaaL", person_split{"ceyt", {"3fem.sg"}}},
        {"paTittaaru", person_split{"paTitt", {"3mas.sg"}}},
        {"ceykiRaangka", person_split{"ceykiR", {"3pl"}}},
        {"ceyviirkaL", person_split{"ceyv", {"2pl"}}},
        {"ceytana", person_split{"ceyt", {"neut.pl"}}},
        {"ceytatu", person_split{"ceyt", {"neut.sg"}}},
        {"aayiccu", person_split{"aay", {"neut.sg"}}},
        {"ceyvoom", person_split{"ceyv", {"1pl"}}},
        {"ceytinar", person_split{"ceyt", {"3pl"}}},
        {"ceytanar", person_split{"ceyt", {"3pl"}}},
        {"ceyteen", person_split{"ceyt", {"1sg"}}},
        {"ceyvaay", person_split{"ceyv", {"2sg"}}},
        {"ceyviingka", person_split{"ceyv", {"2pl"}}},
        {"ceykiRaan", person_split{"ceykiR", {"3mas.sg"}}},
        {"aayuccu", person_split{"aay", {"neut.sg"}}},
        {"aayucci", person_split{"aay", {"neut.sg"}}},
        {"aayicci", person_split{"aay", {"neut.sg"}}},
        {"aan", person_split{"", {"3mas.sg"}}},
        // Table rows that are not in the list of endings are never removed.
        {"ceyviir", std::nullopt},
        {"ceytina", std::nullopt},
        {"ceytanavaa", std::nullopt},
        {"ceytanavee", std::nullopt},
        {"maram", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word));
        EXPECT_EQ(split_person_ending(c.word), c.expected);
    }
}

TEST(PersonTags, EveryRowOfTheTable) {
    struct row_case {
        std::string_view ending;
        tags expected;
    };
    const row_case rows[] = {
        {"een", {"1sg"}},
        {"oom", {"1pl"}},
        {"iir", {"1hon"}},
        {"aay", {"2sg"}},
        {"aarkaL", {"3pl"}},
        {"iirkaL", {"2pl"}},
        {"aaL", {"3fem.sg"}},
        {"aar", {"3mas.sg"}},
        {"aangka", {"3pl"}},
        {"iingka", {"2pl"}},
        {"aaru", {"3mas.sg"}},
        {"aan", {"3mas.sg"}},
        {"atu", {"neut.sg"}},
        {"uccu", {"neut.sg"}},
        {"ucci", {"neut.sg"}},
        {"icci", {"neut.sg"}},
        {"iccu", {"neut.sg"}},
        {"inar", {"3pl"}},
        {"anar", {"3pl"}},
        {"ana", {"neut.pl"}},
        {"ina", {"neut.pl"}},
        {"anavaa", {"neut.pl", "inte"}},
        {"anavee", {"neut.pl", "emp1"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.ending));
        EXPECT_EQ(person_tags(r.ending), r.expected);
    }
    // Every ending that split_person_ending removes has a row.
    for (const auto ending : person_endings) EXPECT_TRUE(person_tags(ending)) << ending;
}

TEST(PersonTags, TableRowsOnly) {
    EXPECT_EQ(person_tags("iir"), tags{"1hon"});
    EXPECT_EQ(person_tags("anavaa"), (tags{"neut.pl", "inte"}));
    EXPECT_EQ(person_tags("anavee"), (tags{"neut.pl", "emp1"}));
    EXPECT_EQ(person_tags("ina"), tags{"neut.pl"});
    EXPECT_EQ(person_tags("aa"), std::nullopt);
    EXPECT_EQ(person_tags(""), std::nullopt);
}

TEST(PersonEnding, FirstRowWithTheTagList) {
    EXPECT_EQ(person_ending(tags{"3pl"}), "aarkaL");
    EXPECT_EQ(person_ending(tags{"3mas.sg"}), "aar");
    EXPECT_EQ(person_ending(tags{"neut.sg"}), "atu");
    EXPECT_EQ(person_ending(tags{"2pl"}), "iirkaL");
    EXPECT_EQ(person_ending(tags{"neut.pl"}), "ana");
    EXPECT_EQ(person_ending(tags{"1hon"}), "iir");
    EXPECT_EQ(person_ending(tags{"neut.pl", "inte"}), "anavaa");
    EXPECT_EQ(person_ending(tags{"neut.pl", "emp1"}), "anavee");
    EXPECT_EQ(person_ending(tags{"inte"}), std::nullopt);
    EXPECT_EQ(person_ending(tags{"neut.pl", "inte", "emp1"}), std::nullopt);
    EXPECT_EQ(person_ending(tags{}), std::nullopt);
}

// Assumes: cey "tr" class "1" (ceyt, ceyv, ceyya), col class "3a" (conn, colv), veeNTum class
// "8" (every part veeNTum), paar class "6", paNNu and ookiRu stored under other categories.
const lexicon_fixture fixture{
    {"cey", "tr", "1"},  {"col", "tr", "3a"},   {"veeNTum", "intr", "8"},
    {"paar", "tr", "6"}, {"paNNu", "noun", ""}, {"ookiRu", "adj", ""},
};

TEST(AnalyseTense, ReadingsInOrder) {
    struct tense_case {
        std::string_view stem;
        std::optional<tag_stem> expected;
    };
    const tense_case cases[] = {
        {"ceykiR", tag_stem{"pr", "cey"}},
        {"ceykinR", tag_stem{"pr", "cey"}},
        {"ceyt", tag_stem{"pa", "cey"}},
        {"ceyv", tag_stem{"fut", "cey"}},
        {"aan", tag_stem{"pa", "aaku"}},
        {"aakum", tag_stem{"fut", "aaku"}},
        // Past and future both rebuild veeNTum: past comes first.
        {"veeNTum", tag_stem{"pa", "veeNTum"}},
        {"ceyyamaaTT", tag_stem{"fut_hneg", "cey"}},
        {"ceyyaat", tag_stem{"pol.imp.neg", "cey"}},
        {"paNNiy", tag_stem{"pa", "paNNu"}},  // a stored word of any category
        {"paNN", tag_stem{"pa", "paNNu"}},
        {"coll", tag_stem{"pa", "col"}},
        {"conn", tag_stem{"pa", "col"}},
        // No root for the present reading: the past and later readings are tried.
        {"ookiR", tag_stem{"pa", "ookiRu"}},
        {"paarttukkoNTirukkiR", std::nullopt},
        {"ceyyi", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stem));
        EXPECT_EQ(analyse_tense(fixture.lex(), c.stem), c.expected);
    }
}

TEST(AnalyseTense, LetterRulesInOrder) {
    // Assumes: cey "tr" class "1"; aRu a noun and aRiyu an adjective (the "iy" and the "u" rule
    // would each find one); ceyyaatu and kuumaaTTu nouns; collu not stored.
    const lexicon_fixture letters{
        {"cey", "tr", "1"},       {"aRu", "noun", ""},       {"aRiyu", "adj", ""},
        {"ceyyaatu", "noun", ""}, {"kuumaaTTu", "noun", ""},
    };
    struct tense_case {
        std::string_view stem;
        std::optional<tag_stem> expected;
    };
    const tense_case cases[] = {
        {"aRiy", tag_stem{"pa", "aRu"}},              // "iy" before the plain "u" rule
        {"ceyyaat", tag_stem{"pol.imp.neg", "cey"}},  // "aat" before the plain "u" rule
        {"kuumaaTT", tag_stem{"pa", "kuumaaTTu"}},    // no infinitive kuu: on to later rules
        {"coll", tag_stem{"pa", "col"}},
        {"colli", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stem));
        EXPECT_EQ(analyse_tense(letters.lex(), c.stem), c.expected);
    }
}

}  // namespace
}  // namespace moravil
