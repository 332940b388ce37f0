// The "y" command: loading a user tag file.
#include "shell/user_tag_file.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "shell_test_support.hpp"
#include "support/caught_stop.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/records.hpp"

namespace moravil::shell::testing {
namespace {

using moravil::testing::caught_stop;

class UserTagFileTest : public shell_test {};

TEST_F(UserTagFileTest, TheFirstLoadedMarkitRecordOfAWordWins) {
    // markit("x",["noun","x1"]), markit("x",["adj","x2"]), then the same pair for a word that
    // has a Tamil-script form, so that the screen can show it, and a words record.
    std::filesystem::copy_file(fixture_path("two_markit.dat"), file("mine.dat"));
    // then_check only queues a look at the screen at this point of the key script. Nothing is run
    // or checked until run_with_store plays the script.
    past_help().line("y").then_check([](const screen& s) {
        EXPECT_EQ(s.active_number(), 4);
        EXPECT_NE(top_line(s, tag_file_window).find("Enter your tagfile."), std::string::npos);
        EXPECT_EQ(shown_row(s, tag_file_window, 0),
                  "This option allows you to use a tagfile that you want the program");
        EXPECT_EQ(shown_row(s, tag_file_window, 2),
                  "look like markit(\"anaittiRkum\",[\"dat\",\"anaittu\",\"conj\"])");
        EXPECT_EQ(shown_row(s, tag_file_window, 4),
                  "this package with two workds anaittiRkum and ellaavaRRukkum. You can");
        EXPECT_EQ(shown_row(s, tag_file_window, 5), "update it if you want. Otherwise enter q.");
        // The instructions fill rows 0 to 5, so the file name is typed on row 6.
        EXPECT_EQ(s.cursor(), (cursor_position{6, 0}));
    });
    keys_.line("mine.dat").line("ngiingii").then_check([](const screen& s) {
        EXPECT_EQ(shown_row(s, roman_window, 3), "[[\"noun\",\"ngiingii\"]]");
        // Only the word is turned into script bytes; the tag "noun" stays in Latin letters in both
        // windows.
        EXPECT_EQ(shown_row(s, script_window, 3), "[[\"noun\",\"\xA3\x8F\xA3\x8F\"]]");
    });
    // Loading it again keeps the first record first.
    keys_.line("y").line("mine.dat").line("ngiingii").then_check([](const screen& s) {
        EXPECT_EQ(shown_row(s, roman_window, 3), "[[\"noun\",\"ngiingii\"]]");
    });
    run_with_store();
    // One record comes from the start-up lexicon, and each of the two loads adds the file's four.
    // Loading again adds duplicates rather than replacing what is there, so the count is 9.
    EXPECT_EQ(store_.size(record_kind::markit), 1u + 2 * 4);
    // The store now holds four records for "x", noun and adj from each load, and the earliest one
    // decides the tag.
    EXPECT_EQ(tag_sentence(store_.lex(), "x"), (tagged_sentence{{"noun", "x1"}}));
    EXPECT_TRUE(store_.lex().has_word("xyz"));
}

TEST_F(UserTagFileTest, QEscAndErrors) {
    // Both ways of leaving the file name prompt return to the command loop, so the script can give
    // "y" again. Neither adds a record to the one from the lexicon.
    past_help().line("y").line("q").line("y").press(code_key(key_code::escape));
    run_with_store();
    EXPECT_EQ(store_.size(record_kind::markit), 1u);
    // The null entry stands for a missing file, which stops with 7002. A markit record whose list
    // has a single entry stops with 1405.
    for (const char* content : {static_cast<const char*>(nullptr), "markit(\"x\", [\"a\"])\n"}) {
        std::filesystem::remove(file("bad.dat"));
        if (content) write_file(file("bad.dat"), content);
        // Each case starts with an empty script. No closing "q" is needed, because the program
        // stops while loading the file.
        keys_ = scripted_console{};
        past_help().line("y").line("bad.dat");
        EXPECT_EQ(caught_stop([&] { run_program(keys_); }).code, content ? 1405 : 7002);
    }
}

// The sample the window advises, problem.dat, is delivered with the data files: a name that is
// not in the current directory is read from there (here MORAVIL_DATA names the directory).
TEST_F(UserTagFileTest, ANameNotHereIsReadFromTheDataDirectories) {
    const auto data = file("data");
    std::filesystem::create_directory(data);
    write_file(data / "sample.dat", "markit(\"kai\",[\"noun\",\"kai\"])\n");
    std::optional<std::string> old_data;
    if (const char* v = std::getenv("MORAVIL_DATA")) old_data = v;
    ::setenv("MORAVIL_DATA", data.c_str(), 1);
    past_help().line("y").line("sample.dat").line("kai").then_check([](const screen& s) {
        EXPECT_EQ(shown_row(s, roman_window, 3), "[[\"noun\",\"kai\"]]");
    });
    run_with_store();
    // A name found nowhere still stops the program with the file error.
    keys_ = scripted_console{};
    past_help().line("y").line("nowhere.dat");
    const stop e = caught_stop([&] { run_program(keys_); });
    if (old_data)
        ::setenv("MORAVIL_DATA", old_data->c_str(), 1);
    else
        ::unsetenv("MORAVIL_DATA");
    EXPECT_EQ(e.code, 7002);
    EXPECT_EQ(e.file, "nowhere.dat");
}

}  // namespace
}  // namespace moravil::shell::testing
