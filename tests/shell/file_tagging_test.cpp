// The "f" command: tagging a whole file into mytag records.
#include "shell/file_tagging.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <sstream>

#include "shell/stopwatch.hpp"
#include "shell_test_support.hpp"
#include "support/caught_stop.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil::shell::testing {
namespace {

using moravil::testing::caught_stop;

// Window 3's interior rows as screen rows.
std::string prompt_row(const screen& s, int row) { return shown_row(s, prompt_window, row); }

// The mytag line the tagger gives for a sentence, with the fixture lexicon.
std::string expected_record(const lexicon& lex, std::string_view line) {
    // The record is built with the tagger itself, so comparing with it shows which lines were
    // written and how they are framed, not whether an analysis is right. PromptsAndMessages
    // compares the same output with a literal as well. The line must be one the tagger can
    // analyse.
    std::string out = "mytag(";
    write_analyses(out, tag_sentence(lex, line).value());
    return out + ")\r\n";
}

// Splits at the newline, which is dropped, while a CR before it would stay in the line. A newline
// at the very end adds no empty line, so 178 ended lines give 178 entries.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

class FileTaggingTest : public shell_test {
  protected:
    // Reads the first field of the first count record, which must exist and hold an integer. The
    // number is of reads, not of sentences: 178 tagged lines give 179, and a run stopped at its
    // third line gives 3.
    std::int16_t count() const { return *store_.first(record_kind::count)->fields[0].integer(); }
};

TEST_F(FileTaggingTest, PromptsAndMessages) {
    write_file(file("in.txt"), "maram\n");
    // The script is only queued here; it plays when run_with_store() starts the program. Each
    // then_check looks at the screen as it stands at that point of the script, before the keys
    // queued after it are typed.
    past_help().line("f").then_check([](const screen& s) {
        EXPECT_EQ(s.active_number(), 4);
        EXPECT_NE(top_line(s, file_tagging_window).find("Processing from files."),
                  std::string::npos);
        EXPECT_EQ(shown_row(s, file_tagging_window, 0),
                  "This option allows you to process words from any ascii file. Make sure");
        EXPECT_EQ(shown_row(s, file_tagging_window, 2), "");
        EXPECT_EQ(shown_row(s, file_tagging_window, 3),
                  "To test a sample file, enter nerilam.doc for input and nerilam.tag for output.");
        EXPECT_EQ(shown_row(s, file_tagging_window, 5),
                  "them in a 386 with 4MB RAM and 25MHZ computer");
        EXPECT_EQ(shown_row(s, file_tagging_window, 7),
                  "Enter the name of your input file now. q will return to main window.");
        EXPECT_EQ(s.cursor(), (cursor_position{8, 0}));
        // Window 1 stays visible above the 17-row window.
        EXPECT_NE(top_line(s, roman_window).find("ROMAN OUTPUT"), std::string::npos);
    });
    keys_.line("in.txt").then_check([](const screen& s) {
        EXPECT_EQ(shown_row(s, file_tagging_window, 9),
                  "Enter the name of output file to store words with tags.");
    });
    keys_.line("out.tag").then_check([](const screen& s) {
        EXPECT_EQ(s.active_number(), 3);
        EXPECT_EQ(prompt_row(s, 0), "");
        EXPECT_EQ(prompt_row(s, 4), "Number of sentences processed --> 1");
        // Holds as long as the run takes under a second, since the display leaves out the
        // hundredths.
        EXPECT_EQ(prompt_row(s, 5), "Time --> 0 hour(s) 0 minute(s) 0 second(s)");
        EXPECT_EQ(prompt_row(s, 6), "done. Press any key to continue.");
    });
    keys_.press(char_key(' '));
    run_with_store();
    EXPECT_EQ(read_file(file("out.tag")), expected_record(store_.lex(), "maram"));
    EXPECT_EQ(read_file(file("out.tag")), "mytag([[\"nom\",\"maram\"]])\r\n");
}

TEST_F(FileTaggingTest, AnEmptyFile) {
    write_file(file("empty.txt"), "");
    past_help().line("f").line("empty.txt").line("out.tag").then_check([](const screen& s) {
        // With no sentence processed, neither the count nor the time is drawn; only the closing
        // message appears.
        EXPECT_EQ(prompt_row(s, 4), "");
        EXPECT_EQ(prompt_row(s, 5), "");
        EXPECT_EQ(prompt_row(s, 6), "done. Press any key to continue.");
    });
    keys_.press(char_key(' '));
    run_with_store();
    ASSERT_TRUE(std::filesystem::exists(file("out.tag")));
    EXPECT_EQ(read_file(file("out.tag")), "");
    EXPECT_EQ(count(), 1);  // the read that met the end of the file counts too
}

TEST_F(FileTaggingTest, AFileOf178Sentences) {
    std::filesystem::copy_file(fixture_path("sentences_178.txt"), file("nerilam.doc"));
    past_help().line("f").line("nerilam.doc").line("nerilam.tag").then_check([](const screen& s) {
        EXPECT_EQ(prompt_row(s, 4), "Number of sentences processed --> 178");
        EXPECT_EQ(prompt_row(s, 6), "done. Press any key to continue.");
    });
    keys_.press(char_key(' '));
    run_with_store();
    const auto output = read_file(file("nerilam.tag"));
    const auto input = lines_of(read_file(file("nerilam.doc")));
    ASSERT_EQ(input.size(), 178u);
    std::string expected;
    for (const auto& line : input) expected += expected_record(store_.lex(), line);
    EXPECT_EQ(output, expected);
    EXPECT_NE(output.find("\r\nmytag([])\r\n"), std::string::npos);  // the empty line
    EXPECT_EQ(count(), 179);
}

TEST_F(FileTaggingTest, ALineEndingInABlankEndsTheRunThere) {
    write_file(file("in.txt"), "maram\r\navan\r\nnalla \r\nmaram\r\n");
    past_help().line("f").line("in.txt").line("out.tag").then_check([](const screen& s) {
        EXPECT_EQ(prompt_row(s, 4), "Number of sentences processed --> 2");
        EXPECT_EQ(prompt_row(s, 6),
                  "Line 3 cannot be tagged; later lines were not processed. Press any key.");
    });
    keys_.press(char_key(' '));
    run_with_store();
    EXPECT_EQ(read_file(file("out.tag")),
              "mytag([[\"nom\",\"maram\"]])\r\nmytag([[\"pron\",\"avan\"]])\r\n");
    // Two tagged lines and the refused one; the end of the file is not reached, so no further read
    // is counted.
    EXPECT_EQ(count(), 3);
}

TEST_F(FileTaggingTest, AMissingInputFile) {
    past_help().line("f").line("absent.txt").then_check([](const screen& s) {
        // The name is checked as soon as it is entered: window 4 has closed again, and the message
        // stands in window 3 right under the command, with no output name asked for.
        EXPECT_EQ(s.window_count(), 3u);
        EXPECT_EQ(s.active_number(), 3);
        EXPECT_EQ(prompt_row(s, 4), "f");
        EXPECT_EQ(prompt_row(s, 5), "Your file doesn't exist.  Press any key.");
    });
    keys_.press(char_key(' '));
    run_with_store();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);  // mywords.dat
}

TEST_F(FileTaggingTest, QOnlyAtTheFirstPromptAndEscAbandons) {
    write_file(file("in.txt"), "maram\n");
    // Neither q nor Esc needs a further key: the f that follows each is already read as a command.
    past_help().line("f").line("q");                                   // nothing done
    keys_.line("f").line("in.txt").press(code_key(key_code::escape));  // abandoned
    keys_.line("f").line("in.txt").line("q").press(char_key(' '));     // "q" is an output name
    run_with_store();
    EXPECT_EQ(read_file(file("q")), "mytag([[\"nom\",\"maram\"]])\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 3);
}

TEST_F(FileTaggingTest, EachRunCountsItsOwnSentences) {
    write_file(file("three.txt"), "maram\navan\nnalla\n");
    write_file(file("one.txt"), "maram\n");
    past_help().line("f").line("three.txt").line("a.tag").press(char_key(' '));
    keys_.line("f").line("one.txt").line("b.tag").then_check([](const screen& s) {
        // One, not four: the three sentences of the first run are not carried over.
        EXPECT_EQ(prompt_row(s, 4), "Number of sentences processed --> 1");
    });
    keys_.press(char_key(' '));
    run_with_store();
}

// A line of Unicode text in Tamil script is tagged as its transliteration; the lines in the
// transliteration beside it are read as they stand.
TEST_F(FileTaggingTest, LinesInTamilScriptAreTaggedAsTheirTransliteration) {
    write_file(file("in.txt"), "மரம்\r\nmaram\r\nஅவன் மரம்\r\n");
    past_help().line("f").line("in.txt").line("out.tag").then_check(
        [](const screen& s) { EXPECT_EQ(prompt_row(s, 6), "done. Press any key to continue."); });
    keys_.press(char_key(' '));
    run_with_store();
    EXPECT_EQ(read_file(file("out.tag")), expected_record(store_.lex(), "maram") +
                                              expected_record(store_.lex(), "maram") +
                                              expected_record(store_.lex(), "avan maram"));
}

// Nor a user tag file loaded with "y" (one of two): its hand-made records would be lost.
TEST_F(FileTaggingTest, TheOutputIsNeverTheInputNorTheLexiconNorATagFile) {
    write_file(file("in.txt"), "maram\n");
    const std::string user_tags = "markit(\"kai\",[\"noun\",\"kai\"])\n";
    write_file(file("first.dat"), user_tags);
    write_file(file("second.dat"), user_tags);
    const auto lexicon = read_file(file("mywords.dat"));
    const struct {
        std::string output;
        std::string message;
    } cases[] = {
        {"./in.txt", "The output file must not be the input file.  Press any key."},
        {"mywords.dat", "The output file must not be the lexicon mywords.dat.  Press any key."},
        {"second.dat", "The output file must not be the tag file second.dat.  Press any key."},
    };
    for (const auto& c : cases) {
        keys_ = scripted_console{};
        past_help().line("y").line("first.dat").line("y").line("second.dat");
        keys_.line("f").line("in.txt").line(c.output).then_check([&](const screen& s) {
            EXPECT_EQ(s.active_number(), 3);
            EXPECT_EQ(prompt_row(s, 5), c.message);
        });
        keys_.press(char_key(' '));
        run_with_store();
        EXPECT_EQ(read_file(file("in.txt")), "maram\n");
        EXPECT_EQ(read_file(file("mywords.dat")), lexicon);
        EXPECT_EQ(read_file(file("second.dat")), user_tags);
    }
}

// The files of the scratch directory other than those named.
std::vector<std::string> other_files(const std::filesystem::path& dir,
                                     const std::vector<std::string>& named) {
    std::vector<std::string> out;
    // The iterator does not enter subfolders and gives names in no fixed order, so the result
    // suits a comparison with an empty list, not with a list of several names.
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const auto name = e.path().filename().string();
        if (std::find(named.begin(), named.end(), name) == named.end()) out.push_back(name);
    }
    return out;
}

// A console that does something once the job has shown some progress: ends the program with
// a signal, or stands for a writer still at work.
class console_at_progress : public scripted_console {
  public:
    explicit console_at_progress(std::function<void()> then) : then_(std::move(then)) {}
    void show(const screen& s) override {
        if (++shows_ == 20) then_();
        scripted_console::show(s);
    }

  private:
    std::function<void()> then_;
    int shows_ = 0;
};

// Ends the program with the signal.
console_at_progress ended_by(int signal_number) {
    return console_at_progress([signal_number] { std::raise(signal_number); });
}

// Says so on the pipe, then waits for good.
console_at_progress held_at_work(int ready) {
    return console_at_progress([ready] {
        [[maybe_unused]] const auto written = ::write(ready, "!", 1);
        for (;;) ::pause();
    });
}

// An earlier output survives whatever ends a run before its new output is complete: a full
// disk (a cap on the size of files the program may write, as a nearly full file system gives)
// or a signal; and no part of the new output is left beside it.
TEST_F(FileTaggingTest, AFailedRunKeepsTheOldOutputWhole) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "maram paTi avan\n";
    write_file(file("in.txt"), text);
    const std::string old_output = "mytag([[\"nom\",\"old\"]])\r\n";
    write_file(file("out.tag"), old_output);
    const std::vector<std::string> kept = {"in.txt", "out.tag", "mywords.dat"};

    {
        SCOPED_TRACE("full disk");
        keys_ = scripted_console{};
        past_help().line("f").line("in.txt").line("out.tag");
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old_limit{};
        ::getrlimit(RLIMIT_FSIZE, &old_limit);
        const rlimit small{4096, old_limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const stop e = caught_stop([&] { run_program(keys_); });
        ::setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);
        EXPECT_EQ(e.code, 7000 + EFBIG);
        EXPECT_EQ(e.file, "out.tag");
        EXPECT_EQ(read_file(file("out.tag")), old_output);
        EXPECT_EQ(other_files(dir_, kept), std::vector<std::string>{});
    }
    {
        SCOPED_TRACE("terminated");
        EXPECT_EXIT(
            {
                auto keys = ended_by(SIGTERM);
                keys.press(char_key(' ')).line("f").line("in.txt").line("out.tag");
                run_program(keys);
            },
            ::testing::KilledBySignal(SIGTERM), "");
        EXPECT_EQ(read_file(file("out.tag")), old_output);
        EXPECT_EQ(other_files(dir_, kept), std::vector<std::string>{});
    }
    {
        SCOPED_TRACE("complete");
        keys_ = scripted_console{};
        past_help().line("f").line("in.txt").line("out.tag").press(char_key(' '));
        run_with_store();
        EXPECT_EQ(read_file(file("out.tag")).size(),
                  2000 * expected_record(store_.lex(), "maram paTi avan").size());
        EXPECT_EQ(other_files(dir_, kept), std::vector<std::string>{});
    }
}

// A writer killed outright (SIGKILL) has no chance to remove the new file it was writing
// beside its target. The next write of the same target removes it; it never removes the new
// file of another target, nor that of a writer that still runs.
TEST_F(FileTaggingTest, TheNextWriteRemovesWhatKilledWritersOfItsTargetLeft) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "maram paTi avan\n";
    write_file(file("in.txt"), text);
    const std::vector<std::string> inputs = {"in.txt", "mywords.dat"};
    for (const char* output : {"out.tag", "other.tag"}) {
        EXPECT_EXIT(
            {
                auto keys = ended_by(SIGKILL);
                keys.press(char_key(' ')).line("f").line("in.txt").line(output);
                run_program(keys);
            },
            ::testing::KilledBySignal(SIGKILL), "");
    }
    const auto left_by_killed = other_files(dir_, inputs);
    ASSERT_EQ(left_by_killed.size(), 2u);
    const auto others =
        left_by_killed[0].starts_with(".other.tag.") ? left_by_killed[0] : left_by_killed[1];
    ASSERT_TRUE(others.starts_with(".other.tag.")) << others;

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const ::pid_t live = ::fork();
    ASSERT_GE(live, 0);
    if (live == 0) {
        auto keys = held_at_work(ready[1]);
        keys.press(char_key(' ')).line("f").line("in.txt").line("out.tag");
        run_program(keys);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    std::string live_ones;
    for (const auto& name : other_files(dir_, inputs))
        if (std::find(left_by_killed.begin(), left_by_killed.end(), name) == left_by_killed.end())
            live_ones = name;
    EXPECT_TRUE(live_ones.starts_with(".out.tag.")) << live_ones;

    keys_ = scripted_console{};
    past_help().line("f").line("in.txt").line("out.tag").press(char_key(' '));
    run_with_store();
    auto left = other_files(dir_, {"in.txt", "mywords.dat", "out.tag"});
    std::sort(left.begin(), left.end());
    auto expected = std::vector<std::string>{others, live_ones};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);

    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

// The new file beside a target has a longer name than the target's: an output name up to the
// longest a file name may be (255 bytes) is written all the same.
TEST_F(FileTaggingTest, AnOutputNameAsLongAsAFileNameMayBe) {
    write_file(file("in.txt"), "maram\n");
    for (const std::size_t length : {240, 241, 255}) {
        const std::string name = std::string(length - 4, 'o') + ".tag";
        keys_ = scripted_console{};
        past_help().line("f").line("in.txt").line(name).press(char_key(' '));
        run_with_store();
        EXPECT_EQ(read_file(file(name)), "mytag([[\"nom\",\"maram\"]])\r\n") << name.size();
        EXPECT_EQ(other_files(dir_, {"in.txt", "mywords.dat", name}), std::vector<std::string>{});
        std::filesystem::remove(file(name));
    }
}

// An output is refused, saying why, when its file is neither a regular file nor a character
// device nor a FIFO.
TEST_F(FileTaggingTest, FilesThatCannotBeUsedStopTheProgram) {
    write_file(file("in.txt"), "maram\n");
    std::filesystem::create_directory(file("folder"));
    make_socket_file(file("sock"));
    const struct {
        std::vector<std::string> replies;
        int code;
        const char* file;
        const char* why = "";
    } cases[] = {
        {{"in.txt", "no/such/dir/out.tag"}, 7003, "no/such/dir/out.tag"},
        {{"folder"}, 7005, "folder"},  // before the output name is asked for
        {{"in.txt", "folder"}, 7005, "folder", "it is a directory; output is written only to"},
        {{"in.txt", "sock"}, 7005, "sock", "it is a socket; output is written only to"},
    };
    for (const auto& c : cases) {
        keys_ = scripted_console{};
        past_help().line("f");
        for (const auto& r : c.replies) keys_.line(r);
        const stop e = caught_stop([&] { run_program(keys_); });
        EXPECT_EQ(e.code, c.code) << c.file;
        EXPECT_EQ(e.file, c.file);
        EXPECT_TRUE(e.what.starts_with(c.why)) << e.what;
    }
    EXPECT_TRUE(std::filesystem::is_socket(file("sock")));
}

TEST(FileTaggingDisplay, AShorterTimeLeavesNothingOfTheLongerOne) {
    screen s;
    s.make_window(prompt_window.shape());
    show_progress(s, 41, {0, 0, 59, 99});
    EXPECT_EQ(prompt_row(s, 5), "Time --> 0 hour(s) 0 minute(s) 59 second(s)");
    // This reading is a character shorter than the first, 42 against 43, since 59 has become 0.
    // Without blanks written after it, the last bracket of the first reading would stay in column
    // 42.
    show_progress(s, 178, {0, 1, 0, 0});
    EXPECT_EQ(prompt_row(s, 4), "Number of sentences processed --> 178");
    const std::string time = "Time --> 0 hour(s) 1 minute(s) 0 second(s)";
    EXPECT_EQ(prompt_row(s, 5), time);
    EXPECT_EQ(prompt_row(s, 6), "");  // no wrap into the row of the closing message
    EXPECT_EQ(s.window_count(), 1u);
    // The blanks after the reading do not move the cursor: it stays right after "second(s)",
    // where the running display leaves it.
    EXPECT_EQ(s.cursor(), (cursor_position{5, int(time.size())}));
}

TEST(Stopwatch, Readings) {
    using namespace std::chrono;
    // A reading is hours, minutes, seconds and hundredths. Hundredths are cut, not rounded: 459
    // milliseconds give 45. Hours start again after 24, so 25 hours read as 1.
    const struct {
        steady_clock::duration elapsed;
        stopwatch_reading reading;
    } cases[] = {
        {milliseconds(0), {0, 0, 0, 0}},
        {minutes(2) + seconds(7) + milliseconds(459), {0, 2, 7, 45}},
        {hours(3) + minutes(59) + seconds(59), {3, 59, 59, 0}},
        {hours(25) + milliseconds(10), {1, 0, 0, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(reading_of(c.elapsed), c.reading);
}

}  // namespace
}  // namespace moravil::shell::testing
