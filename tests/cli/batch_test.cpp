// The --tag batch mode, run as a program: its output format, its errors and bad input.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.hpp"

namespace moravil {
namespace {

using testing::moravil_binary;
using testing::program_result;
using testing::run_program;
using testing::scratch_dir;

// GoogleTest builds a new fixture object for each TEST_F, so the lexicon is written afresh each
// time and files one test adds do not reach the next.
class BatchTest : public ::testing::Test {
  protected:
    BatchTest() {
        lexicon = dir.file("lex.dat",
                           "words(\"maram\",\"noun\",\"\",[])\n"
                           "words(\"paTi\",\"tr\",\"6\",[])\n"
                           "words(\"nalla\",\"adj\",\"\",[])\n");
    }
    // The fixed options come first and more is appended, so a test can pass further options,
    // operands or both. A test that needs another lexicon, or none, calls run_program itself.
    program_result tag(const std::string& input, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--tag", "--lexicon", lexicon};
        args.insert(args.end(), more.begin(), more.end());
        return run_program(moravil_binary, args, input, dir);
    }
    scratch_dir dir;
    std::string lexicon;
};

TEST_F(BatchTest, WritesOneRecordPerLineInInputOrder) {
    // Five lines with different endings: CR LF, trailing blanks, an empty line, blanks alone, and
    // a last line with no newline. Each still gives one record, so record n answers line n.
    const auto r = tag("maram paTi\r\nnalla   \n\n   \nqzq ?");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "mytag([[\"nom\",\"maram\"],[\"imp.imp\",\"paTi\"]])\n"
              "mytag([[\"adj\",\"nalla\"]])\n"
              "mytag([])\n"
              "mytag([])\n"
              "mytag([[\"nul\",\"qzq\"],[]])\n");
}

TEST_F(BatchTest, ReadsFilesInOrderAndDashAsStandardInput) {
    const auto a = dir.file("a.txt", "maram\n");
    const auto b = dir.file("b.txt", "nalla");
    // The operands set the order, so the record from standard input falls between those of the two
    // files. The last line of b.txt has no newline and still counts.
    const auto r = tag("paTi\n", {a, "-", b});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "mytag([[\"nom\",\"maram\"]])\nmytag([[\"imp.imp\",\"paTi\"]])\n"
              "mytag([[\"adj\",\"nalla\"]])\n");
}

TEST_F(BatchTest, UserTagFilesAreReadAfterTheLexicon) {
    const auto u = dir.file("u.dat",
                            "markit(\"qzq\",[\"noun\",\"x1\"])\nmarkit(\"qzq\",[\"adj\",\"x2\"])\n"
                            "words(\"xyz\",\"noun\",\"\",[])\n");
    // Of the two markit lines for qzq the first one wins, giving x1 and not x2. The words record
    // in the same file works as a lexicon entry, so xyz comes out as nom.
    const auto r = tag("qzq xyz maram\n", {"--user-tags", u});
    EXPECT_EQ(r.out, "mytag([[\"noun\",\"x1\"],[\"nom\",\"xyz\"],[\"nom\",\"maram\"]])\n") << r.err;
}

TEST_F(BatchTest, ABadLexiconLineNamesTheFileTheLineAndTheCode) {
    const auto bad =
        dir.file("bad.dat", "words(\"a\",\"noun\",\"\",[])\nwords(\"b\", \"noun\",\"\",[])\n");
    // The second record has a blank before "noun", which the lexicon format does not allow. Output
    // must stay empty: a lexicon with one bad line is refused whole, although its first record
    // would serve the input.
    const auto r = run_program(moravil_binary, {"--tag", "--lexicon", bad}, "a\n", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("moravil: " + bad + ":2: error 1403 (column "), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(": expected '\"' to open the quoted "), std::string::npos) << r.err;
}

TEST_F(BatchTest, MissingFilesAndWrongOptions) {
    auto r = run_program(moravil_binary, {"--tag", "--lexicon", dir.path("none.dat")}, "", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error 7002"), std::string::npos) << r.err;

    r = tag("", {dir.path("absent.txt")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("moravil: cannot open " + dir.path("absent.txt") + ": "),
              std::string::npos)
        << r.err;

    // A wrong option is one line, what was wrong and where the usage is, not the usage.
    r = tag("", {"--frobnicate"});
    // Status 2 means a wrong command line; the unreadable files above gave 1.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "moravil: unknown option --frobnicate (moravil --help gives the usage)\n");
    EXPECT_EQ(r.out, "");

    r = run_program(moravil_binary, {"--help"}, "", dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("usage: moravil --tag"), std::string::npos);
}

TEST_F(BatchTest, DefaultLexiconIsMywordsDatInTheCurrentDirectory) {
    dir.file("mywords.dat", "words(\"kal\",\"noun\",\"\",[])\n");
    // No --lexicon is passed, so the word is found only if the program runs with the scratch
    // directory as its current directory.
    const auto r = run_program(moravil_binary, {"--tag"}, "kal\n", dir);
    EXPECT_EQ(r.out, "mytag([[\"nom\",\"kal\"]])\n") << r.err;
}

TEST_F(BatchTest, SurvivesGarbageLongLinesAndNulBytes) {
    std::string garbage;
    // 7919 is odd, so any 256 consecutive values of i give each byte value once, newline and NUL
    // included. The sequence is fixed, which makes a failure repeatable.
    for (int i = 0; i < 20000; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
    auto r = tag(garbage);
    EXPECT_EQ(r.status, 0) << r.err;

    std::string long_line(100 * 1024, 'a');
    long_line += " maram\n";
    r = tag(long_line);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("[\"nom\",\"maram\"]"), std::string::npos);

    using namespace std::string_literals;
    // The s suffix keeps the length of the literal. Without it the string would end at the NUL and
    // only the first maram would be sent. The NUL parts the two words and is a token of its own.
    r = tag("maram\0maram\n"s);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "mytag([[\"nom\",\"maram\"],[\"nul\",\"\0\"],[\"nom\",\"maram\"]])\n"s);
}

TEST_F(BatchTest, AFullDiskIsAnErrorNotSuccess) {
    const auto in = testing::shell_quote(dir.file("in.txt", "maram\n"));
    const auto lex = testing::shell_quote(lexicon);
    const std::vector<std::string> command_lines = {"--tag --lexicon " + lex + " " + in,
                                                    "--script --lexicon " + lex + " " + in,
                                                    "--forms --lexicon " + lex,
                                                    "--help",
                                                    "--version",
                                                    "--forms --help"};
    // Writes to /dev/full fail for lack of space. The short outputs matter as much as the long
    // ones, since a buffered write may fail only when it is flushed. The verb paTi in the lexicon
    // gives --forms a line to write.
    for (const auto& args : command_lines) {
        const std::string cmd =
            testing::shell_quote(moravil_binary) + " " + args + " >/dev/full 2>/dev/null";
        const int raw = std::system(cmd.c_str());
        // std::system returns a wait status, and WEXITSTATUS has a meaning only after WIFEXITED
        // holds.
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 1) << args;
    }
}

}  // namespace
}  // namespace moravil
