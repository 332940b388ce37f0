// Start-up, the main prompt and typed lines, and what every command leaves behind.
#include "shell/app.hpp"

#include <gtest/gtest.h>

#include "shell/viewer.hpp"
#include "shell_test_support.hpp"
#include "support/caught_stop.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil::shell::testing {
namespace {

using moravil::testing::caught_stop;

// The three prompt lines fill rows 1 to 3 of window 3, below an empty row 0; the typed line goes
// in row 4.
constexpr std::string_view prompt_1 =
    "Enter a Tamil word or sentence: Ex. vandta, colliviTTeen, paTittup paarungkaL";
constexpr std::string_view prompt_2 =
    "keeTTuk koNTirukkiRaarkaLaa, ndiingkaLaavatu colvataavatu etc.";
constexpr std::string_view prompt_3 =
    "Type h and <RETURN> to see help window and q <RETURN> to quit.";

// The analyses the tagger gives for a line, in the text form, with the fixture lexicon.
std::string tagged_text(std::string_view line) {
    // A store of its own, loaded from the fixture lexicon, keeps the expected text independent of
    // the store that the shell under test fills and changes.
    record_store store;
    load_knowledge(store, {fixture_path("mywords.dat").string(), {}});
    std::string out;
    write_analyses(out, tag_sentence(store.lex(), line).value());
    return out;
}

class StartUpTest : public shell_test {};

TEST_F(StartUpTest, HelpWindowThenTheThreeWindowsAndThePrompt) {
    // The script is written first and played by run(): a check runs when the console reaches its
    // place among the keys. This one stands before the key that past_help() adds, so it sees the
    // help window still open.
    keys_.then_check([](const screen& s) {
        EXPECT_EQ(s.active_number(), 4);
        EXPECT_NE(top_line(s, help_window).find("Help Menu"), std::string::npos);
        EXPECT_EQ(shown_row(s, help_window, 1), "   TAMIL PART-OF-SPEECH TAGGER.  (moravil.exe)");
        EXPECT_EQ(shown_row(s, help_window, 6), "  Press r <RETURN> to read readme.doc");
        EXPECT_EQ(shown_row(s, help_window, 14), "  Press q <RETURN> to quit.");
        EXPECT_EQ(shown_row(s, help_window, 16),
                  "You must have run GLYPH.COM to see output in Tamil script.");
        EXPECT_EQ(shown_row(s, help_window, 17), "Press any key to continue.");
        // This is a position on the whole screen, not in the window. The frame starts at row 4,
        // column 10, so the text starts at row 5, column 11; row 17 of the text is screen row 22,
        // and the 26 characters of the last line leave the cursor at column 37.
        EXPECT_EQ(s.screen_cursor(), (cursor_position{4 + 1 + 17, 11 + 26}));
        // The first cell is the frame's corner and the second the first cell inside it, so the two
        // colours are checked separately.
        EXPECT_EQ(s.at(4, 10).attr, 0x7C);
        EXPECT_EQ(s.at(5, 11).attr, 0x1B);
    });
    past_help().then_check([](const screen& s) {
        EXPECT_EQ(s.window_count(), 3u);
        EXPECT_EQ(s.active_number(), 3);
        EXPECT_NE(top_line(s, roman_window).find("TAMIL PART-OF-SPEECH TAGGER: ROMAN OUTPUT."),
                  std::string::npos);
        EXPECT_NE(top_line(s, script_window).find("TAMIL OUTPUT"), std::string::npos);
        // The legend starts after the corner and one more frame character, hence column 2 of the
        // top line.
        EXPECT_EQ(top_line(s, prompt_window).substr(2, 75), prompt_legend);
        for (const auto* w : {&roman_window, &script_window, &prompt_window}) {
            EXPECT_EQ(s.at(w->row, w->col).attr, 0x6A);
            EXPECT_EQ(s.at(w->row + 1, w->col + 1).attr, 0x1B);
            EXPECT_EQ(s.at(w->row + w->height - 1, w->col + w->width - 1).piece,
                      frame_piece::bottom_right);
        }
        EXPECT_EQ(shown_row(s, prompt_window, 0), "");
        EXPECT_EQ(shown_row(s, prompt_window, 1), prompt_1);
        EXPECT_EQ(shown_row(s, prompt_window, 2), prompt_2);
        EXPECT_EQ(shown_row(s, prompt_window, 3), prompt_3);
        // cursor() counts from the inside of the active window, unlike screen_cursor() above: row
        // 4, column 0 is the empty input row under the prompt.
        EXPECT_EQ(s.cursor(), (cursor_position{4, 0}));
        EXPECT_EQ(shown_row(s, roman_window, 1), "");
    });
    // Without a final q the command loop would go on asking for keys after the script had run out,
    // so each script played to its end closes with it.
    keys_.line("q");
    run();
}

TEST_F(StartUpTest, StoresTheRecordsAndWritesTheWaitingMessageFirst) {
    past_help();
    record_store store;
    screen scr;
    // start_up is called directly, without the command loop, so that the store and the screen can
    // be examined as it leaves them. The key that past_help() queued is what closes the help
    // window.
    start_up(store, scr, keys_);
    EXPECT_EQ(store.size(record_kind::fstop), 1u);
    EXPECT_EQ(*store.first(record_kind::fstop)->fields[0].symbol(), "nul");
    // The knowledge starts with one markit record of an empty word and an empty list, even though
    // no user file was given.
    EXPECT_EQ(*store.first(record_kind::markit), make_markit("", {}));
    EXPECT_EQ(store.size(record_kind::words), 4u);
    EXPECT_EQ(*store.first(record_kind::count)->fields[0].integer(), 0);
    EXPECT_EQ(*store.first(record_kind::counting)->fields[0].integer(), 0);
    EXPECT_EQ(scr.window_count(), 3u);
    // The message is on the bare screen, under the windows.
    while (scr.window_count() > 0) scr.remove_window();
    EXPECT_EQ(scr.text_at(0, 0, 39), "Wait. Reading dictionary: mywords.dat. ");
    // The cursor at the start of row 1 shows that the message ended its line, which is why the
    // warning about an empty lexicon in the next test appears on row 1.
    EXPECT_EQ(scr.cursor(), (cursor_position{1, 0}));
}

// Every word would be a problem word: the start-up says so and waits for a key first.
TEST_F(StartUpTest, ALexiconOfNoWordsIsToldBeforeTheHelp) {
    // The file is well formed and holds a record, only none of the words kind, so loading succeeds
    // and the warning is reached. A missing or malformed file stops the start-up instead.
    write_file(file("mywords.dat"), "mytag([[\"nom\",\"maram\"]])\n");
    record_store store;
    screen scr;
    // No window is open yet when the warning waits, so the text is read from the bare screen. Two
    // keys are needed in all: the first past_help() answers the warning, the second closes the
    // help window, and the check between them proves that order.
    keys_.then_check([](const screen& s) {
        EXPECT_EQ(s.window_count(), 0u);
        EXPECT_EQ(s.text_at(1, 0, 76),
                  "The lexicon mywords.dat holds no words records; every word will be a problem");
    });
    past_help().then_check(
        [](const screen& s) { EXPECT_EQ(s.active_number(), help_window.number); });
    past_help();
    start_up(store, scr, keys_);
    // Nothing left over means that both keys were asked for, so the warning really waited for a
    // key of its own.
    EXPECT_EQ(keys_.pending(), 0u);
}

TEST_F(StartUpTest, ABadOrMissingLexiconStopsBeforeAnyWindow) {
    // The codes tell the two faults apart: 7002 for a file that is not there, 1407 for one that
    // cannot be read as records, here because of an empty line between records or a blank before
    // the first.
    const struct {
        const char* content;  // nullptr: no file
        int code;
    } cases[] = {{nullptr, 7002},
                 {"words(\"a\",\"noun\",\"\",[])\n\nwords(\"b\",\"noun\",\"\",[])\n", 1407},
                 {" words(\"a\",\"noun\",\"\",[])\n", 1407}};
    for (const auto& c : cases) {
        // The file is removed first so that the nullptr row finds none, whatever the fixture or an
        // earlier row left there.
        std::filesystem::remove(file("mywords.dat"));
        if (c.content) write_file(file("mywords.dat"), c.content);
        record_store store;
        screen scr;
        // This console holds no keys: the start-up has to stop before it asks for one.
        scripted_console keys;
        EXPECT_EQ(caught_stop([&] { start_up(store, scr, keys); }).code, c.code);
        EXPECT_EQ(scr.window_count(), 0u);
        EXPECT_EQ(scr.text_at(0, 0, 38), "Wait. Reading dictionary: mywords.dat.");
    }
}

// The layers beyond the rules that a run asks are named in window 1's frame, right of its
// title: the title and every other row stay as they are, and a full-screen window that covered
// the note gives it back.
TEST_F(StartUpTest, WindowOneNamesTheLayersThatAreOn) {
    // The two flags are --extended and --guess in that order, and with both set only --guess is
    // named in the frame.
    const struct {
        tagging_layers layers;
        std::string note;
    } cases[] = {
        {{}, ""},
        {{true, false}, " --extended "},
        {{true, true}, " --guess "},
    };
    // The t command below opens this file, and a missing one would stop the run with code 7002
    // before the second check.
    write_file(file("tagtable.tam"), "k\n");
    std::string plain_rows;  // rows 1 to 24 with the rules alone
    for (const auto& c : cases) {
        const auto check = [&](const screen& s) {
            // The title starts at column 19 whatever the note. What follows it is a run of dashes,
            // the note, one dash and the corner: " --guess " has 9 characters, so the last 11 of
            // the row are the note and "-+", and everything before them must be dashes.
            const auto top = top_line(s, roman_window);
            EXPECT_EQ(top.substr(19, roman_window.title.size()), roman_window.title);
            const auto frame_end = top.substr(19 + roman_window.title.size());
            EXPECT_EQ(frame_end,
                      std::string(frame_end.size() - 2 - c.note.size(), '-') + c.note + "-+");
            std::string rows;
            for (int r = 1; r < screen_rows; ++r) rows += s.text_at(r, 0, screen_cols);
            // The first check of the first row, the rules alone, fills this, and all later checks
            // are compared with it. The row without layers must therefore stay first in the table.
            if (plain_rows.empty()) plain_rows = rows;
            EXPECT_EQ(rows, plain_rows);
        };
        keys_ = scripted_console{};
        past_help().then_check(check);
        // The window that t opens covers window 1, so the second check, after Esc, shows that the
        // note is restored with the rest of the frame.
        keys_.line("t").press(code_key(key_code::escape)).then_check(check).line("q");
        run_program(keys_, {c.layers});
        // The q stands after both checks in the script, so a run that used every key has passed
        // them both.
        EXPECT_EQ(keys_.pending(), 0u) << c.note;
    }
}

class TypedLineTest : public shell_test {};

TEST_F(TypedLineTest, LineAndAnalysesInWindows1And2) {
    // Windows 1 and 2 share one layout: row 0 empty, the line in row 1, row 2 empty, the analyses
    // from row 3. In window 2 the words are in the bytes of the script font, while tags such as
    // nul and the punctuation of the lists stay in ASCII.
    past_help().line("vandta").then_check([](const screen& s) {
        EXPECT_EQ(shown_row(s, roman_window, 0), "");
        EXPECT_EQ(shown_row(s, roman_window, 1), "vandta");
        EXPECT_EQ(shown_row(s, roman_window, 2), "");
        EXPECT_EQ(shown_row(s, roman_window, 3), tagged_text("vandta"));
        EXPECT_EQ(shown_row(s, script_window, 1), "\x9F\xBE\x9A");
        EXPECT_EQ(shown_row(s, script_window, 3), "[[\"nul\",\"\x9F\xBE\x9A\"]]");
    });
    keys_.line("maram avan").then_check([](const screen& s) {
        EXPECT_EQ(shown_row(s, roman_window, 1), "maram avan");
        EXPECT_EQ(shown_row(s, roman_window, 3), tagged_text("maram avan"));
        EXPECT_EQ(shown_row(s, script_window, 1), "\xA5\x9D\xAD \x80\x9F\xC5\xC6");
        // The previous line is gone completely.
        EXPECT_EQ(shown_row(s, script_window, 3).find("\x9F\xBE\x9A"), std::string::npos);
    });
    keys_.line("q");
    run();
}

TEST_F(TypedLineTest, EmptyLineAndTheComma) {
    // An empty line is not skipped: it is tagged as a sentence of no words, and the result is the
    // empty list.
    past_help().line("").then_check([](const screen& s) {
        for (const auto* w : {&roman_window, &script_window}) {
            EXPECT_EQ(shown_row(s, *w, 1), "");
            EXPECT_EQ(shown_row(s, *w, 2), "");
            EXPECT_EQ(shown_row(s, *w, 3), "[]");
        }
    });
    // The comma has no analysis of its own and keeps its place as an empty list between those of
    // the two words.
    keys_.line("maram , avan").then_check([](const screen& s) {
        EXPECT_NE(shown_row(s, roman_window, 3).find(",[],"), std::string::npos)
            << shown_row(s, roman_window, 3);
        EXPECT_NE(shown_row(s, script_window, 3).find(",[],"), std::string::npos);
        EXPECT_EQ(shown_row(s, roman_window, 3), tagged_text("maram , avan"));
    });
    keys_.line("q");
    run();
}

TEST_F(TypedLineTest, OnlyTheExactLowercaseLetterIsACommand) {
    past_help().line("Q").then_check([](const screen& s) {
        EXPECT_EQ(s.window_count(), 3u);
        EXPECT_EQ(shown_row(s, roman_window, 1), "Q");
        EXPECT_EQ(shown_row(s, roman_window, 3), tagged_text("Q"));
        EXPECT_EQ(shown_row(s, script_window, 1), "Q");
    });
    keys_.line(" q").then_check([](const screen& s) {
        EXPECT_EQ(shown_row(s, roman_window, 1), " q");
        EXPECT_EQ(shown_row(s, roman_window, 3), tagged_text(" q"));
    });
    // "q " is no command either; the driver refuses a line that ends in a blank.
    keys_.line("q ").then_check([](const screen& s) {
        EXPECT_EQ(s.window_count(), 3u);
        // shown_row drops trailing blanks, so the typed blank is out of its sight. The raw cells
        // are read instead: screen row 2, column 1 is the start of row 1 inside window 1.
        EXPECT_EQ(s.text_at(2, 1, 3), "q  ");
        EXPECT_EQ(shown_row(s, roman_window, 3), "Cannot be shown: ends in a blank.");
    });
    keys_.line("q");
    run();
}

TEST_F(TypedLineTest, ALineThatCannotBeShownGivesAReason) {
    // The good line comes first so that both windows have content. The refused one must then
    // replace it in window 1 and leave window 2 empty, not showing the earlier script.
    past_help().line("vandta").line("vandta ").then_check([](const screen& s) {
        EXPECT_EQ(shown_row(s, roman_window, 1), "vandta");
        EXPECT_EQ(shown_row(s, roman_window, 3), "Cannot be shown: ends in a blank.");
        for (int r = 0; r < 6; ++r) EXPECT_EQ(shown_row(s, script_window, r), "") << r;
    });
    // This line is refused for a letter rather than for its ending, and the reason has to quote
    // that letter.
    keys_.line("bad").then_check([](const screen& s) {
        EXPECT_EQ(shown_row(s, roman_window, 1), "bad");
        EXPECT_NE(shown_row(s, roman_window, 3).find("'b'"), std::string::npos)
            << shown_row(s, roman_window, 3);
    });
    keys_.line("q");
    run();
}

// A long sentence scrolls its line out of window 1; PgUp at the prompt brings it back, PgDn
// returns to the end, and typing goes on at the prompt meanwhile.
TEST_F(TypedLineTest, PgUpAndPgDnScrollTheOutputWindowsBack) {
    // One avan and 29 times maram make 178 characters, more than two rows before the analyses are
    // added. Only the first row of the sentence can start with avan, which makes it easy to
    // recognise.
    std::string sentence = "avan";
    for (int i = 1; i < 30; ++i) sentence += " maram";
    const auto starts_the_sentence = [](const std::string& row) { return row.starts_with("avan"); };
    past_help().line(sentence).then_check([&](const screen& s) {
        EXPECT_FALSE(starts_the_sentence(shown_row(s, roman_window, 1)));  // scrolled away
        EXPECT_EQ(s.active_number(), 3);
    });
    const auto& page_up = code_key(key_code::page_up);
    // Row 0 of the output is empty and the sentence starts in row 1, so finding it there means
    // that window 1 is back at its very first row. Window 2 is scrolled by the same keys.
    keys_.press(page_up).press(page_up).press(page_up).then_check([&](const screen& s) {
        EXPECT_TRUE(starts_the_sentence(shown_row(s, roman_window, 1)))
            << shown_row(s, roman_window, 1);
        EXPECT_GT(s.rows_back(2), 0);
        EXPECT_EQ(s.cursor(), (cursor_position{4, 0}));  // still at the prompt
    });
    keys_.press(code_key(key_code::page_down)).press(code_key(key_code::page_down));
    keys_.press(code_key(key_code::page_down)).then_check([](const screen& s) {
        EXPECT_EQ(s.rows_back(1), 0);
        EXPECT_EQ(s.rows_back(2), 0);
    });
    keys_.line("q");
    run();
}

// "ku" is one byte of the script font that a terminal shows in two columns: window 2 ends its
// rows where a terminal's columns end, so that nothing of a long line is cut off at the frame
// (the closing "]] of the analyses included).
TEST_F(TypedLineTest, WideSyllablesOfALongLineAreAllShownInWindow2) {
    // 45 syllables need 90 columns but only 45 bytes, so a wrap that counted bytes would put them
    // all on one row of 78. By columns at most 39 fit, and after the 9 characters of [["nul"," at
    // most 34.
    std::string word;
    for (int i = 0; i < 45; ++i) word += "ku";
    record_store store;
    load_knowledge(store, {fixture_path("mywords.dat").string(), {}});
    const auto script = render_script(store.lex(), word).value();
    // The expected text rests on one byte for each syllable; if that fails, the comparisons below
    // mean nothing, so the test ends here.
    ASSERT_EQ(script.size(), 45u);
    past_help().line(word).then_check([&](const screen& s) {
        std::string shown;
        for (int r = 0; r < script_window.height - 2; ++r) {
            const auto row = shown_row(s, script_window, r);
            // Only as many cells are used as fit in 78 columns; if that is the whole row, a
            // terminal cuts nothing off.
            EXPECT_EQ(cells_to_unicode(row, 78).cells_used, row.size()) << "row " << r;
            shown += row;
        }
        // Rows joined without a separator must give the line followed directly by its analyses.
        // Empty rows add nothing, and a column left over because a wide syllable did not fit is a
        // trailing blank that shown_row drops.
        EXPECT_EQ(shown, script + "[[\"nul\",\"" + script + "\"]]");
    });
    keys_.line("q");
    run();
}

TEST_F(TypedLineTest, EscDiscardsTheTypedLine) {
    // type() adds the letters without the Return that line() adds, so Esc arrives while the line
    // is still being edited. Nothing reaches window 1, and the input row is empty again.
    past_help().type("maram").press(code_key(key_code::escape)).then_check([](const screen& s) {
        EXPECT_EQ(shown_row(s, roman_window, 1), "");
        EXPECT_EQ(shown_row(s, prompt_window, 4), "");
        EXPECT_EQ(s.cursor(), (cursor_position{4, 0}));
    });
    keys_.line("q");
    run();
}

// One command with everything it asks for: lines are sent with Return, then extra as single keys,
// such as the one that closes a window or answers a message. Both must be complete, or the q that
// ends the test is taken as a reply.
struct command_case {
    const char* name;
    std::vector<std::string> lines;  // the command and its replies
    std::vector<key> extra;          // keys after the lines
};

// A case is named by its name alone, in test names and in the test lists (never by its bytes).
void PrintTo(const command_case& c, std::ostream* out) { *out << c.name; }

class CommandScreenTest : public shell_test, public ::testing::WithParamInterface<command_case> {};

// After every command the screen is exactly as it was at the main prompt before it: the
// permanent windows unchanged and the prompt written again into a cleared window 3.
TEST_P(CommandScreenTest, LeavesTheScreenAsItWas) {
    const auto& c = GetParam();
    // The scratch directory is one entry of the temporary directory, so that the test's end
    // removes all of it.
    EXPECT_EQ(dir_.parent_path(), std::filesystem::temp_directory_path());
    // Every file that a row of the table reads is written for all rows, since a missing one
    // changes the course of a command or stops the run. absent.txt is left out on purpose for
    // FMissingFile.
    write_file(file("tag.dat"), "nom\tnominative\n");
    write_file(file("readme.doc"), "read me\n");
    write_file(file("tagtable.tam"), "k \x97\n");
    write_file(file("examples.dat"), "example\n");
    write_file(file("in.txt"), "maram\n");
    write_file(file("in.tag"), "mytag([[\"nul\",\"kai\"]])\n");
    write_file(file("user.dat"), "markit(\"kai\",[\"noun\",\"kai\"])\n");
    // Copies of the whole screen, taken by the two checks while the run goes on and compared once
    // it is over.
    screen before, after;
    // A line is tagged first so that windows 1 and 2 are not empty; otherwise a command that wiped
    // them would go unnoticed.
    past_help().line("maram kai").then_check([&](const screen& s) { before = s; });
    for (const auto& l : c.lines) keys_.line(l);
    for (const auto& k : c.extra) keys_.press(k);
    // The copy is taken before the q, which removes the windows and clears the screen.
    keys_.then_check([&](const screen& s) { after = s; }).line("q");
    run();
    int differences = 0;
    // Characters and colours are compared cell by cell. The counter rises only for cells that
    // differ, and only the first three are reported, so a wholly wrong screen does not give a
    // message for each cell.
    for (int r = 0; r < screen_rows; ++r)
        for (int col = 0; col < screen_cols; ++col)
            if (!(before.at(r, col) == after.at(r, col)) && differences++ < 3)
                ADD_FAILURE() << "cell " << r << "," << col << " differs";
    EXPECT_EQ(after.active_number(), 3);
    EXPECT_EQ(after.window_count(), 3u);
    EXPECT_EQ(shown_row(after, roman_window, 1), "maram kai");
}

// The rows cover leaving a file prompt by q or Esc, a missing file and a complete run. f and n
// with a file take an input and an output name and then wait for a key, while y takes one name and
// needs no closing key.
INSTANTIATE_TEST_SUITE_P(
    EveryCommand, CommandScreenTest,
    ::testing::Values(command_case{"H", {"h"}, {char_key(' ')}},
                      command_case{"A", {"a"}, {code_key(key_code::escape)}},
                      command_case{"R", {"r"}, {code_key(key_code::f10)}},
                      command_case{"T", {"t"}, {code_key(key_code::escape)}},
                      command_case{"E", {"e"}, {code_key(key_code::escape)}},
                      command_case{"FThenQ", {"f", "q"}, {}},
                      command_case{"FThenEsc", {"f"}, {code_key(key_code::escape)}},
                      command_case{"FMissingFile", {"f", "absent.txt"}, {char_key(' ')}},
                      command_case{"FWithAFile", {"f", "in.txt", "out.tag"}, {char_key(' ')}},
                      command_case{"NThenQ", {"n", "q"}, {}},
                      command_case{"NWithAFile", {"n", "in.tag", "out.nul"}, {char_key(' ')}},
                      command_case{"YThenQ", {"y", "q"}, {}},
                      command_case{"YWithAFile", {"y", "user.dat"}, {}}),
    [](const ::testing::TestParamInfo<command_case>& info) {
        // GoogleTest accepts only letters, digits and underscores here and needs each name to be
        // unique, which is why the names are written like FThenQ.
        return std::string(info.param.name);
    });

struct information_case {
    const char* letter;
    const window_layout* layout;
    const char* file_name;
    bool leaves_window_1;  // the 17-row windows at row 8 leave window 1 visible
};

// Both tests below go through this table, so a new information command needs only a row here to be
// checked for its window, its file and what happens when the file is missing.
const information_case information_cases[] = {
    {"a", &tags_window, "tag.dat", true},
    {"r", &readme_window, "readme.doc", true},
    {"t", &transliteration_window, "tagtable.tam", false},
    {"e", &examples_window, "examples.dat", false},
};

class InformationScreenTest : public shell_test {};

TEST_F(InformationScreenTest, EachFileInItsOwnWindowWithTheKeyHelp) {
    for (const auto& c : information_cases) {
        const window_layout& w = *c.layout;
        // The file's name is part of its text, so a command that opened another command's file
        // would fail. The line ends in a carriage return and a newline, and neither may show up in
        // the row.
        const std::string first_line = std::string("first line of ") + c.file_name;
        write_file(file(c.file_name), first_line + "\r\nsecond line\n");
        // Each row is a run of its own, from start-up to q, and so begins with an empty script.
        keys_ = scripted_console{};
        past_help().line(c.letter).then_check([&](const screen& s) {
            EXPECT_EQ(s.active_number(), w.number) << c.letter;
            EXPECT_NE(top_line(s, w).find(w.title), std::string::npos) << c.letter;
            EXPECT_EQ(s.at(w.row, w.col).piece, frame_piece::top_left) << c.letter;
            EXPECT_EQ(s.at(w.row, w.col).attr, 0x7C) << c.letter;
            EXPECT_EQ(s.at(w.row + 1, w.col + 1).attr, 0x1B) << c.letter;
            EXPECT_EQ(shown_row(s, w, 0), first_line) << c.letter;
            EXPECT_EQ(shown_row(s, w, 1), "second line") << c.letter;
            // The key help stands on the bottom row of the screen, outside the viewer's window.
            EXPECT_EQ(s.text_at(screen_rows - 1, 0, int(viewer_key_help.size())), viewer_key_help)
                << c.letter;
            // Whether the title of window 1 can still be read must agree with the table: true for
            // a and r, false for t and e.
            EXPECT_EQ(top_line(s, roman_window).find("ROMAN OUTPUT") != std::string::npos,
                      c.leaves_window_1)
                << c.letter;
        });
        keys_.press(code_key(key_code::escape)).line("q");
        run();
    }
}

TEST_F(InformationScreenTest, AMissingFileStopsWithItsWindowOnTheScreen) {
    for (const auto& c : information_cases) {
        keys_ = scripted_console{};
        // No key follows the command and none of the files is written in this test, so the stop
        // has to come from opening the file.
        past_help().line(c.letter);
        // The store and the screen belong to the test and are declared outside the lambda, so the
        // screen can still be examined after the stop has left the command loop.
        record_store store;
        screen scr;
        const stop e = caught_stop([&] {
            start_up(store, scr, keys_);
            command_loop(store, scr, keys_);
        });
        EXPECT_EQ(e.code, 7002) << c.letter;
        EXPECT_EQ(e.file, c.file_name);
        // The window is opened before its file is read: at the stop it is already active and has
        // its title.
        EXPECT_EQ(scr.active_number(), c.layout->number) << c.letter;
        EXPECT_NE(top_line(scr, *c.layout).find(c.layout->title), std::string::npos) << c.letter;
    }
}

TEST_F(TypedLineTest, QuitRemovesTheWindowsAndClearsTheScreen) {
    past_help().line("maram").line("q");
    record_store store;
    screen scr;
    start_up(store, scr, keys_);
    command_loop(store, scr, keys_);
    EXPECT_EQ(scr.window_count(), 0u);
    // Removing the windows alone would bring back the waiting message that start-up wrote under
    // them, so the blank rows show that the screen itself was cleared as well.
    for (int r = 0; r < screen_rows; ++r) EXPECT_EQ(scr.text_at(r, 0, 80), std::string(80, ' '));
}

}  // namespace
}  // namespace moravil::shell::testing
