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
        // A character written in UTF-8 in more than one byte is one token, with its accents;
        // an accent stays with the letter it is written on.
        {"\xe2\x80\x9cquoted\xe2\x80\x9d", "\xe2\x80\x9c", "quoted\xe2\x80\x9d"},
        {"\xe2\x80\x94 x", "\xe2\x80\x94", " x"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9", "t\xc3\xa9"},
        {"cafe\xcc\x81 y", "cafe\xcc\x81", " y"},
        {"\xce\xb1\xcc\x81\xcc\x80x", "\xce\xb1\xcc\x81\xcc\x80", "x"},
        // A lead byte without its continuation is a byte of its own, as before.
        {"\xc3x", "\xc3", "x"},
        // Unicode spaces and the information separators 28 to 31 are blanks.
        {"\xc2\xa0\xe2\x80\xa8\xe3\x80\x80x", "x", ""},
        {"\x1c\x1d\x1e\x1fx", "x", ""},
        {"a\x1f"
         "b",
         "a",
         "\x1f"
         "b"},
    };
    for (const auto& r : rows) {
        const auto t = next_token(r.text);
        ASSERT_TRUE(t) << r.text;
        EXPECT_EQ(t->token, r.token) << r.text;
        EXPECT_EQ(t->rest, r.rest) << r.text;
    }
    EXPECT_FALSE(next_token(""));
    EXPECT_FALSE(next_token(" \t\v\f\r\n"));
    EXPECT_FALSE(next_token("\xc2\xa0\xe2\x80\xa9\x1f"));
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
