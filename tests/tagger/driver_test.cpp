/*
 * Checks sentence tagging from raw text to the printed analyses, and the two splitting steps
 * beneath it. The fixture fills a store and its helper turns a tagged sentence into one string, so
 * a fixture test compares a whole sentence at once. The splitter tests call their functions
 * directly and need no store.
 */
#include "tagger/driver.hpp"

#include <gtest/gtest.h>

#include "tagger/records.hpp"
#include "tagger/text_form.hpp"

namespace moravil {
namespace {

// A store as start-up leaves it, with a small lexicon: the words the driver's own rules test.
class driver_test : public ::testing::Test {
protected:
    // Words go in after the start-up records. paTi is stored as a verb before it is stored as a
    // noun, and the category test expects the verb reading, so keep that order.
    driver_test() {
        store_initial_records(store);
        store.add_last(make_words("maram", "noun", ""));
        store.add_last(make_words("ndii", "noun", ""));
        store.add_last(make_words("paTi", "tr", "6"));
        store.add_last(make_words("paTi", "noun", ""));
        store.add_last(make_words("ooTu", "intr", "3"));
        store.add_last(make_words("nalla", "adj", ""));
        store.add_last(make_words("maRRum", "conj", ""));
    }

    // The tagged sentence in its text form, or "fails".
    std::string tag(std::string_view sentence) {
        const auto t = tag_sentence(store.lex(), sentence);
        if (!t) return "fails";
        std::string out;
        write_analyses(out, *t);
        return out;
    }

    // Built anew for each test, so records a test adds do not reach the next one.
    record_store store;
};

TEST(NextToken, SplitsLettersNumbersAndSingleCharacters) {
    struct row {
        std::string_view text;
        std::string_view token;
        std::string_view rest;
    };
    // An underscore may continue a word but not start one. A point or an "e" belongs to a number
    // only when digits follow, after an optional sign for the "e": "12.5e-3kg" gives 12.5e-3,
    // while "7e" stops at 7.
    const std::vector<row> rows = {
        {"  vandtaanaa?", "vandtaanaa", "?"},
        {"paTi_2x y", "paTi_2x", " y"},
        {"_abc", "_", "abc"},
        {"'x", "'", "x"},
        {"12.5e-3kg", "12.5e-3", "kg"},
        {"12.x", "12", ".x"},
        {"7e", "7", "e"},
        {"\x81\xa9z\x9c", "\x81\xa9z", "\x9c"},  // code-page letters; 156 is not one
        {"\xa8x", "\xa8", "x"},
        {"\t\r\n-x", "-", "x"},
    };
    for (const auto& r : rows) {
        const auto t = next_token(r.text);
        ASSERT_TRUE(t) << r.text;
        EXPECT_EQ(t->token, r.token) << r.text;
        EXPECT_EQ(t->rest, r.rest) << r.text;
    }
    EXPECT_FALSE(next_token(""));
    EXPECT_FALSE(next_token(" \t\v\f\r\n"));
}

TEST_F(driver_test, EmptyAndBlankSentences) {
    // Blanks before a word are skipped, but after the last word they leave a rest that is not
    // empty and holds no token, which fails the whole sentence.
    EXPECT_EQ(tag(""), "[]");
    EXPECT_EQ(tag(" "), "fails");
    EXPECT_EQ(tag("maram maram "), "fails");
    EXPECT_EQ(tag("  maram  maram"), R"([["nom","maram"],["nom","maram"]])");
}

TEST_F(driver_test, FinalMarksAndTheRawTokenOfProblemWords) {
    // A final mark is dropped only from a word that gets read: maramk becomes maram, but qzqp
    // keeps its p.
    EXPECT_EQ(tag("qzqp maramk"), R"([["nul","qzqp"],["nom","maram"]])");
    EXPECT_EQ(tag("maram ?"), R"([["nom","maram"],[]])");
    EXPECT_EQ(tag("maram?"), R"([["nom","maram"],[]])");
    EXPECT_EQ(tag("maram, maram!"), R"([["nom","maram"],[],["nom","maram"],[]])");
    EXPECT_EQ(tag("."), R"([["nul","."]])");
}

TEST_F(driver_test, QuotedLiterals) {
    EXPECT_EQ(tag("maram `New York' maram"), R"([["nom","maram"],["spl","`New York'"],["nom","maram"]])");
    EXPECT_EQ(tag("`'"), R"([["spl","`'"]])");
    // Without a closing apostrophe the backquote is a problem word by itself and the text after it
    // is split as usual.
    EXPECT_EQ(tag("`qzq maram"), R"([["nul","`"],["nul","qzq"],["nom","maram"]])");
}

TEST_F(driver_test, SpecialFormsBeforeTheLexicon) {
    struct row {
        std::string_view word;
        std::string_view expected;
    };
    const std::vector<row> rows = {
        {"teeti", R"([["dt","teeti"]])"},
        {"maNikku", R"([["hr","maNikku"]])"},
        {"maatam", R"([["mt","maatam"]])"},
        {"maacam", R"([["mt","maacam"]])"},
        {"varuTam", R"([["yr","varuTam"]])"},
        {"aaNTu", R"([["yr","aaNTu"]])"},
        {"un", R"([["gen","ndii"]])"},
        {"en", R"([["gen","ndaan"]])"},
        {"tan", R"([["gen","taan"]])"},
        {"unatu", R"([["gen","ndii"]])"},        // ndii is a stored noun
        {"maramatu", R"([["gen","maram"]])"},
        {"paTippaarkaLaa", R"([["fut","paTi","3pl","inte"]])"},
        {"paTippaarkaLee", R"([["fut","paTi","3pl","emp"]])"},
        {"paTippaarkaL", R"([["fut","paTi","3pl"]])"},
    };
    for (const auto& r : rows) EXPECT_EQ(tag(r.word), r.expected) << r.word;
}

TEST_F(driver_test, LexiconCategoryGivesTheMainTag) {
    EXPECT_EQ(tag("maram paTi ooTu nalla maRRum"),
              R"([["nom","maram"],["imp.imp","paTi"],["imp.imp","ooTu"],["adj","nalla"],["conj","maRRum"]])");
}

TEST_F(driver_test, UserTagsComeOnlyAfterTheLexiconAndTheFirstWins) {
    store.add_last(make_markit("maram", {"adj", "wrong"}));
    store.add_last(make_markit("qzq", {"noun", "x1"}));
    store.add_last(make_markit("qzq", {"adj", "x2"}));
    store.add_last(make_markit("", {"never"}));
    EXPECT_EQ(tag("maram qzq ,"), R"([["nom","maram"],["noun","x1"],[]])");
}

TEST_F(driver_test, WordsFromAUserFileJoinTheLexicon) {
    // The same store is asked before and after the addition, so a new record must count from the
    // next call on.
    EXPECT_EQ(tag("xyz"), R"([["nul","xyz"]])");
    store.add_last(make_words("xyz", "noun", ""));
    EXPECT_EQ(tag("xyz"), R"([["nom","xyz"]])");
}

TEST(TakeQuoted, JoinsTheLiteralUpToTheFirstApostrophe) {
    // The joined word carries a leading "!" in place of its quotes, and the rest keeps its blank.
    // With no apostrophe, or a token other than a backquote, both parts come back unchanged.
    const auto [w, rest] = take_quoted("`", "New York' vandtaan 'x");
    EXPECT_EQ(w, "!New York");
    EXPECT_EQ(rest, " vandtaan 'x");
    const auto [w2, rest2] = take_quoted("`", "abc");
    EXPECT_EQ(w2, "`");
    EXPECT_EQ(rest2, "abc");
    const auto [w3, rest3] = take_quoted("a", "b'c");
    EXPECT_EQ(w3, "a");
    EXPECT_EQ(rest3, "b'c");
}

}  // namespace
}  // namespace moravil
