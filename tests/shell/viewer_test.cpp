/*
 * Checks the viewer from the inside out: text split into lines, then a text_view holding a
 * position within those lines, then view_text running its key loop on a screen. In the view_text
 * tests, presses and checks are first queued in a scripted console, and nothing happens until
 * view_text is called at the end. Each check then sees the screen as it stands between the presses
 * queued around it. Where a test expects no pending entries afterwards, it proves that the loop
 * did not leave before the script ran out.
 */
#include "shell/viewer.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "shell/scripted_console.hpp"
#include "shell/windows.hpp"
#include "tagger/script/script.hpp"

namespace moravil::shell {
namespace {

std::string numbered_lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

TEST(ViewerLines, Splitting) {
    // An empty text has no lines at all, not one empty line. In the next case the final newline
    // ends "b" without starting a third line.
    EXPECT_EQ(viewer_lines(""), std::vector<std::string>{});
    EXPECT_EQ(viewer_lines("a\r\nb\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(viewer_lines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    // Tabs fill up to the next multiple of 8: "a" is followed by 7 blanks, "b" stands at column 8,
    // and its two tabs put "c" at column 24.
    EXPECT_EQ(viewer_lines("a\tb\t\tc"), (std::vector<std::string>{"a       b               c"}));
}

// Every file the viewer shows fits its window: no line of it is cut at the frame, counting its
// cells and the terminal columns its Tamil script takes.
TEST(ViewerLines, EveryDeliveredFileFitsItsWindow) {
    const struct {
        const char* file;
        const window_layout* window;
    } files[] = {
        {"tag.dat", &tags_window},
        {"readme.doc", &readme_window},
        {"tagtable.tam", &transliteration_window},
        {"examples.dat", &examples_window},
    };
    for (const auto& f : files) {
        std::ifstream in(std::string(MORAVIL_SOURCE_DIR) + "/data/" + f.file, std::ios::binary);
        // Without this stop, a file that did not open would give no lines and pass unnoticed.
        ASSERT_TRUE(in) << f.file;
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // The frame takes one column on each side.
        const auto width = std::size_t(f.window->width - 2);
        std::size_t number = 0;
        for (const auto& line : viewer_lines(text)) {
            ++number;
            EXPECT_LE(line.size(), width) << f.file << ":" << number << ": " << line;
            // A line can have few enough cells and still need too many terminal columns; fewer
            // cells are then used than the line has.
            EXPECT_EQ(cells_to_unicode(line, width).cells_used, line.size())
                << f.file << ":" << number << ": " << line;
        }
    }
}

TEST(TextView, PagingKeysMoveWithinTheText) {
    text_view v(viewer_lines(numbered_lines(40)), 15, 78);
    struct step {
        key_code code;
        std::size_t top;
    };
    // The steps share one view, so each starts where the last ended. With 40 lines in 15 rows the
    // last top is 40 - 15 = 25: from 1 a page goes to 16, and the next stops at 25 instead of 31.
    const step steps[] = {
        {key_code::up, 0},         {key_code::down, 1},  {key_code::page_down, 16},
        {key_code::page_down, 25}, {key_code::down, 25}, {key_code::page_up, 10},
        {key_code::end, 25},       {key_code::home, 0},  {key_code::page_up, 0},
    };
    for (const auto& s : steps) {
        // True means that the key is one the view handles, even when the text cannot move, as with
        // the first up at top 0.
        EXPECT_TRUE(v.move(s.code));
        EXPECT_EQ(v.top(), s.top) << int(s.code);
    }
    EXPECT_FALSE(v.move(key_code::enter));
}

TEST(TextView, ShortTextDoesNotScrollAndWideTextScrollsSideways) {
    text_view short_text(viewer_lines("one\ntwo\n"), 15, 78);
    // Two lines in 15 rows leave nothing to scroll; lines minus rows is negative here and must
    // count as 0.
    short_text.move(key_code::page_down);
    short_text.move(key_code::end);
    EXPECT_EQ(short_text.top(), 0u);
    EXPECT_EQ(short_text.row_text(1), "two");
    EXPECT_EQ(short_text.row_text(2), "");

    text_view wide(viewer_lines(std::string(80, 'x') + "yz"), 15, 78);
    EXPECT_EQ(wide.row_text(0), std::string(78, 'x'));
    // The line has 82 cells and the window 78, so ten presses stop at 82 - 78 = 4.
    for (int i = 0; i < 10; ++i) wide.move(key_code::right);
    EXPECT_EQ(wide.left(), 4u);  // as far as the end of the widest line
    EXPECT_EQ(wide.row_text(0), std::string(76, 'x') + "yz");
    // Home goes back to the first column as well as to the first line.
    wide.move(key_code::home);
    EXPECT_EQ(wide.left(), 0u);
}

TEST(TextView, SearchFindsLaterMatchesAndGoesRound) {
    text_view v(viewer_lines(numbered_lines(40) + "needle at the end\n"), 15, 78);
    EXPECT_EQ(v.find("line 3"), (text_place{2, 0}));
    // A repeated search starts after the last match, otherwise it would find index 2 again.
    EXPECT_EQ(v.find("line 3"), (text_place{29, 0}));  // "line 30" is the next one
    EXPECT_EQ(v.top(), 26u);  // as far down as the last window of the text goes
    EXPECT_EQ(v.find("needle"), (text_place{40, 0}));
    EXPECT_EQ(v.top(), 26u);                          // already in the window: no scrolling
    EXPECT_EQ(v.find("line 3"), (text_place{2, 0}));  // round from the start
    EXPECT_EQ(v.find("absent"), std::nullopt);
}

TEST(ViewText, KeysScrollSearchAndLeave) {
    screen s;
    s.make_window(tags_window.shape());  // interior 15 rows
    const std::string text = numbered_lines(40);
    scripted_console keys;
    keys.then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(9, 1, 7), "line 1 ");
        EXPECT_EQ(now.text_at(24, 0, viewer_key_help.size()), viewer_key_help);
    });
    keys.press(code_key(key_code::page_down)).then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(9, 1, 7), "line 16");
    });
    // The search text is typed without enter, so that the check can see the prompt still open.
    keys.press(code_key(key_code::ctrl_q)).press(char_key('f')).type("line 33");
    keys.then_check(
        [](const screen& now) { EXPECT_EQ(now.text_at(24, 0, 19), "Search for: line 33"); });
    keys.press(code_key(key_code::enter)).then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(9, 1, 7), "line 26");  // the last window holds line 33
        EXPECT_EQ(now.screen_cursor(), (cursor_position{9 + 7, 1}));
    });
    keys.press(code_key(key_code::ctrl_q)).press(char_key('F')).line("nothing like it");
    keys.then_check(
        [](const screen& now) { EXPECT_EQ(now.text_at(24, 0, 26), "Not found: nothing like it"); });
    // The space is read while the not-found message stands; F10 then leaves the viewer.
    keys.press(char_key(' ')).press(code_key(key_code::f10));
    view_text(s, keys, text);
    EXPECT_EQ(keys.pending(), 0u);
    // The window stays as last shown; the key help leaves the bottom row.
    EXPECT_EQ(s.text_at(9, 1, 7), "line 26");
    EXPECT_EQ(s.at(24, 0).piece, frame_piece::bottom_left);
    EXPECT_EQ(text, numbered_lines(40));
}

TEST(ViewText, EmptyTextAndEscape) {
    screen s;
    s.make_window(examples_window.shape());
    scripted_console keys;
    keys.then_check(
        [](const screen& now) { EXPECT_EQ(now.text_at(1, 1, 78), std::string(78, ' ')); });
    // Moving in a text without lines must do no harm.
    keys.press(code_key(key_code::down)).press(code_key(key_code::escape));
    view_text(s, keys, "");
    EXPECT_EQ(keys.pending(), 0u);
}

// The permanent windows under the tags window, as the "a" command has them.
void make_windows_under_the_viewer(screen& s) {
    // Each window shows its own number, so a check can tell which one is in front at a given
    // place. The viewer's window must be made last, to be the active one.
    for (const auto& w : {roman_window, script_window, prompt_window}) {
        s.make_window(w.shape());
        s.write("window " + std::to_string(w.number));
    }
    s.make_window(tags_window.shape());  // rows 8 to 24, over windows 2 and 3
}

TEST(ViewText, F5ZoomsToTheWholeScreenAndBack) {
    screen s;
    make_windows_under_the_viewer(s);
    scripted_console keys;
    keys.press(code_key(key_code::page_down)).press(code_key(key_code::f5));
    keys.then_check([](const screen& now) {
        EXPECT_EQ(now.at(0, 0).piece, frame_piece::top_left);  // over window 1
        EXPECT_EQ(now.text_at(1, 1, 7), "line 16");            // the same place in the text
        EXPECT_EQ(now.interior_rows(), 23);
        EXPECT_EQ(now.text_at(23, 1, 7), "line 38");
        EXPECT_EQ(now.text_at(24, 0, viewer_key_help.size()), viewer_key_help);
    });
    keys.press(code_key(key_code::f5)).then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(1, 1, 8), "window 1");
        EXPECT_EQ(now.at(8, 0).piece, frame_piece::top_left);
        EXPECT_EQ(now.text_at(9, 1, 7), "line 16");
        EXPECT_EQ(now.interior_rows(), 15);
    });
    keys.press(code_key(key_code::escape));
    view_text(s, keys, numbered_lines(40));
    EXPECT_EQ(keys.pending(), 0u);
    // Taking the viewer's window away shows that the contents of the window beneath it were kept.
    s.remove_window();
    EXPECT_EQ(s.text_at(9, 1, 8), "window 2");
}

TEST(ViewText, F6ShowsTheWindowsBelowInFrontInTurn) {
    screen s;
    make_windows_under_the_viewer(s);
    scripted_console keys;
    keys.press(code_key(key_code::f6)).then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(17, 1, 8), "window 3");
        EXPECT_EQ(now.text_at(9, 1, 7), "line 1 ");  // window 2 is still under the viewer
        // Only the order of display changes; the viewer's window stays the active one.
        EXPECT_EQ(now.active_number(), 4);
    });
    keys.press(code_key(key_code::f6)).then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(9, 1, 8), "window 2");
        EXPECT_EQ(now.text_at(17, 1, 7), "line 9 ");
    });
    keys.press(code_key(key_code::f6))
        .press(code_key(key_code::f6))
        .then_check([](const screen& now) {
            EXPECT_EQ(now.text_at(9, 1, 7), "line 1 ");  // after window 1, the viewer's own again
            EXPECT_EQ(now.text_at(17, 1, 7), "line 9 ");
        });
    // Any other key brings the viewer's window back in front first, then does its work.
    keys.press(code_key(key_code::f6))
        .press(code_key(key_code::down))
        .then_check([](const screen& now) { EXPECT_EQ(now.text_at(17, 1, 8), "line 10 "); });
    keys.press(code_key(key_code::escape));
    view_text(s, keys, numbered_lines(40));
    EXPECT_EQ(keys.pending(), 0u);
}

TEST(ViewText, ShiftF10ResizesWithTheArrowKeysUntilEnter) {
    screen s;
    make_windows_under_the_viewer(s);
    scripted_console keys;
    keys.press(code_key(key_code::shift_f10)).then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(24, 0, resize_key_help.size()), resize_key_help);
    });
    // The window has 17 rows, 8 to 24; five fewer leave 12, with the bottom frame at row 19.
    for (int i = 0; i < 5; ++i) keys.press(code_key(key_code::up));
    keys.press(code_key(key_code::left));
    keys.press(code_key(key_code::right)).press(code_key(key_code::right));  // past the edge
    keys.then_check([](const screen& now) {
        EXPECT_EQ(now.at(19, 0).piece, frame_piece::bottom_left);  // 12 rows from row 8
        EXPECT_EQ(now.at(8, 79).piece, frame_piece::top_right);    // 79, then 80 columns again
        EXPECT_EQ(now.at(20, 0).piece, frame_piece::vertical);     // window 3's frame again
        EXPECT_EQ(now.text_at(20, 1, 8), "        ");
        EXPECT_EQ(now.text_at(18, 1, 8), "line 10 ");
    });
    keys.press(code_key(key_code::enter)).then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(24, 0, viewer_key_help.size()), viewer_key_help);
    });
    keys.press(code_key(key_code::page_down)).then_check([](const screen& now) {
        EXPECT_EQ(now.text_at(9, 1, 7), "line 11");  // a page is the new height
    });
    keys.press(code_key(key_code::escape));
    view_text(s, keys, numbered_lines(40));
    EXPECT_EQ(keys.pending(), 0u);
}

// A window never goes under 3 by 3 nor off the screen.
TEST(ViewText, ResizingStopsAtTheLimits) {
    screen s;
    make_windows_under_the_viewer(s);
    scripted_console keys;
    keys.press(code_key(key_code::shift_f10));
    // More presses than the size allows: 14 bring 17 rows down to 3, and 77 bring 80 columns down
    // to 3.
    for (int i = 0; i < 20; ++i) keys.press(code_key(key_code::up));
    for (int i = 0; i < 90; ++i) keys.press(code_key(key_code::left));
    // One down gives height 4 at once, so the presses beyond the limit were not counted up. This
    // escape ends only the resizing and keeps the size; the next one leaves the viewer.
    keys.press(code_key(key_code::down)).press(code_key(key_code::escape));
    keys.press(code_key(key_code::escape));
    view_text(s, keys, numbered_lines(40));
    EXPECT_EQ(s.active_shape()->height, 4);
    EXPECT_EQ(s.active_shape()->width, 3);
}

}  // namespace
}  // namespace moravil::shell
