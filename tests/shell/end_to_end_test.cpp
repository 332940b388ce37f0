// The real program on a terminal: runs moravil in a tmux pane, types at it and reads the pane
// back, to prove the curses console, the Tamil display, the exit status and that the terminal
// is restored on every way out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tagger/driver/driver.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/text_form.hpp"

namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Runs a command and gives what it wrote on standard output.
std::string output_of(const std::string& command) {
    struct closer {
        void operator()(std::FILE* f) const { pclose(f); }
    };
    std::unique_ptr<std::FILE, closer> pipe(popen(command.c_str(), "r"));
    std::string out;
    if (!pipe) return out;
    std::array<char, 4096> block{};
    std::size_t got = 0;
    while ((got = std::fread(block.data(), 1, block.size(), pipe.get())) > 0)
        out.append(block.data(), got);
    return out;
}

std::string file_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// One tmux server of our own, with one pane running moravil in a scratch directory.
class tmux_pane {
  public:
    tmux_pane(const std::string& name, int cols, int rows, const std::string& locale = "C.UTF-8") {
        socket_ = "moravil-e2e-" + std::to_string(getpid()) + "-" + name;
        dir_ = fs::temp_directory_path() / socket_;
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy_file(fs::path(MORAVIL_SOURCE_DIR) / "tests/fixtures/shell/mywords.dat",
                      dir_ / "mywords.dat");
        const std::string program = std::string(MORAVIL_BINARY_DIR) + "/src/shell/moravil";
        // The shell keeps going after an interrupt (the trap), records the terminal settings
        // before and after the program and its exit status, and keeps the pane open.
        const std::string script = "cd " + quoted(dir_.string()) +
                                   " && trap true INT; stty -g > before; LC_ALL= LANG=" + locale +
                                   " " + quoted(program) +
                                   " 2> err; echo $? > status; stty -g > after; sleep 600";
        tmux("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
             " -s main " + quoted("sh -c " + shell_quoted(script)));
    }
    ~tmux_pane() {
        tmux("kill-server");
        fs::remove_all(dir_);
    }
    tmux_pane(const tmux_pane&) = delete;
    tmux_pane& operator=(const tmux_pane&) = delete;

    std::string tmux(const std::string& args) const {
        return output_of("tmux -u -L " + socket_ + " -f /dev/null " + args + " 2>&1");
    }
    void keys(const std::string& args) const { tmux("send-keys -t main " + args); }
    std::string capture() const { return tmux("capture-pane -p -t main"); }
    // Waits until the screen passes the test; false after the patience runs out.
    template <class Predicate>
    bool wait_until(Predicate shown_right) const {
        for (int i = 0; i < patience_steps; ++i) {
            if (shown_right(capture())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // Waits until the pane shows the text.
    bool wait_for(const std::string& text) const {
        return wait_until([&](const std::string& shown) { return shown.find(text) != npos; });
    }
    // Waits until the pane shows exactly this screen.
    bool wait_for_screen(const std::string& screen) const {
        return wait_until([&](const std::string& shown) { return shown == screen; });
    }
    // The screen once it has stopped changing: the same capture a quarter second apart.
    std::string settled() const {
        std::string before = capture();
        for (int i = 0; i < patience_steps / 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            std::string now = capture();
            if (now == before) return now;
            before = std::move(now);
        }
        return before;
    }
    // Waits for the program's exit status; nothing after the patience runs out.
    std::optional<int> wait_for_status() const {
        for (int i = 0; i < patience_steps; ++i) {
            const auto text = file_text(dir_ / "after");
            if (!text.empty()) return std::stoi(file_text(dir_ / "status"));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }
    const fs::path& dir() const { return dir_; }

  private:
    static constexpr auto npos = std::string::npos;
    // A loaded machine (the sanitizer build beside the whole suite on two cores) can take
    // seconds to draw a screen; a passing wait ends as soon as the screen is there.
    static constexpr int patience_steps = 600;  // of 50 ms: half a minute

    static std::string shell_quoted(const std::string& s) {
        std::string out = "\"";
        for (char c : s) {
            if (c == '"' || c == '\\' || c == '$' || c == '`') out.push_back('\\');
            out.push_back(c);
        }
        return out + "\"";
    }

    std::string socket_;
    fs::path dir_;
};

bool have_tmux() { return std::system("command -v tmux > /dev/null 2>&1") == 0; }

// The analyses of a line in the text form, and its script form in Unicode, with the fixture
// lexicon.
struct expected_display {
    std::string analyses;
    std::string script_unicode;
};
expected_display expected_for(const std::string& line) {
    moravil::record_store store;
    moravil::load_knowledge(
        store, {std::string(MORAVIL_SOURCE_DIR) + "/tests/fixtures/shell/mywords.dat", {}});
    expected_display e;
    moravil::write_analyses(e.analyses, moravil::tag_sentence(store.lex(), line).value());
    e.script_unicode = moravil::font_to_unicode(moravil::render_script(store.lex(), line).value());
    return e;
}

// Leaves the help window and waits for the prompt.
void go_to_the_prompt(const tmux_pane& pane) {
    ASSERT_TRUE(pane.wait_for("Help Menu")) << pane.capture();
    pane.keys("x");
    ASSERT_TRUE(pane.wait_for("Enter a Tamil word or sentence")) << pane.capture();
}

// Quits with q and checks that the program ended with status 0.
void quit(const tmux_pane& pane) {
    pane.keys("q Enter");
    const auto status = pane.wait_for_status();
    ASSERT_TRUE(status.has_value()) << pane.capture();
    EXPECT_EQ(*status, 0);
}

TEST(EndToEnd, TagALineTagAFileAndQuit) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_pane pane("run", 80, 25);
    std::ofstream(pane.dir() / "in.txt") << "maram\navan nalla\n";
    ASSERT_TRUE(pane.wait_for("Help Menu")) << pane.capture();
    pane.keys("x");
    ASSERT_TRUE(pane.wait_for("Enter a Tamil word or sentence")) << pane.capture();

    pane.keys("vandta Enter");
    const auto expected = expected_for("vandta");
    ASSERT_TRUE(pane.wait_for(expected.script_unicode)) << pane.capture();
    const auto rows = lines_of(pane.capture());
    ASSERT_GE(rows.size(), 25u);
    EXPECT_NE(rows[2].find("vandta"), std::string::npos) << rows[2];
    EXPECT_NE(rows[4].find(expected.analyses), std::string::npos) << rows[4];
    EXPECT_EQ(expected.script_unicode, "\u0BB5\u0BA8\u0BCD\u0BA4");
    EXPECT_NE(rows[10].find(expected.script_unicode), std::string::npos) << rows[10];
    // The frames keep their columns although the Tamil text takes fewer columns than bytes.
    for (int r : {10, 12, 16}) {
        EXPECT_EQ(moravil::display_columns(rows[r]), 80u) << rows[r];
        EXPECT_EQ(rows[r].substr(rows[r].size() - 3), r == 16 ? "\u2510" : "\u2502") << rows[r];
    }
    EXPECT_NE(rows[16].find(moravil::font_to_unicode("\xB5")), std::string::npos) << rows[16];

    pane.keys("f Enter");
    ASSERT_TRUE(pane.wait_for("Processing from files.")) << pane.capture();
    pane.keys("in.txt Enter");
    ASSERT_TRUE(pane.wait_for("Enter the name of output file")) << pane.capture();
    pane.keys("out.tag Enter");
    ASSERT_TRUE(pane.wait_for("done. Press any key to continue.")) << pane.capture();
    EXPECT_NE(pane.capture().find("Number of sentences processed --> 2"), std::string::npos);
    EXPECT_EQ(file_text(pane.dir() / "out.tag"), "mytag(" + expected_for("maram").analyses +
                                                     ")\r\nmytag(" +
                                                     expected_for("avan nalla").analyses + ")\r\n");
    pane.keys("x");
    ASSERT_TRUE(pane.wait_for("Type h and <RETURN>")) << pane.capture();

    pane.keys("q Enter");
    const auto status = pane.wait_for_status();
    ASSERT_TRUE(status.has_value()) << pane.capture();
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(file_text(pane.dir() / "before"), file_text(pane.dir() / "after"));
    EXPECT_EQ(pane.capture().find("TAMIL OUTPUT"), std::string::npos) << pane.capture();
    EXPECT_EQ(file_text(pane.dir() / "err"), "");
}

// Typed with a Tamil keyboard layout, Tamil script becomes the transliteration as it is typed:
// window 1 shows the transliteration and window 2 the Tamil script, as for a typed line.
TEST(EndToEnd, TamilTypedInTamilScript) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_pane pane("tamil", 80, 25);
    go_to_the_prompt(pane);
    pane.keys("-l " + quoted("அவன் வந்தான்"));
    ASSERT_TRUE(pane.wait_for("avan vandtaan")) << pane.capture();
    pane.keys("Enter");
    ASSERT_TRUE(pane.wait_for("வந்தான்")) << pane.capture();
    const auto rows = lines_of(pane.capture());
    ASSERT_GE(rows.size(), 25u);
    EXPECT_NE(rows[2].find("avan vandtaan"), std::string::npos) << rows[2];
    EXPECT_NE(rows[4].find(expected_for("avan vandtaan").analyses), std::string::npos) << rows[4];
    EXPECT_NE(rows[10].find("வந்தான்"), std::string::npos) << rows[10];
    quit(pane);
}

// A terminal made smaller than the screen shows a notice, whole at its width, and holds the keys;
// made large enough again it shows the screen exactly as it was. Ctrl-L draws it again unchanged.
TEST(EndToEnd, AResizeAndCtrlLRedrawTheScreen) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_pane pane("resize", 80, 25);
    go_to_the_prompt(pane);
    pane.keys("vandta Enter");
    ASSERT_TRUE(pane.wait_for(expected_for("vandta").script_unicode)) << pane.capture();
    pane.keys("maram");
    ASSERT_TRUE(pane.wait_for("maram")) << pane.capture();
    const auto before = pane.capture();

    pane.tmux("resize-window -t main -x 70 -y 20");
    ASSERT_TRUE(pane.wait_for("smaller than 25 rows and 80 columns")) << pane.capture();
    EXPECT_TRUE(pane.wait_for("go on.")) << pane.capture();
    EXPECT_EQ(pane.capture().find("TAMIL OUTPUT"), std::string::npos) << pane.capture();
    pane.keys("x");  // held while the terminal is too small
    pane.tmux("resize-window -t main -x 80 -y 25");
    ASSERT_TRUE(pane.wait_for("TAMIL OUTPUT")) << pane.capture();
    EXPECT_EQ(pane.settled(), before);

    pane.keys("C-l");
    EXPECT_EQ(pane.settled(), before);
    pane.keys("Enter");  // the line typed before the resize is whole
    ASSERT_TRUE(pane.wait_for(expected_for("maram").analyses)) << pane.capture();
    quit(pane);
}

// The viewer's key line: F5 zooms the window to the whole screen and back, F6 shows the window
// below in front, Shift-F10 and the arrow keys resize it.
TEST(EndToEnd, TheViewerZoomsMovesToTheNextWindowAndResizes) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_pane pane("zoom", 80, 25);
    fs::copy_file(fs::path(MORAVIL_SOURCE_DIR) / "data/readme.doc", pane.dir() / "readme.doc");
    ASSERT_TRUE(pane.wait_for("Help Menu")) << pane.capture();
    pane.keys("Space r Enter");
    ASSERT_TRUE(pane.wait_for("Readme file")) << pane.capture();
    const auto shown = pane.capture();
    EXPECT_EQ(lines_of(shown)[0].find("Readme file"), std::string::npos);
    EXPECT_EQ(shown.find("Type h and <RETURN>"), std::string::npos);  // under the viewer

    pane.keys("F5");
    EXPECT_TRUE(pane.wait_until([](const std::string& shown) {
        const auto rows = lines_of(shown);
        return !rows.empty() && rows[0].find("Readme file") != std::string::npos;
    })) << pane.capture();
    pane.keys("F5");
    EXPECT_TRUE(pane.wait_for_screen(shown)) << pane.capture();

    pane.keys("F6");  // the prompt window in front
    ASSERT_TRUE(pane.wait_for("Type h and <RETURN>")) << pane.capture();
    pane.keys("F6 F6 F6");  // windows 2 and 1, then the viewer's own again
    EXPECT_TRUE(pane.wait_for_screen(shown)) << pane.capture();

    pane.keys("S-F10");
    ASSERT_TRUE(pane.wait_for("Resize window: arrow keys")) << pane.capture();
    pane.keys("Up Up Up Up Up Up Up Up Enter");  // 9 rows from row 8: window 3 shows below
    ASSERT_TRUE(pane.wait_for("Type h and <RETURN>")) << pane.capture();
    pane.keys("Escape");
    ASSERT_TRUE(pane.wait_for("Enter a Tamil word or sentence")) << pane.capture();
    quit(pane);
}

// PgUp at the prompt brings back the start of a long sentence that scrolled out of window 1;
// PgDn goes back to the end.
TEST(EndToEnd, PgUpScrollsTheOutputBack) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_pane pane("scrollback", 80, 25);
    go_to_the_prompt(pane);
    std::string sentence = "avan";
    for (int i = 1; i < 30; ++i) sentence += " maram";
    pane.keys("-l " + ::quoted(sentence));
    ASSERT_TRUE(pane.wait_for("avan maram")) << pane.capture();
    pane.keys("Enter");
    // The analysis scrolls the typed line out of window 1.
    ASSERT_TRUE(pane.wait_until([](const std::string& shown) {
        const auto rows = lines_of(shown);
        return rows.size() > 2 && rows[2].find("avan maram") == std::string::npos;
    })) << pane.capture();
    const auto at_the_end = pane.settled();
    EXPECT_EQ(lines_of(at_the_end)[2].find("avan maram"), std::string::npos) << at_the_end;
    pane.keys("PPage PPage PPage");
    ASSERT_TRUE(pane.wait_for("\u2502avan maram maram")) << pane.capture();
    EXPECT_NE(lines_of(pane.capture())[2].find("avan maram"), std::string::npos);
    pane.keys("NPage NPage NPage");
    EXPECT_TRUE(pane.wait_for_screen(at_the_end)) << pane.capture();
    quit(pane);
}

// Window 2 shows the Tamil script as the transliteration wrote it, where the font bytes alone
// read two ways: ceLa and cau are both 90 98 92.
TEST(EndToEnd, TheScriptShowsWhatWasTyped) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_pane pane("script", 80, 25);
    go_to_the_prompt(pane);
    pane.keys("ceLatri Space cauti Enter");
    // ce La t ri, then cau ti
    const std::string typed = "\u0B9A\u0BC6\u0BB3\u0BA4\u0BCD\u0BB0\u0BBF \u0B9A\u0BCC\u0BA4\u0BBF";
    ASSERT_TRUE(pane.wait_for(typed)) << pane.capture();
    EXPECT_NE(lines_of(pane.capture())[10].find(typed), std::string::npos) << pane.capture();
    quit(pane);
}

TEST(EndToEnd, AnInterruptRestoresTheTerminal) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_pane pane("interrupt", 80, 25);
    ASSERT_TRUE(pane.wait_for("Help Menu")) << pane.capture();
    pane.keys("C-c");
    const auto status = pane.wait_for_status();
    ASSERT_TRUE(status.has_value()) << pane.capture();
    EXPECT_EQ(*status, 128 + 2);
    EXPECT_EQ(file_text(pane.dir() / "before"), file_text(pane.dir() / "after"));
}

// Stopped as Ctrl-Z stops it and continued as "fg" does, the program keeps the terminal's
// keypad mode: an arrow key in the viewer scrolls instead of reading as Esc and closing it.
TEST(EndToEnd, AStopAndResumeKeepsTheArrowKeys) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_pane pane("resume", 80, 25);
    fs::copy_file(fs::path(MORAVIL_SOURCE_DIR) / "data/readme.doc", pane.dir() / "readme.doc");
    ASSERT_TRUE(pane.wait_for("Help Menu")) << pane.capture();
    pane.keys("Space r Enter");
    ASSERT_TRUE(pane.wait_for("Readme file")) << pane.capture();
    // The pane's shell leads the process group the program runs in.
    const auto group = pane.tmux("display -p -t main '#{pane_pid}'");
    const pid_t leader = std::stoi(group);
    // The terminal's cursor-key mode tells when the program has handled each signal: normal
    // once it has given the terminal back, the keypad's again once it has resumed. A key sent
    // before the resume is handled would be sent in the normal mode whatever the program does.
    const auto keypad_mode = [&](const std::string&) {
        return pane.tmux("display -p -t main '#{keypad_cursor_flag}'") == "1\n";
    };
    ASSERT_EQ(::kill(-leader, SIGTSTP), 0);
    ASSERT_TRUE(pane.wait_until([&](const std::string& s) { return !keypad_mode(s); }));
    ASSERT_EQ(::kill(-leader, SIGCONT), 0);
    ASSERT_TRUE(pane.wait_until(keypad_mode)) << "the keypad mode was not set again";
    pane.keys("Down");
    EXPECT_NE(pane.settled().find("Readme file"), std::string::npos) << pane.capture();
    pane.keys("Escape q Enter");
    EXPECT_EQ(pane.wait_for_status(), 0) << pane.capture();
}

TEST(EndToEnd, AnErrorStopRestoresTheTerminalAndReportsTheCode) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_pane pane("stop", 80, 25);
    ASSERT_TRUE(pane.wait_for("Help Menu")) << pane.capture();
    pane.keys("x");
    ASSERT_TRUE(pane.wait_for("Type h and <RETURN>")) << pane.capture();
    pane.keys("y Enter");
    ASSERT_TRUE(pane.wait_for("Enter your tagfile.")) << pane.capture();
    pane.keys("absent.dat Enter");
    const auto status = pane.wait_for_status();
    ASSERT_TRUE(status.has_value()) << pane.capture();
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(file_text(pane.dir() / "before"), file_text(pane.dir() / "after"));
    EXPECT_EQ(file_text(pane.dir() / "err").rfind("moravil: error 7002: ", 0), 0u)
        << file_text(pane.dir() / "err");
    EXPECT_NE(file_text(pane.dir() / "err").find("absent.dat"), std::string::npos);
}

TEST(EndToEnd, ATerminalSmallerThan25By80IsRefused) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    for (const auto& [cols, rows] : {std::pair{79, 25}, std::pair{80, 24}}) {
        tmux_pane pane("small" + std::to_string(cols) + "x" + std::to_string(rows), cols, rows);
        const auto status = pane.wait_for_status();
        ASSERT_TRUE(status.has_value()) << pane.capture();
        EXPECT_EQ(*status, 1) << cols << "x" << rows;
        EXPECT_NE(file_text(pane.dir() / "err").find("at least 25 rows and 80 columns"),
                  std::string::npos)
            << file_text(pane.dir() / "err");
        EXPECT_EQ(pane.capture().find("Wait. Reading"), std::string::npos);
    }
}

TEST(EndToEnd, ATerminalWithoutUtf8ShowsQuestionMarksAndSaysSo) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_pane pane("ascii", 80, 25, "C");
    ASSERT_TRUE(pane.wait_for("Help Menu")) << pane.capture();
    pane.keys("x");
    ASSERT_TRUE(pane.wait_for("Enter a Tamil word or sentence")) << pane.capture();
    pane.keys("vandta Enter");
    ASSERT_TRUE(pane.wait_for("[[\"")) << pane.capture();
    const auto rows = lines_of(pane.capture());
    ASSERT_GE(rows.size(), 25u);
    EXPECT_NE(rows[10].find("???"), std::string::npos) << rows[10];
    pane.keys("q Enter");
    const auto status = pane.wait_for_status();
    ASSERT_TRUE(status.has_value()) << pane.capture();
    EXPECT_EQ(*status, 0);
    EXPECT_NE(file_text(pane.dir() / "err").find("does not use UTF-8"), std::string::npos)
        << file_text(pane.dir() / "err");
}

TEST(EndToEnd, StandardInputThatIsNotATerminalIsRefused) {
    const std::string program = std::string(MORAVIL_BINARY_DIR) + "/src/shell/moravil";
    for (const char* input : {"< /dev/null", "<&-"}) {
        const std::string cmd = "cd " + quoted(MORAVIL_SOURCE_DIR "/tests/fixtures/shell") +
                                " && " + quoted(program) + " " + input + " > /dev/null 2>&1";
        const int raw = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << input;
        EXPECT_EQ(WEXITSTATUS(raw), 1) << input;
    }
}

}  // namespace
