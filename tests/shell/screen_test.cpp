/*
 * Drives a screen through windows being made, stacked, reshaped, scrolled and removed, and reads
 * back its text, frame pieces, attributes and cursor. Every test builds its own screen, so nothing
 * passes from one to the next. at and text_at take positions on the whole screen, while cursor and
 * set_cursor count from the first interior cell of the active window, so interior row 0 of a
 * window at row 8 is screen row 9. Operations that cannot be done end in a stop, whose code
 * caught_stop gives back for comparison.
 */
#include "shell/screen.hpp"

#include <gtest/gtest.h>

#include "shell/windows.hpp"
#include "support/caught_stop.hpp"

namespace moravil::shell {
namespace {

using moravil::testing::caught_stop;

std::string row(const screen& s, int r, int c, int n) { return s.text_at(r, c, n); }

TEST(ScreenWindows, FrameTitleAndAttributes) {
    screen s;
    s.make_window(prompt_window.shape());
    // The 75-byte legend sits centred between the corners of the 80-column frame.
    EXPECT_EQ(row(s, 16, 2, 75), prompt_legend);
    EXPECT_EQ(s.at(16, 2).attr, 0x6A);
    EXPECT_EQ(s.at(16, 0).piece, frame_piece::top_left);
    // Of the 78 columns between the corners the legend takes 75, which leaves 1 on its left and 2
    // on its right. Column 1 is therefore still frame line and the legend starts at column 2.
    EXPECT_EQ(s.at(16, 1).piece, frame_piece::horizontal);
    EXPECT_EQ(s.at(24, 79).piece, frame_piece::bottom_right);
    EXPECT_EQ(s.at(20, 0).piece, frame_piece::vertical);
    EXPECT_EQ(s.at(20, 1), (cell{' ', 0x1B}));
    EXPECT_EQ(s.active_number(), 3);
    EXPECT_EQ(s.cursor(), (cursor_position{0, 0}));
    // The same place as (0, 0) above, in screen terms: row 16 + 1 and column 0 + 1, past the
    // frame.
    EXPECT_EQ(s.screen_cursor(), (cursor_position{17, 1}));
}

TEST(ScreenWindows, RemovalShowsAgainWhatWasCovered) {
    screen s;
    // With no window made yet, output goes to the bare screen. It must come back once the last
    // window is removed.
    s.write("bare");
    s.make_window(roman_window.shape());
    s.make_window(script_window.shape());
    s.make_window(prompt_window.shape());
    s.select_window(2);
    // Exactly 78 bytes (10 digits, 52 letters, 16 signs), so the row is full and each column shows
    // a byte that tells its place.
    const std::string long_text =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%^&*()_+-=[]";
    s.write(long_text);  // the 78 columns of window 2's first row (screen row 9)
    s.select_window(3);
    // A copy, not a reference: it must keep the old cells while s changes under the help window.
    screen before = s;
    s.make_window(help_window.shape());
    s.write("help");
    // The help window leaves columns 0 to 9 and 70 to 79 of the permanent windows visible.
    EXPECT_EQ(row(s, 9, 1, 9), long_text.substr(0, 9));
    // Interior column 0 is screen column 1, so screen column 70 shows byte 69 of the text.
    EXPECT_EQ(row(s, 9, 70, 9), long_text.substr(69, 9));
    EXPECT_EQ(s.at(9, 0).piece, frame_piece::vertical);
    EXPECT_EQ(s.at(9, 79).piece, frame_piece::vertical);
    EXPECT_EQ(s.at(9, 10).piece, frame_piece::vertical);  // the help window's own frame
    EXPECT_EQ(s.at(4, 10).piece, frame_piece::top_left);
    EXPECT_EQ(s.at(4, 69).piece, frame_piece::top_right);
    EXPECT_EQ(row(s, 5, 11, 4), "help");
    s.remove_window();
    // Window 3 was active when the help window was made, and removal hands the activity back to
    // it.
    EXPECT_EQ(s.active_number(), 3);
    for (int r = 0; r < screen_rows; ++r)
        for (int c = 0; c < screen_cols; ++c)
            ASSERT_EQ(s.at(r, c), before.at(r, c)) << r << "," << c;
    s.remove_window();
    s.remove_window();
    s.remove_window();
    EXPECT_EQ(s.active_number(), 0);
    EXPECT_EQ(row(s, 0, 0, 4), "bare");
}

TEST(ScreenWindows, RemovingACoveredWindowKeepsTheOneAbove) {
    screen s;
    s.make_window(roman_window.shape());
    s.make_window(help_window.shape());
    s.write("above");
    // Selecting makes window 1 active without raising it, so remove_window then takes away a
    // window that is partly covered. The active window is the one removed, not the topmost.
    s.select_window(1);
    s.remove_window();
    EXPECT_EQ(row(s, 5, 11, 5), "above");
    EXPECT_EQ(s.at(0, 0), cell{});  // window 1 is gone from the row it alone covered
}

// A window moved, resized or shown in front of the others, then removed, leaves the screen as
// it was before it was made.
TEST(ScreenWindows, ReshapingAndShowingInFrontLeaveNoTrace) {
    screen s;
    for (const auto& w : {roman_window, script_window, prompt_window}) {
        s.make_window(w.shape());
        s.write("window " + std::to_string(w.number));
    }
    // The cells are kept as a flat list, row by row, so one comparison at the end covers the whole
    // screen.
    std::vector<cell> before;
    for (int r = 0; r < screen_rows; ++r)
        for (int c = 0; c < screen_cols; ++c) before.push_back(s.at(r, c));
    s.make_window(tags_window.shape());
    // Row 8 plus 18 rows makes 26, one more than the screen has. The refused reshape must leave
    // the window usable, because the steps below go on with it.
    EXPECT_EQ(caught_stop([&] { s.reshape_window(8, 0, 18, 80); }).code, 1201);
    s.reshape_window(0, 0, 25, 80);
    EXPECT_EQ(s.at(0, 0).piece, frame_piece::top_left);
    EXPECT_EQ(s.interior_rows(), 23);
    // This changes only what is seen: window 2 covers the others, yet window 4 stays active and is
    // still the one that reshape_window and remove_window act on.
    s.show_in_front(2);
    EXPECT_EQ(s.text_at(9, 1, 8), "window 2");
    EXPECT_EQ(s.active_number(), 4);
    s.show_in_stack_order();
    // Back in stack order, window 4 fills the screen again and its blank interior hides window 2's
    // text.
    EXPECT_EQ(s.text_at(9, 1, 8), std::string(8, ' '));
    s.reshape_window(10, 10, 5, 20);
    EXPECT_EQ(s.text_at(1, 1, 8), "window 1");
    // Window 3 is left in front on purpose, so that removing window 4 has to end that display
    // order as well.
    s.show_in_front(3);
    s.remove_window();
    std::vector<cell> after;
    for (int r = 0; r < screen_rows; ++r)
        for (int c = 0; c < screen_cols; ++c) after.push_back(s.at(r, c));
    EXPECT_EQ(after, before);
}

// A window scrolls back through the rows that scrolled off its top and the rows that clearing
// took away, keeps the last kept_rows of them, and shows its present content again on output.
TEST(ScreenWindows, ScrollingBackThroughWhatAWindowShowed) {
    screen s;
    s.make_window(roman_window.shape());  // 6 interior rows
    s.write("cleared");
    s.clear_window();
    // No line break follows row 9, so it stays on the bottom row. Nine rows in six push rows 1 to
    // 3 off the top.
    for (int i = 1; i <= 9; ++i) {
        s.write("row " + std::to_string(i));
        if (i < 9) s.new_line();
    }
    EXPECT_EQ(s.text_at(1, 1, 5), "row 4");
    s.scroll_back(1, 3);
    EXPECT_EQ(s.text_at(1, 1, 5), "row 1");
    EXPECT_EQ(s.text_at(6, 1, 5), "row 6");
    s.scroll_back(1, 100);  // as far as the oldest kept row
    // Four rows are kept: "cleared" and rows 1 to 3. Clearing kept just the row that had been
    // written, not the five blank ones below it.
    EXPECT_EQ(s.rows_back(1), 4);
    EXPECT_EQ(s.text_at(1, 1, 7), "cleared");
    EXPECT_EQ(s.text_at(2, 1, 5), "row 1");
    // A negative count goes forward again: from 4 rows back to 2, which puts row 2 at the top.
    s.scroll_back(1, -2);
    EXPECT_EQ(s.text_at(1, 1, 5), "row 2");
    s.write("!");  // output shows the present content
    EXPECT_EQ(s.rows_back(1), 0);
    EXPECT_EQ(s.text_at(6, 1, 6), "row 9!");

    // The cursor is on the bottom row, so each line break scrolls one row off. Fifty more than the
    // limit forces the oldest rows to be dropped.
    for (std::size_t i = 0; i < kept_rows + 50; ++i) s.new_line();
    s.scroll_back(1, int(kept_rows) + 100);
    EXPECT_EQ(s.rows_back(1), int(kept_rows));
    EXPECT_GE(kept_rows, 200u);
    s.scroll_back(7, 1);  // no such window: nothing happens
}

TEST(ScreenOutput, ScriptMarksTheCellsWherePiecesBegin) {
    screen s;
    s.make_window(script_window.shape());
    // The list holds the byte offsets where pieces begin. Bytes 0 and 1 form one piece, as do 4
    // and 5, so offsets 1 and 5 carry no mark.
    s.write_script("\x90\x98\x92 ab", {0, 2, 3, 4});
    EXPECT_EQ(s.text_at(9, 1, 6), "\x90\x98\x92 ab");
    const std::vector<bool> marks = {true, false, true, true, true, false};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(s.at(9, 1 + c).glyph_start, marks[c]) << c;
    s.write("x");
    EXPECT_FALSE(s.at(9, 7).glyph_start);
}

TEST(ScreenWindows, ErrorCodes) {
    screen s;
    // Each shape breaks one limit: 20 + 6 rows is 26 of 25, 10 + 71 columns is 81 of 80, and a
    // height of 2 is all frame with no interior row.
    const window_shape too_low{4, 0x1B, 0x7C, "x", 20, 0, 6, 80};
    const window_shape too_wide{4, 0x1B, 0x7C, "x", 0, 10, 5, 71};
    const window_shape too_thin{4, 0x1B, 0x7C, "x", 0, 0, 2, 80};
    EXPECT_EQ(caught_stop([&] { s.make_window(too_low); }).code, 1201);
    EXPECT_EQ(caught_stop([&] { s.make_window(too_wide); }).code, 1201);
    EXPECT_EQ(caught_stop([&] { s.make_window(too_thin); }).code, 1201);
    // No window exists yet, since the three refused shapes above made none.
    EXPECT_EQ(caught_stop([&] { s.remove_window(); }).code, 1209);
    EXPECT_EQ(caught_stop([&] { s.select_window(2); }).code, 1209);
    s.make_window(help_window.shape());  // interior 19 x 58
    // Cursor positions count from 0, so the 19 by 58 interior ends at (18, 57); the first row or
    // column past it is refused.
    EXPECT_EQ(caught_stop([&] { s.set_cursor(19, 0); }).code, 1202);
    EXPECT_EQ(caught_stop([&] { s.set_cursor(0, 58); }).code, 1202);
    EXPECT_EQ(caught_stop([&] { s.set_cursor(-1, 0); }).code, 1202);
    EXPECT_NO_THROW(s.set_cursor(18, 57));
}

TEST(ScreenOutput, WrapsAtTheRightEdgeAndScrollsAtTheBottom) {
    screen s;
    s.make_window({4, 0x1B, 0x7C, "", 0, 0, 5, 7});  // interior 3 rows x 5 columns
    s.write("abcdefg");
    EXPECT_EQ(row(s, 1, 1, 5), "abcde");
    EXPECT_EQ(row(s, 2, 1, 5), "fg   ");
    // The text stands on the second of three rows. "row3" takes the third, and "row4" needs a
    // fourth, so the row with "abcde" scrolls off.
    s.write("\nrow3\nrow4");
    EXPECT_EQ(row(s, 1, 1, 5), "fg   ");
    EXPECT_EQ(row(s, 2, 1, 5), "row3 ");
    EXPECT_EQ(row(s, 3, 1, 5), "row4 ");
    EXPECT_EQ(s.at(4, 1).piece, frame_piece::horizontal);  // the frame is not scrolled
}

TEST(ScreenOutput, ALineBreakAfterAFullRowAddsNoEmptyRow) {
    screen s;
    s.make_window({4, 0x1B, 0x7C, "", 0, 0, 5, 7});
    // "abcde" fills the five columns exactly. If the wrap and the line break each moved down a
    // row, "xy" would land on the third row.
    s.write("abcde\nxy");
    EXPECT_EQ(row(s, 2, 1, 5), "xy   ");
}

TEST(ScreenOutput, ClearAndErasePrevious) {
    screen s;
    s.make_window({4, 0x1B, 0x7C, "", 0, 0, 5, 7});
    s.write("abcdefg");
    // Two calls take away "g" and "f" and leave the cursor at the start of the second row.
    s.erase_previous();
    s.erase_previous();
    EXPECT_EQ(row(s, 2, 1, 5), "     ");
    s.erase_previous();  // back over the wrap to the end of the row above
    EXPECT_EQ(row(s, 1, 1, 5), "abcd ");
    EXPECT_EQ(s.cursor(), (cursor_position{0, 4}));
    s.clear_window();
    EXPECT_EQ(row(s, 1, 1, 5), "     ");
    EXPECT_EQ(s.cursor(), (cursor_position{0, 0}));
    s.erase_previous();  // nothing before (0, 0)
    EXPECT_EQ(s.cursor(), (cursor_position{0, 0}));
}

TEST(ScreenOutput, ScriptBytesAreStoredUnchanged) {
    screen s;
    s.make_window(script_window.shape());
    // These bytes lie above the ASCII range. Plain write must put them in the cells as they are,
    // one byte to a cell.
    s.write("\x9F\xBE\x9A");
    EXPECT_EQ(row(s, 9, 1, 3), "\x9F\xBE\x9A");
}

TEST(ScreenOutput, BottomLineOverlaysAndGoesAway) {
    screen s;
    s.make_window(tags_window.shape());
    // The window's bottom frame lies on screen row 24, the row this line uses. Passing nullopt
    // later must uncover the frame corner rather than leave a blank.
    s.set_bottom_line("keys", 0x7C);
    EXPECT_EQ(row(s, 24, 0, 5), "keys ");
    EXPECT_EQ(s.at(24, 0).piece, frame_piece::none);
    s.set_bottom_line(std::nullopt, 0x7C);
    EXPECT_EQ(s.at(24, 0).piece, frame_piece::bottom_left);
}

}  // namespace
}  // namespace moravil::shell
