// Bad input to the batch modes and how each ends: a clear message naming the file (and line)
// and a failing status, or a normal run; never a crash, a hang or success after lost output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "support/run_program.hpp"

namespace moravil {
namespace {

using testing::moravil_binary;
using testing::run_program;
using testing::scratch_dir;

struct bad_case {
    std::string name;
    std::vector<std::string> args;  // "@file" names a file of the scratch directory
    std::string input;
    int status;
    std::string err;  // a piece the standard error must hold ("" for none expected)
};

TEST(BadInput, EveryCaseEndsWithItsStatusAndMessage) {
    scratch_dir dir;
    dir.file("lex.dat", "words(\"maram\",\"noun\",\"\",[])\n");
    dir.file("empty.dat", "");
    dir.file("blank_line.dat", "words(\"maram\",\"noun\",\"\",[])\n\n");
    dir.file("binary.dat", std::string("\x00\x01\xff(\"", 5));
    dir.file("bad_int.dat", "count(99999)\n");
    dir.file("cr_only.txt", "maram\rmaram\r");
    dir.file("no_break.txt", "maram");
    dir.file("bad.utf8", "\xe0\xae\xae\xe0\xae\xb0\n\xc3\x28\n");
    ::mkdir(dir.path("dir.dat").c_str(), 0755);
    const std::vector<bad_case> cases = {
        {"lexicon is a directory", {"--tag", "--lexicon", "@dir.dat"}, "", 1, "error 7005"},
        {"lexicon missing", {"--tag", "--lexicon", "@none.dat"}, "", 1, "error 7002"},
        {"lexicon in a missing directory",
         {"--tag", "--lexicon", "@no/x.dat"},
         "",
         1,
         "error 7003"},
        {"empty lexicon",
         {"--tag", "--lexicon", "@empty.dat"},
         "maram\n",
         0,
         "empty.dat holds no words records; every word will be a problem word"},
        {"lexicon of no words records",
         {"--tag", "--lexicon", "/dev/null"},
         "maram\n",
         0,
         "moravil: warning: /dev/null holds no words records"},
        {"lexicon with an empty line",
         {"--tag", "--lexicon", "@blank_line.dat"},
         "",
         1,
         "blank_line.dat:2: error 1407"},
        {"binary lexicon",
         {"--tag", "--lexicon", "@binary.dat"},
         "",
         1,
         "binary.dat:1: error 1407"},
        {"integer out of range", {"--tag", "--lexicon", "@bad_int.dat"}, "", 1, ":1: error 1401"},
        {"user tag file missing",
         {"--tag", "--lexicon", "@lex.dat", "--user-tags", "@none.dat"},
         "",
         1,
         "error 7002"},
        {"input is a directory",
         {"--tag", "--lexicon", "@lex.dat", "@dir.dat"},
         "",
         1,
         "cannot read"},
        {"CR-only line ends", {"--tag", "--lexicon", "@lex.dat", "@cr_only.txt"}, "", 0, ""},
        {"no final line break", {"--tag", "--lexicon", "@lex.dat", "@no_break.txt"}, "", 0, ""},
        {"invalid UTF-8 under --unicode",
         {"--tag", "--unicode", "--lexicon", "@lex.dat", "@bad.utf8"},
         "",
         1,
         "bad.utf8:2"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args;
        for (const auto& a : c.args) args.push_back(a.starts_with("@") ? dir.path(a.substr(1)) : a);
        const auto r = run_program(moravil_binary, args, c.input, dir);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
        if (!c.err.empty()) {
            EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << ": " << r.err;
        }
    }
}

TEST(BadInput, LineEndsAndTheLastLineAreKept) {
    scratch_dir dir;
    const auto lex = dir.file("lex.dat", "words(\"maram\",\"noun\",\"\",[])\n");
    // A lone CR is a blank inside the line; the line ends only at LF or at the end of the file.
    auto r = run_program(moravil_binary, {"--tag", "--lexicon", lex}, "maram\rmaram\r", dir);
    EXPECT_EQ(r.out, "mytag([[\"nom\",\"maram\"],[\"nom\",\"maram\"]])\n");
    r = run_program(moravil_binary, {"--tag", "--lexicon", lex}, "maram\nmaram", dir);
    EXPECT_EQ(r.out, "mytag([[\"nom\",\"maram\"]])\nmytag([[\"nom\",\"maram\"]])\n");
}

TEST(BadInput, ATenMegabyteLineIsTaggedWhole) {
    scratch_dir dir;
    const auto lex = dir.file("lex.dat", "words(\"maram\",\"noun\",\"\",[])\n");
    std::string line;
    while (line.size() < 10u << 20) line += "maram ";
    line += "marangkaLilirundtu";
    const std::string word(10u << 20, 'a');
    const auto r = run_program(moravil_binary, {"--tag", "--jobs", "2", "--lexicon", lex},
                               line + "\n" + word + "\n", dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2);
    // The long word comes out whole, as a problem word. A run of its letter as long as the
    // word proves it in one pass; a substring search is quadratic under AddressSanitizer, which
    // checks the word's whole length at every compare.
    std::size_t longest = 0;
    for (std::size_t run = 0; char c : r.out)
        longest = std::max(longest, run = c == 'a' ? run + 1 : 0);
    EXPECT_EQ(longest, word.size());
}

// An input that is also the standard output (opened for reading and writing on it) would be
// overwritten as it is read: it is refused, and left as it was, before anything is written;
// help and version that cannot be written say so.
TEST(BadInput, AnInputThatIsTheOutputIsRefusedAndKept) {
    scratch_dir dir;
    const auto lex = dir.file("lex.dat", "words(\"maram\",\"noun\",\"\",[])\n");
    const std::string text = "maram maram\nmaram\n";
    const auto input = dir.file("in.txt", text);
    const auto program = testing::shell_quote(moravil_binary);
    const auto lexicon = testing::shell_quote(lex);
    const auto named = testing::shell_quote(input);
    for (const std::string& line :
         {program + " --tag --lexicon " + lexicon + " " + named + " 1<>" + named,
          program + " --tag --lexicon " + lexicon + " - < " + named + " 1<>" + named,
          program + " --script --lexicon " + lexicon + " " + named + " 1<>" + named}) {
        const auto r = run_program("/bin/sh", {"-c", line}, "", dir);
        EXPECT_EQ(r.status, 1) << line;
        EXPECT_NE(r.err.find("is also the standard output"), std::string::npos) << r.err;
        EXPECT_EQ(dir.read("in.txt"), text) << line;
    }
    // Another file, or a device, as the output is no clash.
    auto r = run_program("/bin/sh",
                         {"-c", program + " --tag --lexicon " + lexicon + " " + named + " > " +
                                    testing::shell_quote(dir.path("out.txt"))},
                         "", dir);
    EXPECT_EQ(r.status, 0) << r.err;
    const auto written = dir.read("out.txt");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2);
    for (const std::string option : {"--help", "--version"}) {
        r = run_program("/bin/sh", {"-c", program + " " + option + " > /dev/full"}, "", dir);
        EXPECT_EQ(r.status, 1) << option;
        EXPECT_NE(r.err.find("cannot write the output"), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace moravil
