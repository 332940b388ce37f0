// The guesser: made-up stems with real endings get the guess of their ending, clitics and
// name sounds; known words keep their analysis; punctuation, digits and quoted literals are
// never made words.
#include "tagger/guess/guess.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/lexicon_fixture.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil {
namespace {

constexpr tagging_layers guessing{.extended = true, .guess = true};

struct guess_case {
    std::string_view token;
    std::string_view analysis;  // in the record text form
};

// The analysis of the one-token sentence with the guesser on and the layer that gave it.
std::pair<std::string, analysis_source> guessed(const lexicon& lex, std::string_view token) {
    const auto words = tag_sentence_words(lex, token, nullptr, guessing);
    if (!words || words->size() != 1) return {"not one word", analysis_source::rules};
    std::string out;
    write_analysis(out, words->front().analysis);
    return {out, words->front().source};
}

TEST(Guess, UnknownStemsWithRealEndings) {
    const testing::lexicon_fixture fixture{{"maram", "noun", ""}};
    constexpr guess_case cases[] = {
        // Case endings with the oblique undone: -attil and -attai back to -am, glides dropped.
        {"kaLampattil", R"(["loc","kaLampam","guess"])"},
        {"kaLampattai", R"(["acc","kaLampam","guess"])"},
        {"kaLampattukku", R"(["dat","kaLampam","guess"])"},
        {"tuvaNiyai", R"(["acc","tuvaNi","guess"])"},
        {"tuvaNiyil", R"(["loc","tuvaNi","guess"])"},
        {"cimaaraavin", R"(["gen","cimaaraa","guess"])"},
        // A case suffix the table has no row for, after an oblique only a case leaves: the
        // doubled TT and RR of a noun in -Tu, -Ru, and glides.
        {"kaLampaTTai", R"(["acc","kaLampaTu","guess"])"},
        {"kaLampaRRil", R"(["loc","kaLampaRu","guess"])"},
        {"tuvaNiyooTu", R"(["soc","tuvaNi","guess"])"},
        {"paakkoovaal", R"(["inst","paakkoo","guess"])"},
        // Elsewhere such an ending may belong to the word, which stays whole.
        {"vaLampai", R"(["nom","vaLampai","guess"])"},
        // Plurals, the -ngkaL of a stem in -m among them.
        {"kaLampangkaLil", R"(["loc","kaLampam","pl","guess"])"},
        {"miTTaangkaL", R"(["nom","miTTaam","pl","guess"])"},
        {"vaRukaLai", R"(["acc","vaRu","pl","guess"])"},
        // A final sandhi stop after a short vowel goes; the ending is read on what is left.
        {"kaLampattaip", R"(["acc","kaLampam","guess"])"},
        // Clitics come off first, the host restored from its joined form.
        {"kaLampattilum", R"(["loc","kaLampam","conj","guess"])"},
        {"paakkoovum", R"(["nom","paakkoo","conj","guess"])"},
        {"tuvaNiyee", R"(["nom","tuvaNi","empe","guess"])"},
        // A bare unknown word is a nominative noun.
        {"kaLampam", R"(["nom","kaLampam","guess"])"},
        // A stop after a long vowel or e belongs to the word: loanwords and names.
        {"vokeT", R"(["nom","vokeT","guess"])"},
        {"kaTiik", R"(["nom","kaTiik","guess"])"},
        // ... and so does one after a short vowel in a word that sounds like a name.
        {"sriikant", R"(["nom","sriikant","propn","guess"])"},
        // The -am of a noun is restored only after its a, not on a name in -t (tiiTcit-tai).
        {"tiiTcittai", R"(["nom","tiiTcittai","guess"])"},
        // A noun's attributive form in -a is an adjective of the noun in -am.
        {"tuvaNila", R"(["adj","tuvaNilam","guess"])"},
    };
    for (const auto& c : cases) {
        const auto [analysis, source] = guessed(fixture.lex(), c.token);
        EXPECT_EQ(analysis, c.analysis) << c.token;
        EXPECT_EQ(source, analysis_source::guess) << c.token;
    }
}

TEST(Guess, VerbEndingsGiveARootAndItsTenseAndPerson) {
    const testing::lexicon_fixture fixture{{"maram", "noun", ""}};
    constexpr guess_case cases[] = {
        {"kuvittaar", R"(["pa","kuvi","3pl","guess"])"},
        {"cevaRinaar", R"(["pa","cevaRu","3pl","guess"])"},
        {"vazhaikkap", R"(["inf","vazhai","guess"])"},
        {"kuvittana", R"(["pa","kuvi","neut.pl","guess"])"},
        {"kuvittatu", R"(["pa","kuvi","neut.sg","guess"])"},
        // The neuter past of a class whose participle ends in i is built on the participle.
        {"koLangkiyatu", R"(["pa","koLangku","neut.sg","guess"])"},
        {"koLangkaamal", R"(["avpneg","koLangku","guess"])"},
    };
    for (const auto& c : cases) EXPECT_EQ(guessed(fixture.lex(), c.token).first, c.analysis);
}

TEST(Guess, KnownWordsKeepTheirAnalysis) {
    const testing::lexicon_fixture fixture{{"maram", "noun", ""}, {"paTi", "tr", "6"}};
    for (const auto token : {"maram", "marattil", "marangkaLai", "paTittaan", "paTikka"}) {
        const auto without = tag_sentence_words(fixture.lex(), token, nullptr, {.extended = true});
        const auto with = tag_sentence_words(fixture.lex(), token, nullptr, guessing);
        ASSERT_TRUE(without && with) << token;
        ASSERT_EQ(with->size(), 1u) << token;
        EXPECT_EQ(with->front().analysis, without->front().analysis) << token;
        EXPECT_EQ(with->front().source, without->front().source) << token;
    }
}

TEST(Guess, IsNotAskedWithoutTheOption) {
    const testing::lexicon_fixture fixture{{"maram", "noun", ""}};
    EXPECT_EQ(testing::tagged_text(fixture.lex(), "kaLampattil"), R"([["nul","kaLampattil"]])");
    const auto words =
        tag_sentence_words(fixture.lex(), "kaLampattil", nullptr, {.extended = true});
    ASSERT_TRUE(words);
    EXPECT_EQ(words->front().analysis, (word_analysis{"nul", "kaLampattil"}));
}

TEST(Guess, NamesAreJudgedOnSoundsNativeWordsLack) {
    const testing::lexicon_fixture fixture{{"maram", "noun", ""}};
    // Clusters that native words lack mark a name; with an ending stripped, the word is read
    // by its ending instead.
    EXPECT_EQ(guessed(fixture.lex(), "srikoonal").first, R"(["nom","srikoonal","propn","guess"])");
    EXPECT_EQ(guessed(fixture.lex(), "srikoonalil").first.find("propn"), std::string::npos);
    EXPECT_EQ(guessed(fixture.lex(), "kaLampam").first.find("propn"), std::string::npos);
}

TEST(Guess, NeverMakesAWordOfPunctuationDigitsOrLiterals) {
    const testing::lexicon_fixture fixture{{"maram", "noun", ""}};
    // Sentences of tokens that are no words: each keeps what the rules and the extended layer
    // give it, the same with the guesser on.
    for (const auto sentence :
         {"maram | 42 , ?", "`kaLampattil' maram", "ji-4 12.5 %", "` maram", "$ # @ ^ ~ *"}) {
        const auto without =
            tag_sentence_words(fixture.lex(), sentence, nullptr, {.extended = true});
        const auto with = tag_sentence_words(fixture.lex(), sentence, nullptr, guessing);
        ASSERT_TRUE(without && with) << sentence;
        ASSERT_EQ(with->size(), without->size()) << sentence;
        for (std::size_t i = 0; i < with->size(); ++i) {
            const auto& token = (*with)[i].token;
            if (token.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") ==
                std::string::npos)
                continue;  // a word of letters, such as ji in ji-4, may be guessed
            EXPECT_EQ((*with)[i].analysis, (*without)[i].analysis) << sentence << ": " << token;
            EXPECT_NE((*with)[i].source, analysis_source::guess) << sentence << ": " << token;
        }
    }
    // Asked directly, the guesser refuses every word that is not all letters.
    for (const auto word : {"|", "42", "ka1am", "`abc", "abc'", "-", "a", ""})
        EXPECT_FALSE(guessed_analysis(fixture.lex(), word, word)) << word;
}

}  // namespace
}  // namespace moravil
