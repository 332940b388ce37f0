// Punctuation marks under the extended layer: every mark is ["punc", mark], the comma, question
// and exclamation marks too, which the rules give the empty analysis of the empty word; symbols,
// a byte that is no character, letters and numbers are no marks; without the layer every mark
// keeps what the rules give it, and a hand-made tag for a mark still wins.
#include "tagger/extended/punctuation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/family_reading.hpp"
#include "support/lexicon_fixture.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil {
namespace {

class PunctuationTest : public ::testing::Test {
  protected:
    PunctuationTest() {
        load_knowledge(store, {});
        store.add_last(make_words("raaman", "noun", ""));
    }

    std::string tag(std::string_view sentence, bool extended = true) {
        return testing::tagged_text(store.lex(), sentence, {.extended = extended});
    }

    record_store store;
};

TEST_F(PunctuationTest, EveryMarkIsPunctuationUnderTheLayer) {
    struct mark_case {
        std::string_view sentence;
        std::string_view without_layer;
        std::string_view with_layer;
    };
    constexpr mark_case cases[] = {
        {"raaman, raaman.", R"j([["nom","raaman"],[],["nom","raaman"],["nul","."]])j",
         R"j([["nom","raaman"],["punc",","],["nom","raaman"],["punc","."]])j"},
        {"? !", R"j([[],[]])j", R"j([["punc","?"],["punc","!"]])j"},
        {"( ) [ ] { }",
         R"j([["nul","("],["nul",")"],["nul","["],["nul","]"],["nul","{"],["nul","}"]])j",
         R"j([["punc","("],["punc",")"],["punc","["],["punc","]"],["punc","{"],["punc","}"]])j"},
        {"; : ' \" - / \\ _",
         R"j([["nul",";"],["nul",":"],["nul","'"],["nul","\""],["nul","-"],["nul","/"],["nul","\\"],["nul","_"]])j",
         R"j([["punc",";"],["punc",":"],["punc","'"],["punc","\""],["punc","-"],["punc","/"],["punc","\\"],["punc","_"]])j"},
        // A backquote with no apostrophe after it quotes nothing.
        {"`", R"j([["nul","`"]])j", R"j([["punc","`"]])j"},
        // Symbols are no punctuation.
        {"% $ # + = @ & * < > ^ | ~",
         R"j([["nul","%"],["nul","$"],["nul","#"],["nul","+"],["nul","="],["nul","@"],["nul","&"],["nul","*"],["nul","<"],["nul",">"],["nul","^"],["nul","|"],["nul","~"]])j",
         R"j([["nul","%"],["nul","$"],["nul","#"],["nul","+"],["nul","="],["nul","@"],["nul","&"],["nul","*"],["nul","<"],["nul",">"],["nul","^"],["nul","|"],["nul","~"]])j"},
        // A lone sandhi letter also leaves the empty word, and keeps its empty analysis.
        {"k T", R"j([[],[]])j", R"j([[],[]])j"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tag(c.sentence, false), c.without_layer) << c.sentence;
        EXPECT_EQ(tag(c.sentence), c.with_layer) << c.sentence;
    }
}

TEST_F(PunctuationTest, TheMarkIsReadFromTheLayer) {
    const auto words = tag_sentence_words(store.lex(), "raaman, ?", nullptr, {.extended = true});
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 3u);
    EXPECT_EQ((*words)[0].source, analysis_source::rules);
    EXPECT_EQ((*words)[1].source, analysis_source::extended);
    EXPECT_EQ((*words)[2].source, analysis_source::extended);
}

TEST_F(PunctuationTest, AHandMadeTagForAMarkWins) {
    store.add_last(make_markit(".", {"stop", "."}));
    EXPECT_EQ(tag("raaman."), R"j([["nom","raaman"],["stop","."]])j");
}

// The family reads a token that is one mark, of ASCII or of Unicode's punctuation, and nothing
// else.
TEST(PunctuationMark, OneCharacterOfPunctuation) {
    struct token_case {
        std::string_view token;
        bool mark;
    };
    constexpr token_case cases[] = {
        {"“", true},     {"”", true},  {"‘", true},   {"’", true},         {"—", true},
        {"–", true},     {"…", true},  {"«", true},   {"»", true},         {"¿", true},
        {"·", true},     {"‹", true},  {"₹", false},  {"°", false},        {"⁄", false},
        {"é", false},    {"அ", false}, {"““", false}, {"\xE2\x80", false},  // a character cut short
        {"\x93", false},  // a byte of the code page, no character
        {"a", false},    {"7", false}, {"..", false}, {"", false},
    };
    const record_store store;
    for (const auto& c : cases)
        EXPECT_EQ(testing::family_reading(extended::punctuation_mark, store.lex(), c.token),
                  c.mark ? "[\"punc\",\"" + std::string(c.token) + "\"]" : "none")
            << c.token;
}

}  // namespace
}  // namespace moravil
