// Rows of words broken at blanks, as the notice of a terminal too small for the screen shows.
#include "shell/word_wrap.hpp"

#include <gtest/gtest.h>

#include "shell/curses_console.hpp"

namespace moravil::shell {
namespace {

using rows = std::vector<std::string>;

TEST(WordWrap, RowsBrokenAtBlanks) {
    const struct {
        std::string_view text;
        std::size_t width;
        rows expected;
    } cases[] = {
        {"make it larger", 80, {"make it larger"}},
        {"make it larger", 14, {"make it larger"}},
        {"make it larger", 13, {"make it", "larger"}},
        {"  make   it  ", 7, {"make it"}},
        {"terminal", 3, {"ter", "min", "al"}},  // a word longer than a row
        {"a terminal", 4, {"a", "term", "inal"}},
        {"", 10, {}},
        {"   ", 10, {}},
        {"ab", 0, {"a", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrap_words(c.text, c.width), c.expected) << c.text;
}

// At 70 columns the notice lost its end ("... make it larger to"); at every width from 1 to 80
// each row fits and all its words are there.
TEST(WordWrap, TheTooSmallNoticeIsShownWholeAtEveryWidth) {
    EXPECT_EQ(
        wrap_words(too_small_notice, 70),
        (rows{"The terminal is smaller than 25 rows and 80 columns: make it larger to", "go on."}));
    for (std::size_t width = 1; width <= 80; ++width) {
        std::string joined;
        for (const auto& row : wrap_words(too_small_notice, width)) {
            EXPECT_LE(row.size(), width);
            joined += row;
        }
        std::string letters(too_small_notice);
        std::erase(letters, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, letters) << width;
    }
}

}  // namespace
}  // namespace moravil::shell
