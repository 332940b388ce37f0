#include "tagger/extended/case_adjectives.hpp"

#include <gtest/gtest.h>

#include "support/family_reading.hpp"
#include "support/lexicon_fixture.hpp"

namespace moravil {

namespace {

using testing::expect_gaps_filled;
using testing::expect_unread;
using testing::lexicon_fixture;
using testing::reading_case;

// Assumes: the nouns maram, atu, peN, talaivar (leader), tuRai (field), makkaL (people), aaNTu
// (year); cey a verb of class 1.
const lexicon_fixture fixture{
    {"maram", "noun", ""}, {"atu", "noun", ""},    {"peN", "noun", ""},   {"talaivar", "noun", ""},
    {"tuRai", "noun", ""}, {"makkaL", "noun", ""}, {"aaNTu", "noun", ""}, {"cey", "tr", "1"},
};

// The form in front of the particle is read as the rules read it, or as the noun families do
// (makkaLukk-aana, aaNTil-aana), and the particle's tag comes last.
TEST(CaseAdjectives, AanaAfterACase) {
    const reading_case cases[] = {
        {"marattukkaana", R"(["dat","maram","noun","ajp_aana"])"},
        {"marattiRkaana", R"(["dat","maram","noun","ajp_aana"])"},
        {"ataRkaana", R"(["dat","atu","noun","ajp_aana"])"},
        {"peNkaLukkaana", R"(["dat","peN","noun","pl","ajp_aana"])"},
        {"tuRaiyilaana", R"(["loc","tuRai","noun","ajp_aana"])"},
        {"marattuTanaana", R"(["soc","maram","noun","ajp_aana"])"},
        {"ceyvataRkaana", R"(["dat","cey","fut_ajp_pn_neut.sg","ajp_aana"])"},
        {"makkaLukkaana", R"(["dat","makkaL","noun","ajp_aana"])"},
        {"aaNTilaana", R"(["loc","aaNTu","noun","ajp_aana"])"},
        // With the conjunctive "um": who is also the leader.
        {"talaivarumaana", R"(["nom","talaivar","noun","conj","ajp_aana"])"},
    };
    expect_gaps_filled(extended::case_adjective, fixture.lex(), cases);
}

TEST(CaseAdjectives, AaRuAfterAFutureAndPostpositionsAfterAnAccusative) {
    const reading_case cases[] = {
        {"ceyyumaaRu", R"(["fut_neut","cey","m.adv"])"},
        {"marattaippaRRi", R"(["acc","maram","noun","acc.pp"])"},
        {"marattaikkuRittu", R"(["acc","maram","noun","acc.pp"])"},
        {"tuRaiyaiyoTTi", R"(["acc","tuRai","noun","acc.pp"])"},
        {"ataiyaTuttu", R"(["acc","atu","noun","acc.pp"])"},
    };
    expect_gaps_filled(extended::case_adjective, fixture.lex(), cases);
}

// A particle after a form it does not follow, or after no word, leaves a problem word.
TEST(CaseAdjectives, WrongHostsStayProblemWords) {
    const std::string_view words[] = {
        "marattinaana",    // "aana" does not follow a genitive
        "marattaiyaana",   // nor an accusative
        "marattukkaaRu",   // "aaRu" follows a future form only
        "marattilppaRRi",  // a postposition of the accusative after a locative
        "kaTTukkaana",     // kaTTu is not stored
        "aana",
    };
    expect_unread(extended::case_adjective, fixture.lex(), words);
}

}  // namespace

}  // namespace moravil
