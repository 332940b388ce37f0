/*
 * Checks that next_token cuts one token off the front of a text and returns it with the unread
 * rest, which can be passed in again for the next token. take_quoted works on such a token and
 * rest, joining a quoted literal into one word.
 */
#include "tagger/text/tokenizer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace moravil {
namespace {

TEST(NextToken, SplitsLettersNumbersAndSingleCharacters) {
    struct row {
        std::string_view text;
        std::string_view token;
        std::string_view rest;
    };
    // An underscore or digit continues a word but does not start one. A point or "e" joins a
    // number only when digits follow, so "12.x" gives "12".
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
    // Empty or all-blank text yields no token.
    EXPECT_FALSE(next_token(""));
    EXPECT_FALSE(next_token(" \t\v\f\r\n"));
}

TEST(TakeQuoted, JoinsTheLiteralUpToTheFirstApostrophe) {
    // The closing apostrophe is consumed and "!" marks the joined word. Without a closing
    // apostrophe, or with another token than the backquote, both parts come back unchanged.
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
