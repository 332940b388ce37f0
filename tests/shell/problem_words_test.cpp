// The "n" command: problem words from a tagged file.
#include "shell/problem_words.hpp"

#include <gtest/gtest.h>

#include "shell_test_support.hpp"
#include "support/caught_stop.hpp"
#include "tagger/store/records.hpp"

namespace moravil::shell::testing {
namespace {

using moravil::testing::caught_stop;

std::string problem_row(const screen& s, int row) {
    return shown_row(s, problem_words_window, row);
}

class ProblemWordsTest : public shell_test {};

TEST_F(ProblemWordsTest, OnlyTwoElementNulAnalysesAreProblemWords) {
    write_file(file("in.tag"),
               "mytag([[\"nul\",\"x\",\"y\"],[\"noun\",\"nul\"],[\"nul\",\"kai\"]])\n"
               "mytag([])\n"
               "mytag([[\"nom\",\"maram\"],[\"nul\",\"vandta\"]])\n");
    past_help().line("n").then_check([](const screen& s) {
        EXPECT_NE(top_line(s, problem_words_window).find("Identifies problem words."),
                  std::string::npos);
        EXPECT_EQ(problem_row(s, 0),
                  "Enter the name of tagged file with the entry structure mytag([])");
        EXPECT_EQ(problem_row(s, 1), "If you are not sure about the nature of your tagged file,");
        EXPECT_EQ(s.text_at(9 + 2, 1, 14), "enter q now.  ");
    });
    keys_.line("in.tag").then_check([](const screen& s) {
        EXPECT_EQ(problem_row(s, 4), "Wait. Reading file: in.tag");
        EXPECT_EQ(problem_row(s, 5),
                  "Enter the name of output file where problem words should be written.");
    });
    keys_.line("out.nul").then_check([](const screen& s) {
        EXPECT_EQ(s.text_at(9 + 4, 41, 26), "No. of problem word(s) = 2");
        // The count was written into row 4, so the report starts two rows below it, over the
        // echo of the output name.
        EXPECT_EQ(problem_row(s, 6), "All the problem words are written in out.nul");
        EXPECT_EQ(problem_row(s, 7), "The number 2 includes all the redundant words.");
        EXPECT_EQ(s.text_at(9 + 7, 1 + 46, 1), " ");  // the final blank of that line
        EXPECT_EQ(problem_row(s, 8),
                  "Use the program plinden.exe to remove all the redundant words");
        EXPECT_EQ(problem_row(s, 9),
                  "from the file out.nul with the command: plinden out.nul > nulout.dat");
        EXPECT_EQ(problem_row(s, 10),
                  "You should do this at the prompt after quitting this program.");
        EXPECT_EQ(problem_row(s, 11), "Press any key to continue.");
        EXPECT_EQ(s.cursor(), (cursor_position{12, 0}));
    });
    keys_.press(char_key(' '));
    run_with_store();
    EXPECT_EQ(read_file(file("out.nul")), "kai\r\nvandta\r\n");
    EXPECT_EQ(store_.size(record_kind::mytag), 0u);
}

// The report is written from two rows below the running count, over what the window already
// shows; with a long tagged file name that is the echo and the output prompt, so the final
// blanks of two of its lines show as blanks written over that text.
TEST_F(ProblemWordsTest, TheFinalBlanksOfTheReportAreWritten) {
    const std::string tagged = std::string(246, 'd') + ".tag";
    write_file(file(tagged), "mytag([[\"nul\",\"kai\"]])\n");
    const std::string output_prompt =
        "Enter the name of output file where problem words should be written.";
    past_help().line("n").line(tagged).line("out.nul").then_check([&](const screen& s) {
        const std::string number_line = "The number 1 includes all the redundant words. ";
        EXPECT_EQ(problem_row(s, 7), number_line + std::string(78 - number_line.size(), 'd'));
        const std::string press_line = "Press any key to continue. ";
        EXPECT_EQ(problem_row(s, 11), press_line + output_prompt.substr(press_line.size()));
    });
    keys_.press(char_key(' '));
    run_with_store();
}

TEST_F(ProblemWordsTest, NoProblemWords) {
    write_file(file("in.tag"), "mytag([[\"nom\",\"maram\"]])\r\n");
    past_help().line("n").line("in.tag").line("out.nul").then_check([](const screen& s) {
        EXPECT_EQ(s.text_at(9 + 4, 41, 26).find("No. of"), std::string::npos);
        // Without a count the report starts below the echo of the output name; its last line
        // break scrolls the window by one row.
        EXPECT_EQ(problem_row(s, 8), "All the problem words are written in out.nul");
        EXPECT_EQ(problem_row(s, 9), "The number 0 includes all the redundant words.");
        EXPECT_EQ(problem_row(s, 13), "Press any key to continue.");
    });
    keys_.press(char_key(' '));
    run_with_store();
    ASSERT_TRUE(std::filesystem::exists(file("out.nul")));
    EXPECT_EQ(read_file(file("out.nul")), "");
}

TEST_F(ProblemWordsTest, AWordInThreeSentencesIsWrittenThreeTimes) {
    write_file(file("in.tag"),
               "mytag([[\"nul\",\"kai\"]])\nmytag([[\"nom\",\"maram\"],[\"nul\",\"kai\"]])\n"
               "mytag([[\"nul\",\"kai\"],[\"nul\",\"poo\"]])\n");
    past_help().line("n").line("in.tag").line("first.nul").press(char_key(' '));
    // A second command counts from zero again and sees only its own file's records.
    write_file(file("again.tag"), "mytag([[\"nul\",\"vaa\"]])\n");
    keys_.line("n").line("again.tag").line("second.nul").then_check([](const screen& s) {
        EXPECT_EQ(problem_row(s, 7), "The number 1 includes all the redundant words.");
    });
    keys_.press(char_key(' '));
    run_with_store();
    EXPECT_EQ(read_file(file("first.nul")), "kai\r\nkai\r\nkai\r\npoo\r\n");
    EXPECT_EQ(read_file(file("second.nul")), "vaa\r\n");
}

// With the guesser on, the guessed words are collected with the problem words, in their order,
// by their guessed stems, and the report says how many were guessed; without it the same file
// gives the problem words alone.
TEST_F(ProblemWordsTest, UnderTheGuesserTheGuessedWordsToo) {
    const std::string tagged =
        "mytag([[\"loc\",\"kaLampam\",\"guess\"],[\"nul\",\"kai\"],[\"nom\",\"maram\"],"
        "[\"nom\",\"srikoonal\",\"propn\",\"guess\"],[\"nom\",\"guess\"]])\n";
    write_file(file("in.tag"), tagged);
    past_help().line("n").line("in.tag").line("out.nul").then_check([](const screen& s) {
        EXPECT_EQ(s.text_at(9 + 4, 41, 26), "No. of problem word(s) = 3");
        EXPECT_EQ(problem_row(s, 6), "All the problem words are written in out.nul");
        EXPECT_EQ(problem_row(s, 7),
                  "Of the 3 words, 2 were guessed: their guessed stems are written.");
        EXPECT_EQ(problem_row(s, 8), "The number 3 includes all the redundant words.");
    });
    keys_.press(char_key(' ')).line("q");
    screen scr;
    start_up(store_, scr, keys_);
    command_loop(store_, scr, keys_, {.layers = {.extended = true, .guess = true}});
    EXPECT_EQ(keys_.pending(), 0u);
    EXPECT_EQ(read_file(file("out.nul")), "kaLampam\r\nkai\r\nsrikoonal\r\n");

    write_file(file("in.tag"), tagged);
    past_help().line("n").line("in.tag").line("plain.nul").then_check([](const screen& s) {
        EXPECT_EQ(problem_row(s, 7), "The number 1 includes all the redundant words.");
    });
    keys_.press(char_key(' '));
    run_with_store();
    EXPECT_EQ(read_file(file("plain.nul")), "kai\r\n");
}

TEST_F(ProblemWordsTest, QAndEsc) {
    write_file(file("in.tag"), "mytag([[\"nul\",\"kai\"]])\n");
    past_help().line("n").line("q");
    keys_.line("n").press(code_key(key_code::escape));
    keys_.line("n")
        .line("in.tag")
        .press(code_key(key_code::escape))
        .then_check([](const screen& s) { EXPECT_EQ(s.window_count(), 3u); });
    run_with_store();
    // The records of the abandoned run are not left for the next one.
    EXPECT_EQ(store_.size(record_kind::mytag), 0u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
}

// Nor a user tag file loaded with "y": its hand-made records would be lost.
TEST_F(ProblemWordsTest, TheOutputIsNeverTheTaggedFileNorTheLexiconNorATagFile) {
    const std::string tagged = "mytag([[\"nul\",\"kai\"]])\n";
    write_file(file("in.tag"), tagged);
    const std::string user_tags = "markit(\"kai\",[\"noun\",\"kai\"])\n";
    write_file(file("tags.dat"), user_tags);
    const auto lexicon = read_file(file("mywords.dat"));
    const struct {
        std::string output;
        std::string message;
    } cases[] = {
        {"in.tag", "The output file must not be the tagged file.  Press any key."},
        {"mywords.dat", "The output file must not be the lexicon mywords.dat.  Press any key."},
        {"./mywords.dat", "The output file must not be the lexicon mywords.dat.  Press any key."},
        {"./tags.dat", "The output file must not be the tag file tags.dat.  Press any key."},
    };
    for (const auto& c : cases) {
        keys_ = scripted_console{};
        past_help()
            .line("y")
            .line("tags.dat")
            .line("n")
            .line("in.tag")
            .line(c.output)
            .then_check([&](const screen& s) { EXPECT_EQ(problem_row(s, 7), c.message); });
        keys_.press(char_key(' '));
        run_with_store();
        EXPECT_EQ(read_file(file("in.tag")), tagged);
        EXPECT_EQ(read_file(file("mywords.dat")), lexicon);
        EXPECT_EQ(read_file(file("tags.dat")), user_tags);
    }
}

TEST_F(ProblemWordsTest, ABadOrMissingTaggedFileStopsTheProgram) {
    const struct {
        const char* content;
        int code;
        long line;
    } cases[] = {{nullptr, 7002, 0}, {"mytag([])\n\nmytag([])\n", 1407, 2}};
    for (const auto& c : cases) {
        std::filesystem::remove(file("in.tag"));
        if (c.content) write_file(file("in.tag"), c.content);
        keys_ = scripted_console{};
        past_help().line("n").line("in.tag");
        const stop e = caught_stop([&] { run_program(keys_); });
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.line, c.line);
    }
}

}  // namespace
}  // namespace moravil::shell::testing
