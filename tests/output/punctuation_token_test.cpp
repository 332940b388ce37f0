// Punctuation tokens, counted apart from the words by the summaries of a run.
#include "output/punctuation_token.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace moravil::output {
namespace {

TEST(PunctuationTokenTest, OnlyTokensMadeWhollyOfPunctuationAre) {
    const std::pair<std::string_view, bool> cases[] = {
        {",", true},
        {"...", true},
        {"--", true},
        {"\"", true},
        {"?!", true},
        {"(", true},
        {"$", true},
        {"\xe2\x80\x9c", true},              // “
        {"\xe2\x80\x94\xe2\x80\xa6", true},  // — …
        {"\xc2\xab", true},                  // «
        {"", false},
        {"a.", false},  // a letter with its full stop
        {"3.5", false},
        {"1992", false},
        {"maram", false},
        {"\xe2\x80\x83", false},  // an em space is a blank
        {"\x81\x82", false},      // font letters of the transliteration
        {"\xe2\x80", false},      // a truncated sequence
        {"\xe0\xae\x85", false},  // Tamil a
    };
    for (const auto& [token, expected] : cases)
        EXPECT_EQ(is_punctuation_token(token), expected) << "token: " << token;
}

}  // namespace
}  // namespace moravil::output
