// plinden run as a program: arguments, standard input and files in; listing, messages and status
// out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the built plinden binary as a child process and compares its output, messages and exit
// status with expected text. Most tests call PlindenTest::run, which stores the input in a file,
// forks, redirects the three standard streams, executes the binary and reads the results back. The
// child works in the test's own directory, so files made with file() can be passed by bare name.
// Expected listings come from tables, from a count kept in a std::map or from the sort command,
// with summary() supplying the closing lines.
const std::string plinden_path = MORAVIL_BINARY_DIR "/src/plinden/plinden";
const fs::path fixtures = fs::path(MORAVIL_SOURCE_DIR) / "tests/fixtures/plinden";

const std::string usage_text =
    "\n\n\nUsage: plinden [-n -l -m -dF -] filename(s)\n"
    "\nExample: plinden file1 > file2\n \n"
    "(file1 is input document and file2 is the output with list of words).\n\n"
    "         Options. \n\n"
    "-l: list number of occurrences and total words.\n"
    "-n: list words in numerical order of frequency.\n"
    "-m: changes all upper case letters to lower case.\n"
    "-d: define punctuation set according to file F. ex. -dpuncfile\n"
    "-s: disable the Tamil rule for removing final sandhi markers kcTtp\n"
    "- : read standard input instead of files.\n\n";

const std::string no_memory_message =
    "Vesk: no more core available (maximum on PDP 11/70 is 64K bytes).\n"
    "You might try: dissolve filename(s) | sort | uniq -c\n";

struct outcome {
    // Stays -1 when the child did not exit by itself, for example when a signal killed it.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Describes where two texts first differ, for failure messages.
std::string first_difference(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    // Excerpts start at the last LF at or before the difference, or at byte 0. The texts agree up
    // to there, so one offset serves both, and since it is at most the length of the shorter text,
    // substr cannot throw.
    const std::size_t line = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at);
    return "at byte " + std::to_string(at) + ": \"" + a.substr(line, 40) + "\" against \"" +
           b.substr(line, 40) + "\"";
}

std::string summary(int total, int different) {
    char text[200];
    std::snprintf(
        text, sizeof text,
        "------------------------------\n%5d  Total number of words\n%5d  Different words used\n",
        total, different);
    return text;
}

// Each test works in a directory of its own, removed afterwards.
class PlindenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id separates test programs running at once, the counter separates tests
        // within one process.
        static std::atomic<int> serial{0};
        dir_ = fs::temp_directory_path() /
               ("plinden_test_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path file(const std::string& name, std::string_view text) {
        write_file(dir_ / name, text);
        return dir_ / name;
    }

    // Runs plinden in the test directory with the given standard input; optionally limits its
    // address space.
    outcome run(const std::vector<std::string>& args, std::string_view input = "",
                std::optional<rlim_t> address_space = std::nullopt) {
        // Standard input is a file even when it is empty, so the child sees end of input at once
        // and does not wait on the tester's terminal.
        const fs::path in = file("stdin.txt", input), out = dir_ / "stdout.txt",
                       err = dir_ / "stderr.txt";
        const pid_t child = fork();
        if (child == 0) {
            // Failures before or in execv leave with 126 or 127, which no test expects from
            // plinden. _exit skips the exit handlers and stdio buffers the child copied from the
            // test process.
            if (chdir(dir_.c_str()) != 0) _exit(126);
            redirect(in, O_RDONLY, 0);
            redirect(out, O_WRONLY | O_CREAT | O_TRUNC, 1);
            redirect(err, O_WRONLY | O_CREAT | O_TRUNC, 2);
            // Set last, just before the program is started: the limit survives execv, and the test
            // process itself is not bound by it.
            if (address_space) {
                const rlimit limit{*address_space, *address_space};
                setrlimit(RLIMIT_AS, &limit);
            }
            std::vector<char*> argv{const_cast<char*>(plinden_path.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(plinden_path.c_str(), argv.data());
            _exit(127);
        }
        int wstatus = 0;
        waitpid(child, &wstatus, 0);
        return {WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1, read_file(out), read_file(err)};
    }

    // Runs a shell command line in the test directory and returns its standard output.
    std::string shell(const std::string& command) {
        const std::string line = "cd '" + dir_.string() + "' && " + command;
        std::string text;
        // A failed popen gives an empty string. The exit status from pclose is dropped, so a test
        // that needs one prints it with echo $?.
        if (std::FILE* pipe = popen(line.c_str(), "r")) {
            char buf[4096];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
                text.append(buf, n);
            pclose(pipe);
        }
        return text;
    }

    static void redirect(const fs::path& p, int flags, int fd) {
        const int opened = open(p.c_str(), flags, 0644);
        if (opened < 0 || dup2(opened, fd) < 0) _exit(126);
        close(opened);
    }

    fs::path dir_;
};

// ---- command line, usage and messages ----

TEST_F(PlindenTest, NoArgumentsPrintTheUsageTextAndEndWithStatus1) {
    const outcome r = run({});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, usage_text);  // no clearing sequence when the output is not a terminal
    EXPECT_EQ(r.err, "");
}

// --help asks for the usage alone, wherever it stands: nothing is read or listed, the status is
// 0; another word after "--" is still an invalid flag.
TEST_F(PlindenTest, HelpPrintsTheUsageTextAndEndsWithStatus0) {
    // Handled as usual, no-such-file would give an error and the lone hyphen would list naan, so
    // the usage text alone shows that neither was touched.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-l", "--help", "no-such-file"}, {"-", "--help"}}) {
        const outcome r = run(args, "naan\n");
        EXPECT_EQ(r.status, 0) << args.size();
        EXPECT_EQ(r.out, usage_text) << args.size();
        EXPECT_EQ(r.err, "") << args.size();
    }
    const outcome near = run({"--helpme"});
    EXPECT_EQ(near.status, 1);
    EXPECT_EQ(near.err, "Invalid vesk flag: --helpme\n");
}

// A pseudo terminal is needed because the clearing sequence is written when standard output is a
// terminal. The test holds the master side and reads there what the child writes to the slave
// side.
TEST_F(PlindenTest, UsageTextOnATerminalComesAfterClearingTheScreen) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string terminal = ptsname(master);
    const pid_t child = fork();
    if (child == 0) {
        const int slave = open(terminal.c_str(), O_RDWR);
        if (slave < 0 || dup2(slave, 1) < 0) _exit(126);
        execl(plinden_path.c_str(), plinden_path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string shown;
    char buf[4096];
    // One read may bring just part of the text, so pieces are gathered until the last usage line
    // appears. A read error also ends the loop, and the checks below then see what had arrived.
    for (ssize_t n; (n = read(master, buf, sizeof buf)) > 0;) {
        shown.append(buf, static_cast<std::size_t>(n));
        if (shown.find("instead of files.") != std::string::npos) break;
    }
    int wstatus = 0;
    waitpid(child, &wstatus, 0);
    close(master);
    EXPECT_EQ(WEXITSTATUS(wstatus), 1);
    // ESC [H moves the cursor home and ESC [2J erases the screen. The terminal turns each LF into
    // CR LF, so the three leading LFs of usage_text arrive as three CR LF pairs.
    EXPECT_TRUE(shown.starts_with("\x1b[H\x1b[2J\r\n\r\n\r\nUsage: plinden"))
        << shown.substr(0, 40);
}

// The file f is a readable document, so in the rows that name it the error comes from the argument
// beside it.
TEST_F(PlindenTest, ErrorsEndTheRunWithTheirMessageAndStatus1) {
    file("f", "vandta\n");
    fs::create_directory(dir_ / "folder");
    struct row {
        std::vector<std::string> args;
        std::string input, out, err;
    } rows[] = {
        {{"-x"}, "", "", "Invalid vesk flag: -x\n"},
        {{"-xyz"}, "", "", "Invalid vesk flag: -xyz\n"},
        {{"--"}, "", "", "Invalid vesk flag: --\n"},
        {{"missing"}, "", "", "Plinden cannot access the file: missing\n"},
        {{"-dmissing", "f"}, "", "", "Vesk cannot access Pfile: missing\n"},
        {{"-d"}, "", "", "Vesk cannot access Pfile: \n"},
        // the common listing is not printed when a later argument fails
        {{"f", "missing"}, "", "", "Plinden cannot access the file: missing\n"},
        {{"f", "-q"}, "", "", "Invalid vesk flag: -q\n"},
        // the standard-input listing is printed where "-" stands, before the error
        {{"-", "-q"}, "naan\n", "naan\n", "Invalid vesk flag: -q\n"},
        // a document that opens but cannot be read is not taken as empty
        {{"folder"}, "", "", "Plinden cannot access the file: folder\n"},
        {{"-dfolder", "f"}, "", "", "Vesk cannot access Pfile: folder\n"},
    };
    for (const row& r : rows) {
        const outcome o = run(r.args, r.input);
        EXPECT_EQ(o.status, 1) << r.args[0];
        EXPECT_EQ(o.out, r.out) << r.args[0];
        EXPECT_EQ(o.err, r.err) << r.args[0];
    }
}

TEST_F(PlindenTest, AListingThatCannotBeWrittenEndsWithStatus1) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    file("f", "naan\n");
    // The listing goes to /dev/full, where writes fail for want of space, and the messages go to
    // err. What the shell returns is then just the status printed by echo.
    EXPECT_EQ(shell("'" + plinden_path + "' f > /dev/full 2> err; echo $?"), "1\n");
    EXPECT_TRUE(read_file(dir_ / "err").starts_with("plinden: cannot write the listing: "))
        << read_file(dir_ / "err");
}

// ---- reading words and the options in force ----

TEST_F(PlindenTest, ListingsFollowTheOptionsInForceWhereEachInputStands) {
    file("sandhi", "paTittup paTittu\n");
    file("cases", "Tamil tamil TAMIL\n");
    // Options that change how words are read apply to inputs standing after them, while -l is
    // looked at when a listing is printed. In the row with -, -l and sandhi, the hyphen at once
    // prints paTittu without a count; the listing of the file then shows it with a count of 2. The
    // summary adds both: 1 + 2 words, and 1 + 1 different words, although the word is the same.
    struct row {
        const char* what;
        std::vector<std::string> args;
        std::string input, out;
    } rows[] = {
        {"one-letter sandhi consonant becomes the empty word", {"-"}, "k vandta t\n", "\nvandta\n"},
        {"empty word is counted", {"-l", "-"}, "k c T\n", "    3  \n" + summary(3, 1)},
        {"one final consonant removed, whatever the length", {"-"}, "kk paTT\n", "k\npaT\n"},
        {"sandhi folds paTittup into paTittu",
         {"-l", "sandhi"},
         "",
         "    2  paTittu\n" + summary(2, 1)},
        {"-s keeps paTittup and paTittu apart",
         {"-l", "-s", "sandhi"},
         "",
         "    1  paTittu\n    1  paTittup\n" + summary(2, 2)},
        {"-s after the file does not apply to it", {"sandhi", "-s"}, "", "paTittu\n"},
        {"-l after the file applies to the listing",
         {"sandhi", "-l"},
         "",
         "    2  paTittu\n" + summary(2, 1)},
        {"without -m capitals stay", {"cases"}, "", "TAMIL\nTamil\ntamil\n"},
        {"-m folds capitals", {"-m", "-l", "cases"}, "", "    3  tamil\n" + summary(3, 1)},
        {"-m after the file does not fold it", {"cases", "-m"}, "", "TAMIL\nTamil\ntamil\n"},
        {"sandhi test comes after folding", {"-m", "-"}, "paaT vaaK naaP\n", "naa\npaa\nvaa\n"},
        {"capital K C P are no sandhi consonants", {"-"}, "vaaK naaC paaP\n", "naaC\npaaP\nvaaK\n"},
        {"-lx is -l", {"-lx", "-"}, "naan\n", "    1  naan\n" + summary(1, 1)},
        {"punctuation and white space separate",
         {"-s", "-"},
         "a,b.c;d:e-f?g!h%i$j\"l(m)n[o]q{r}s|u+v=w<x>y`z\\A/B#C*D'E~F^G&H_I\tJ\vL\fM\rN\nO",
         "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nL\nM\nN\nO\na\nb\nc\nd\ne\nf\ng\nh\ni\nj\nl\nm\nn\no\nq\nr"
         "\ns\nu\nv\nw\nx\ny\nz\n"},
        {"other bytes belong to words", {"-"}, "a@b 1\xe0\xae\x85 0\n", "0\n1\xe0\xae\x85\na@b\n"},
        {"capitals sort before small letters, high bytes last",
         {"-"},
         "naan Naan \xc3\xa9 Tamil LaaL\n",
         "LaaL\nNaan\nTamil\nnaan\n\xc3\xa9\n"},
        {"a word occurring on the input and in a file is in both listings",
         {"-", "-l", "sandhi"},
         "paTittu\n",
         "paTittu\n    2  paTittu\n" + summary(3, 2)},
        {"- -l lists the input briefly but ends with the summary",
         {"-", "-l"},
         "naan vandteen naan\n",
         "naan\nvandteen\n" + summary(3, 2)},
        {"a second - finds the input at its end",
         {"-l", "-", "-"},
         "naan\n",
         "    1  naan\n" + summary(1, 1)},
        {"no words, no lines", {"-l", "-"}, " ,.\n\n", summary(0, 0)},
    };
    for (const row& r : rows) {
        const outcome o = run(r.args, r.input);
        EXPECT_EQ(o.status, 0) << r.what;
        EXPECT_EQ(o.out, r.out) << r.what;
        EXPECT_EQ(o.err, "") << r.what;
    }
}

TEST_F(PlindenTest, CrLfLinesGiveTheSameWordsAsLfLines) {
    const outcome o = run({"-l", (fixtures / "crlf_lines.txt").string()});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "    1  paTittu\n    1  paarungkaL\n    2  vandta\n" + summary(4, 3));
}

// The set read from the file replaces the punctuation, while white space goes on separating. With
// ab, the text one,two xaby-z gives one,two, then x and y-z, because a and b now cut the word and
// the comma and hyphen do not. With xAby and -m, the capital A is no separator and is folded
// afterwards, which gives xa, then y.
TEST_F(PlindenTest, ASeparatorFileSetsTheSeparatorsFromItsLastLine) {
    const std::string ab = (fixtures / "separators_ab.txt").string();  // last line "ab" CR LF
    file("text", "one,two xaby-z\n");
    file("capitals", "xAby\n");
    file("empty", "");
    file("no_line_end", "x\n;");
    // The expected listing cuts at the comma but not at the hyphen, so the set comes from the last
    // piece, neither from the first piece nor from the default.
    file("long_line", std::string(511, 'q') + ",\n");  // read as the pieces 511 q and ",\n"
    struct row {
        const char* what;
        std::vector<std::string> args;
        std::string out;
    } rows[] = {
        {"last line ab: commas and hyphens belong to words",
         {"-d" + ab, "-s", "text"},
         "one,two\nx\ny-z\n"},
        {"separators are tested before folding", {"-d" + ab, "-m", "-s", "capitals"}, "xa\ny\n"},
        {"separator file after the document does not apply to it",
         {"-s", "text", "-d" + ab},
         "one\ntwo\nxaby\nz\n"},
        {"an empty file leaves the set", {"-dempty", "-s", "text"}, "one\ntwo\nxaby\nz\n"},
        {"last line without line end", {"-dno_line_end", "-s", "text"}, "one,two\nxaby-z\n"},
        {"a long line is read in pieces", {"-dlong_line", "-s", "text"}, "one\ntwo\nxaby-z\n"},
    };
    for (const row& r : rows) {
        const outcome o = run(r.args);
        EXPECT_EQ(o.status, 0) << r.what << o.err;
        EXPECT_EQ(o.out, r.out) << r.what;
    }
}

// ---- by-count ordering, checked against the sort command line it stands for ----

TEST_F(PlindenTest, ByCountListingsAreOrderedAsTheNumericSortOrdersThem) {
    const std::string brief_counted =
        run({"-n", "-l", "-"}, "vandta naan naan Naan vandta naan aval\n").out;
    EXPECT_EQ(brief_counted,
              "    3  naan\n    2  vandta\n    1  Naan\n    1  aval\n" + summary(7, 4));

    file("blank_only",
         "\n");  // words split at white space only: signs, points and digits stay in words
    // Without -l there are no counts, so the number at the start of each word orders the listing,
    // largest first: 010 and 10 stand for 10, 2x for 2, 1.2.3 for 1.2 and abc for 0. Equal values
    // fall back to byte order, so 010 precedes 10 and .5 precedes 0.50.
    const outcome numbers =
        run({"-dblank_only", "-n", "-s", "-"}, "abc 10 9 -3 2x 010 .5 -0 0.50 -.5 x9 1.2.3\n");
    EXPECT_EQ(numbers.out, "010\n10\n9\n2x\n1.2.3\n.5\n0.50\n-0\nabc\nx9\n-.5\n-3\n");
}

TEST_F(PlindenTest, RandomListingsMatchTheSortCommandLine) {
    // Asks sort whether it knows the old key syntax: first field by falling number, then the rest
    // of the line. Putting 10 before 2 proves the numeric order; a refusal gives empty output and
    // skips the test.
    if (shell("printf '2 a\\n10 b\\n' | LC_ALL=C sort +0rn -1 +1 2>/dev/null") != "10 b\n2 a\n") {
        GTEST_SKIP() << "no sort that takes +0rn -1 +1";
    }
    // mt19937 with a fixed seed gives the same numbers everywhere, and plain remainders avoid the
    // standard distributions, whose results vary between libraries. Repeated runs thus test the
    // same text.
    std::mt19937 random(6);
    const std::string alphabet = "0019-.aAkTt\xe9";
    std::string text;
    for (int i = 0; i < 4000; ++i) {
        const int length = 1 + static_cast<int>(random() % 4);
        for (int j = 0; j < length; ++j) text.push_back(alphabet[random() % alphabet.size()]);
        text.push_back(random() % 7 == 0 ? '\n' : ' ');
    }
    file("text", text);
    file("blank_only", "\n");

    const std::string words = run({"-dblank_only", "text"}).out;
    // The same listing made with other tools: one word to a line, one final consonant cut, then
    // sorted bytewise without duplicates. A word k becomes an empty line in both.
    const std::string sorted_words =
        shell("LC_ALL=C tr ' ' '\\n' < text | LC_ALL=C sed 's/[kctpT]$//' | LC_ALL=C sort -u");
    EXPECT_TRUE(words == sorted_words)
        << "word order differs from a byte-wise sort " << first_difference(words, sorted_words);

    file("brief", words);
    const std::string brief_by_count = run({"-dblank_only", "-n", "text"}).out;
    const std::string brief_sorted = shell("LC_ALL=C sort +0rn -1 +1 brief");
    EXPECT_TRUE(brief_by_count == brief_sorted)
        << "brief by-count order differs from the sort command line "
        << first_difference(brief_by_count, brief_sorted);

    const std::string counted = run({"-dblank_only", "-l", "text"}).out;
    // The first 31 bytes of a summary are its dashed line and LF, before the counts begin.
    // Generated words have at most four bytes and cannot look like it. The summary is cut off so
    // that sort does not move it, then put back.
    const std::string totals = counted.substr(counted.find(summary(0, 0).substr(0, 31)));
    file("counted", counted.substr(0, counted.size() - totals.size()));
    const std::string by_count = run({"-dblank_only", "-n", "-l", "text"}).out;
    const std::string sorted = shell("LC_ALL=C sort +0rn -1 +1 counted") + totals;
    EXPECT_TRUE(by_count == sorted) << "counted by-count order differs from the sort command line "
                                    << first_difference(by_count, sorted);
}

// ---- counts, long words, large and sorted inputs, memory ----

TEST_F(PlindenTest, CountsGoPast16Bits) {
    std::string text;
    // A 16-bit count would wrap at 65536 and show 4464.
    for (int i = 0; i < 70000; ++i) text += "naan ";
    const outcome o = run({"-l", "-"}, text);
    EXPECT_EQ(o.out, "70000  naan\n" + summary(70000, 1));
}

TEST_F(PlindenTest, WordsOfAnyLengthAreKeptWholeAcrossReadBlocks) {
    const std::string long_word(3'000'000, 'a');  // longer than a read block
    std::string text = "x " + long_word + "B y\n";
    for (int i = 0; i < 250'000; ++i) text += "ABCDEFGH ";  // 9 bytes: block ends fall inside words
    file("text", text);
    const outcome o = run({"-m", "-l", "text"});
    const std::string expected =
        "    1  " + long_word + "b\n250000  abcdefgh\n    1  x\n    1  y\n" + summary(250'003, 4);
    // EXPECT_TRUE with a shortened message keeps a failure from printing the three million bytes
    // of the long word.
    EXPECT_TRUE(o.out == expected)
        << "listing of " << o.out.size() << " bytes: " << o.out.substr(0, 30) << " ... "
        << o.out.substr(o.out.size() > 200 ? o.out.size() - 200 : 0);
}

// An input of many blocks is counted on several threads, each block into a table of its own:
// the listing must be that of one count of the whole input, whichever thread saw a word, with
// words cut by block ends, folded capitals and sandhi consonants handled in every block, and a
// second document added to the counts of the first.
TEST_F(PlindenTest, LargeInputsGiveTheCountsOfOnePass) {
    std::mt19937 random(29);
    const std::string vocabulary[] = {"naan", "Naan", "paTittup",   "paTittu",   "avaL",
                                      "AVAL", "k",    "viiTTukkuc", "marangkaL", "x"};
    std::map<std::string, long> expected;
    // Repeats what -m and the sandhi rule do, in that order: paTittup becomes patittup, then
    // patittu, and k becomes the empty word. back() needs a word that is not empty, which the
    // vocabulary ensures.
    const auto fold_and_strip = [](std::string w) {
        for (char& c : w)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (std::string_view("kctpT").find(w.back()) != std::string_view::npos) w.pop_back();
        return w;
    };
    std::string text;
    long total = 0;
    for (int i = 0; i < 900'000; ++i) {
        std::string w = vocabulary[random() % std::size(vocabulary)];
        if (random() % 50 == 0) w += std::to_string(random() % 5000);  // many distinct words
        text += w;
        text += random() % 9 == 0 ? "\n" : "  ";
        ++expected[fold_and_strip(w)];
        ++total;
    }
    file("text", text);  // some 8 MB: many read blocks
    file("blank_only", "\n");
    std::string listing;
    for (auto& [word, count] : expected) {
        count *= 2;  // the document is read twice
        const std::string n = std::to_string(count);
        // Pads to five columns as summary() does and leaves longer counts whole; without the size
        // test, 5 - n.size() would wrap to a huge unsigned number.
        listing += std::string(n.size() < 5 ? 5 - n.size() : 0, ' ') + n + "  " + word + "\n";
    }
    const outcome o = run({"-dblank_only", "-m", "-l", "text", "text"});
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(o.out ==
                listing + summary(static_cast<int>(2 * total), static_cast<int>(expected.size())))
        << first_difference(o.out, listing);
}

TEST_F(PlindenTest, SortedInputIsCountedWithoutQuadraticCost) {
    std::string text;
    char word[16];
    // Seven digits with leading zeros make byte order equal to counting order, so the words arrive
    // already sorted, the worst case for a search tree that does not balance itself.
    for (int i = 0; i < 300'000; ++i) {
        std::snprintf(word, sizeof word, "w%07d\n", i);
        text += word;
    }
    file("sorted", text);
    const auto start = std::chrono::steady_clock::now();
    const outcome o = run({"-l", "sorted"});
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(o.out.ends_with(summary(300'000, 300'000)));
    // Two lines of 16 bytes: five columns of count, two blanks, eight bytes of word and the LF.
    EXPECT_EQ(o.out.substr(0, 32), "    1  w0000000\n    1  w0000001\n");
    EXPECT_LT(seconds, 10.0);  // a plain search tree needs some 4.5e10 comparisons here
}

TEST_F(PlindenTest, RunningOutOfMemoryGivesTheNoMoreCoreMessage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit allows";
#endif
    std::string text;
    char word[16];
    // All two million words differ and have 8 bytes each, 16 million bytes before any bookkeeping.
    // The limit of 48 MiB leaves about 25 bytes a word for the whole process.
    for (int i = 0; i < 2'000'000; ++i) {
        std::snprintf(word, sizeof word, "w%07d ", i);
        text += word;
    }
    file("many", text);
    const outcome o = run({"-", "many"}, "naan\n", rlim_t{48} << 20);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "naan\n");  // the standard-input listing was already printed
    EXPECT_EQ(o.err, no_memory_message);
}

}  // namespace
