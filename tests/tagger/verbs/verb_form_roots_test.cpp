#include "tagger/verbs/verb_form_roots.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

struct root_case {
    std::string_view word;
    std::optional<std::string> root;
};

void expect_all(std::optional<std::string> (*finder)(const lexicon&, std::string_view),
                const lexicon& lex, std::initializer_list<root_case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word));
        EXPECT_EQ(finder(lex, c.word), c.root);
    }
}

// Assumes: cey "tr" class "1" (infinitive ceyya), paTi "tr" class "6" (paTikka), maram a noun.
// vaa is not stored (its stems are found by spelling).
const lexicon_fixture verbs{{"cey", "tr", "1"}, {"paTi", "tr", "6"}, {"maram", "noun", ""}};

TEST(VerbFormRoots, NegativesAndParticiples) {
    expect_all(fut_nneg_root, verbs.lex(),
               {{"ceyyaatu", "cey"},
                {"varaatu", "vaa"},
                {"maraatu", std::nullopt},
                {"ceyyaata", std::nullopt}});
    expect_all(pr_neg_root, verbs.lex(),
               {{"ceyyavillai", "cey"},
                {"paNNavillai", "paNNu"},
                {"villai", std::nullopt},
                {"ceyvillai", std::nullopt}});
    expect_all(pr_ajp_root, verbs.lex(),
               {{"ceykiRa", "cey"},
                {"paTikkinRa", "paTi"},
                {"ceyta", std::nullopt},
                {"maramkiRa", std::nullopt}});
}

TEST(VerbFormRoots, FutureInUmIsRebuiltExactly) {
    EXPECT_EQ(future_um_form(verbs.lex(), "cey"), "ceyyum");
    EXPECT_EQ(future_um_form(verbs.lex(), "paTi"), "paTikkum");
    EXPECT_EQ(future_um_form(verbs.lex(), "maram"), std::nullopt);
    expect_all(fut_ajp_root, verbs.lex(),
               {{"ceyyum", "cey"},
                {"paTikkum", "paTi"},
                {"ceyvum", std::nullopt},
                {"maramum", std::nullopt}});
}

TEST(NounOfAdjectival, CandidatesInOrder) {
    // Assumes nouns maran, maraa, paaTu, viiTu, maram (not maraam), the verb katu, and kaTu
    // stored only as a verb.
    const lexicon_fixture nouns{{"maran", "noun", ""}, {"maraa", "noun", ""},
                                {"paaTu", "noun", ""}, {"viiTu", "noun", ""},
                                {"maram", "noun", ""}, {"katu", "tr", "1"},
                                {"kaTu", "tr", "4"},   {"vaLaiyam", "noun", ""}};
    expect_all(noun_of_adjectival, nouns.lex(),
               {
                   {"mara", "maram"},  // word + "m" first
                   {"vaLaiya", "vaLaiyam"},
                   {"paaTiya", "paaTu"},  // "iya" less three letters + "u"
                   {"paaTina", "paaTu"},
                   {"marattiya", "maram"},
                   {"marattu", "maram"},  // "ttu" + "m" before "ttu" + "u"
                   {"kattu", "katu"},     // any category for the "ttu" + "u" candidate
                   {"viiTTu", "viiTu"},
                   {"kaTTu", std::nullopt},  // kaTu is no noun
                   {"ceyya", std::nullopt},
                   {"", std::nullopt},
               });
    const lexicon_fixture without_maram{{"maran", "noun", ""}, {"maraa", "noun", ""}};
    EXPECT_EQ(noun_of_adjectival(without_maram.lex(), "mara"), "maraa");
    const lexicon_fixture only_maran{{"maran", "noun", ""}, {"maran", "tr", "1"}};
    EXPECT_EQ(noun_of_adjectival(only_maran.lex(), "mara"), "maran");
}

TEST(NounOfAdjectival, EachCandidateOnlyWhenTheEarlierOnesAreNotNouns) {
    // Each lexicon holds the candidates from one place in the order on, stored in reverse, so
    // the order of the candidates decides and not the order of the records. For valiya:
    // valiyam, valaa ("iya" less three + "aa"), valiyaa, valiyan, valu ("iya" less three + "u").
    // For marattu: maram ("ttu" less three + "m"), then maratu (any category).
    struct order_case {
        lexicon_fixture lex;
        std::string_view word;
        std::optional<std::string> noun;
    };
    const order_case cases[] = {
        {lexicon_fixture{{"valu", "noun", ""},
                         {"valiyan", "noun", ""},
                         {"valiyaa", "noun", ""},
                         {"valaa", "noun", ""},
                         {"valiyam", "noun", ""}},
         "valiya", "valiyam"},
        {lexicon_fixture{{"valu", "noun", ""},
                         {"valiyan", "noun", ""},
                         {"valiyaa", "noun", ""},
                         {"valaa", "noun", ""}},
         "valiya", "valaa"},
        {lexicon_fixture{{"valu", "noun", ""}, {"valiyan", "noun", ""}, {"valiyaa", "noun", ""}},
         "valiya", "valiyaa"},
        {lexicon_fixture{{"valu", "noun", ""}, {"valiyan", "noun", ""}}, "valiya", "valiyan"},
        {lexicon_fixture{{"valu", "noun", ""}}, "valiya", "valu"},
        // Only the "ttu" + "u" candidate may have any category; the others must be nouns.
        {lexicon_fixture{{"valu", "tr", "3"}, {"valiyam", "adj", ""}}, "valiya", std::nullopt},
        // A noun record stored after a record of another category still confirms.
        {lexicon_fixture{{"valiyam", "adj", ""}, {"valiyam", "noun", ""}}, "valiya", "valiyam"},
        {lexicon_fixture{{"maratu", "noun", ""}, {"maram", "noun", ""}}, "marattu", "maram"},
        {lexicon_fixture{{"maratu", "tr", "1"}}, "marattu", "maratu"},
        {lexicon_fixture{{"maram", "adj", ""}}, "marattu", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " -> " + c.noun.value_or("nothing"));
        EXPECT_EQ(noun_of_adjectival(c.lex.lex(), c.word), c.noun);
    }
}

}  // namespace
}  // namespace moravil
