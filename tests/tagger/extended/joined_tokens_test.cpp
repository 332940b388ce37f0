// Tokens the extended layer keeps whole (abbreviations and initials, numbers with an ending,
// hyphenated words) and the analyses their parts give; without the layer the splitter cuts
// them as before.
#include "tagger/extended/joined_tokens.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/lexicon_fixture.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil {
namespace {

class JoinedTokensTest : public ::testing::Test {
  protected:
    JoinedTokensTest() {
        load_knowledge(store, {});
        for (const auto* noun : {"raaman", "kaashmiir", "itu", "vaTa"})
            store.add_last(make_words(noun, "noun", ""));
        store.add_last(make_words("paTi", "tr", "6"));
        store.add_last(make_words("aay", "tr", "6"));
    }

    std::string tag(std::string_view sentence, bool extended = true) {
        return testing::tagged_text(store.lex(), sentence, {.extended = extended});
    }

    record_store store;
};

struct joined_case {
    std::string_view sentence;
    std::string_view with_layer;
};

TEST_F(JoinedTokensTest, AbbreviationsAndInitialsAreProperNouns) {
    constexpr joined_case cases[] = {
        {"vi.ci.ka.", R"([["nom","vi.ci.ka."]])"},
        {"vi.ci.ka. vandtatu", R"([["nom","vi.ci.ka."],["nul","vandtatu"]])"},
        {"ee.pi.ci. raaman", R"([["nom","ee.pi.ci."],["nom","raaman"]])"},
        {"em.essi.", R"([["nom","em.essi."]])"},
        // Initials before a name: the name's own analysis, with the initials on its stem.
        {"ee.raaman", R"([["nom","ee.raaman"]])"},
        {"ee.ke.raamanukku", R"([["dat","ee.ke.raaman","noun"]])"},
        // Before a name no reader knows, or a word that is no noun, the whole is a name.
        {"ee.ke.paalcaami", R"([["nom","ee.ke.paalcaami"]])"},
        {"ee.paTi", R"([["nom","ee.paTi"]])"},
        // A longer word, a dot and no blank are no initials.
        {"raaman.kaashmiir", R"([["nom","raaman"],["punc","."],["nom","kaashmiir"]])"},
        // Endings after the spelled letters.
        {"vi.ci.ka.vin", R"([["gen","vi.ci.ka."]])"},
        {"em.el.ee.kkaL", R"([["nom","em.el.ee.","pl"]])"},
        {"Ti.vi.yil", R"([["loc","Ti.vi."]])"},
        // A lone short syllable with a dot is an initial only when no rule reads it.
        {"Ti.", R"([["nom","Ti."]])"},
        {"Ti. raaman", R"([["nom","Ti."],["nom","raaman"]])"},
        {"itu.", R"([["nom","itu"],["punc","."]])"},
        {"raaman itu.", R"([["nom","raaman"],["nom","itu"],["punc","."]])"},
        // A word longer than a syllable before a full stop is never joined to it.
        {"raaman.", R"([["nom","raaman"],["punc","."]])"},
        {"vandtaarkaL.", R"([["nul","vandtaarkaL"],["punc","."]])"},
    };
    for (const auto& c : cases) EXPECT_EQ(tag(c.sentence), c.with_layer) << c.sentence;
}

TEST_F(JoinedTokensTest, NumbersTakeWhatTheirEndingSays) {
    constexpr joined_case cases[] = {
        {"2020-m", R"([["num","2020","ord"]])"},
        {"45vatu", R"([["num","45","ord"]])"},
        {"300-l", R"([["loc","300","num"]])"},
        {"300il", R"([["loc","300","num"]])"},
        {"1980kaLil", R"([["loc","1980","num","pl"]])"},
        {"50kkum", R"([["dat","50","num","conj"]])"},
        {"1.5", R"([["num","1.5"]])"},
        {"75 raaman", R"([["num","75"],["nom","raaman"]])"},
        // An ending the table does not know: the splitter cuts the token as without the layer,
        // and the number keeps its reading.
        {"2020-xyz", R"([["num","2020"],["punc","-"],["nul","xyz"]])"},
        {"2aayuppaa", R"([["num","2"],["tr","aay","voc.ppaa"]])"},
        {"2020-", R"([["num","2020"],["punc","-"]])"},
        // Ranges, scores and dates in digits are one numeral; a number before a full stop
        // keeps its stop.
        {"2010-2011", R"([["num","2010-2011"]])"},
        {"22-20 raaman", R"([["num","22-20"],["nom","raaman"]])"},
        {"14.10.2010", R"([["num","14.10.2010"]])"},
        {"raaman 2010.", R"([["nom","raaman"],["num","2010"],["punc","."]])"},
        // with an ending after it, the last number takes the ending
        {"2010-2011-m", R"([["num","2010"],["punc","-"],["num","2011","ord"]])"},
    };
    for (const auto& c : cases) EXPECT_EQ(tag(c.sentence), c.with_layer) << c.sentence;
}

TEST_F(JoinedTokensTest, HyphenatedWordsReadTheirLastPart) {
    constexpr joined_case cases[] = {
        {"vaTa-kaashmiir", R"([["nom","vaTa-kaashmiir"]])"},
        {"vaTa-kaashmiiril", R"([["loc","vaTa-kaashmiir","noun"]])"},
        {"ii-raaman-kaashmiir", R"([["nom","ii-raaman-kaashmiir"]])"},
        // No reader knows the last part: cut as without the layer, the first part keeps its
        // analysis.
        {"kaashmiir-xyzq", R"([["nom","kaashmiir"],["punc","-"],["nul","xyzq"]])"},
        // A lone hyphen and a hyphen between blanks are marks of their own.
        {"raaman - kaashmiir", R"([["nom","raaman"],["punc","-"],["nom","kaashmiir"]])"},
        {"raaman-", R"([["nom","raaman"],["punc","-"]])"},
    };
    for (const auto& c : cases) EXPECT_EQ(tag(c.sentence), c.with_layer) << c.sentence;
}

TEST_F(JoinedTokensTest, WithoutTheLayerTheSplitterCutsThemAsBefore) {
    EXPECT_EQ(tag("ee.raaman", false), R"([["nul","ee"],["nul","."],["nom","raaman"]])");
    EXPECT_EQ(tag("2020-m", false), R"([["nul","2020"],["nul","-"],["nul","m"]])");
    EXPECT_EQ(tag("vaTa-kaashmiir", false), R"([["nom","vaTa"],["nul","-"],["nom","kaashmiir"]])");
}

TEST_F(JoinedTokensTest, AUserTagForAJoinedTokenWins) {
    store.add_last(make_markit("vi.ci.ka.", {"nom", "vicika"}));
    store.add_last(make_markit("vaTa-kaashmiir", {"adj", "vaTa"}));
    EXPECT_EQ(tag("vi.ci.ka. vaTa-kaashmiir"), R"([["nom","vicika"],["adj","vaTa"]])");
}

TEST_F(JoinedTokensTest, TheTokenAndItsSourceInTheWordList) {
    const auto words =
        tag_sentence_words(store.lex(), " ee.raaman 2020-m", nullptr, {.extended = true});
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 2u);
    EXPECT_EQ((*words)[0].token, "ee.raaman");
    EXPECT_EQ((*words)[0].source, analysis_source::extended);
    EXPECT_EQ((*words)[1].token, "2020-m");
}

TEST(JoinedToken, CutsOnlyTheShapesItKnows) {
    record_store store;
    load_knowledge(store, {});
    struct cut {
        std::string_view text;
        std::string_view token;  // empty: no joined token, the splitter cuts the text
    };
    constexpr cut cases[] = {
        {"  vi.ci.ka. x", "vi.ci.ka."},
        {"ee.ke.raaman.", "ee.ke.raaman"},
        {"12-m,", "12-m"},
        {"19-21, x", "19-21"},
        {"19-", ""},
        {"12m_x", ""},
        {"12 m", ""},
        {"12.5m", "12.5m"},
        {"12", ""},
        {"raaman", ""},
        {"ab-cd-ef x", "ab-cd-ef"},
        {"ab-cd2", ""},
        {"abcde.", ""},
        {".", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        const auto first = next_token(c.text);
        const auto t = first ? joined_token(store.lex(), *first) : std::nullopt;
        EXPECT_EQ(t ? t->token : std::string_view{}, c.token) << c.text;
    }
}

}  // namespace
}  // namespace moravil
