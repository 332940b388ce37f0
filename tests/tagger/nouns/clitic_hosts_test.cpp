#include "tagger/nouns/clitic_hosts.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

// Assumes: viiTu, kal and muTiyu nouns; cey a class "1" verb (infinitive ceyya).
const lexicon_fixture fixture{
    {"viiTu", "noun", ""},
    {"kal", "noun", ""},
    {"muTiyu", "noun", ""},
    {"cey", "tr", "1"},
};

TEST(CliticHost, RemovesTheCliticAndRestoresTheJoinedForm) {
    const auto& lex = fixture.lex();
    EXPECT_EQ(clitic_host(lex, "kallee", "ee"), "kal");
    EXPECT_EQ(clitic_host(lex, "kallee", "oo"), std::nullopt);  // does not end in the clitic
    EXPECT_EQ(clitic_host(lex, "kaTeoo", "oo"), std::nullopt);  // "kaTe" cannot be restored
    EXPECT_EQ(clitic_oo_host(lex, "viiToo"), "viiTu");
    EXPECT_EQ(clitic_ee_host(lex, "kallee"), "kal");
    EXPECT_EQ(clitic_ee_host(lex, "kalloo"), std::nullopt);
}

TEST(CliticHost, InterrogativeRefusesStoredWords) {
    EXPECT_EQ(clitic_aa_host(fixture.lex(), "viiTaa"), "viiTu");
    const lexicon_fixture with_viiTaa{{"viiTu", "noun", ""}, {"viiTaa", "adv", ""}};
    EXPECT_EQ(clitic_aa_host(with_viiTaa.lex(), "viiTaa"), std::nullopt);
}

TEST(CliticHost, Conjunctive) {
    const auto& lex = fixture.lex();
    EXPECT_EQ(clitic_um_host(lex, "viiTum"), "viiTu");       // viiTu is stored: only "m" goes
    EXPECT_EQ(clitic_um_host(lex, "kallum"), "kal");         // "kallu" is not: restored host
    EXPECT_EQ(clitic_um_host(lex, "ceyyum"), std::nullopt);  // a future neuter verb form
    // muTiyum is never read by the stored-word rule although muTiyu is stored.
    EXPECT_EQ(clitic_um_host(lex, "muTiyum"), "muTi");
}

TEST(CliticHost, ConjunctiveStoredWordRule) {
    // Assumes: peeru an adverb and paarkkaveeNTu an intransitive verb (class "1"); nothing else.
    const lexicon_fixture stored{{"peeru", "adv", ""}, {"paarkkaveeNTu", "intr", "1"}};
    const struct {
        std::string_view word;
        std::optional<std::string> host;
    } cases[] = {
        // A stored word of any category is the host; the joined form would give peer.
        {"peerum", "peeru"},
        // Words in veeNTum are never read by the stored-word rule: the future neuter test
        // (through the infinitive paarkkaveeNTa) then refuses the word.
        {"paarkkaveeNTum", std::nullopt},
        {"kaaTum", "kaaTu"},  // nothing stored: the joined form "T" restored
        {"kaaTam", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word));
        EXPECT_EQ(clitic_um_host(stored.lex(), c.word), c.host);
    }
}

TEST(CliticHost, EmphaticTaan) {
    EXPECT_EQ(clitic_taan_host("avanttaan"), "avan");
    EXPECT_EQ(clitic_taan_host("avantaan"), "avan");
    EXPECT_EQ(clitic_taan_host("marandtaan"), "maram");
    EXPECT_EQ(clitic_taan_host("avan"), std::nullopt);
}

}  // namespace
}  // namespace moravil
