// The --script batch mode and --unicode input, run as the built program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/run_program.hpp"

namespace moravil {
namespace {

using testing::moravil_binary;
using testing::program_result;
using testing::run_program;
using testing::scratch_dir;

// Each test gets a fresh fixture, and so its own directory and lexicon file; nothing one test
// writes is seen by another.
class ScriptModeTest : public ::testing::Test {
  protected:
    // Three entries are enough for these tests. The third field of "10" holds font bytes, which
    // --bytes writes out as they stand and plain --script turns into Unicode.
    ScriptModeTest() {
        lexicon = dir.file("lex.dat",
                           "words(\"maram\",\"noun\",\"\",[])\n"
                           "words(\"10\",\"num\",\"\x97\x8E\",[])\n"
                           "words(\"paTi\",\"tr\",\"6\",[])\n");
    }
    // The lexicon option goes after the test's own arguments, file names included, so options are
    // also accepted behind the files. The arguments are taken by value, which leaves the caller's
    // list as it was.
    program_result run(std::vector<std::string> args, const std::string& input) {
        args.insert(args.end(), {"--lexicon", lexicon});
        return run_program(moravil_binary, args, input, dir);
    }
    scratch_dir dir;
    std::string lexicon;
};

TEST_F(ScriptModeTest, WritesEachLineInTamilScript) {
    // The input covers the line handling as well: the carriage return and the trailing blanks are
    // dropped, the empty line is kept, and text between a backquote and an apostrophe comes out
    // unchanged without its quotes.
    const auto r = run({"--script"}, "vandta\r\ncolliviTTeen 10  \n\n`OK' poo\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "வந்த\nசொல்லிவிட்டேன் கி\n\nOK போ\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(ScriptModeTest, WritesTheFontBytesWithBytes) {
    const auto r = run({"--script", "--bytes"}, "vandta\nkau 10\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "\x9F\xBE\x9A\n\x90\x97\x92 \x97\x8E\n");
}

TEST_F(ScriptModeTest, ReportsLinesWithoutRenderingAndFails) {
    const auto a = dir.file("a.txt", "maram\nbus\nnju\n");
    // The "-" stands for standard input, read after the named file. Lines that follow a failed one
    // are still rendered; the failure shows only in the messages and in the final status of 1.
    const auto r = run({"--script", a, "-"}, "ka-ma 12%\npaTi\nmaram 3b\n");
    EXPECT_EQ(r.status, 1);
    // One output line per input line: a failed line stays as an empty line. Digits and marks
    // with no Tamil-script form pass through; a letter without one fails its line.
    EXPECT_EQ(r.out, "மரம்\n\n\nக-ம 12%\nபடி\n\n");
    // Byte positions count from 1 and line numbers start again with each input: in "maram 3b" the
    // b follows five letters, a blank and a digit, so it is byte 8.
    EXPECT_EQ(r.err, "moravil: " + a +
                         ":2: no Tamil-script form for 'b' at byte 1\n"
                         "moravil: " +
                         a +
                         ":3: no Tamil-script form for 'nju' at byte 1\n"
                         "moravil: (standard input):3: no Tamil-script form for 'b' at byte 8\n");
}

TEST_F(ScriptModeTest, ReadsUnicodeInput) {
    // These are the words vandta and kau in Unicode, and they must give the same font bytes as
    // their transliterations do.
    const auto r = run({"--script", "--unicode", "--bytes"}, "வந்த\nகௌ\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "\x9F\xBE\x9A\n\x90\x97\x92\n");
}

TEST_F(ScriptModeTest, PlacesAFailureInUnicodeInputWithinItsTransliteration) {
    // "b" is byte 14 of the UTF-8 line but byte 7 of "maram b", which is what was rendered.
    const auto r = run({"--script", "--unicode"}, "மரம் b\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\n");
    // The closing words "of its transliteration" tell the reader that the position does not refer
    // to the bytes of the input line.
    EXPECT_EQ(r.err,
              "moravil: (standard input):1: no Tamil-script form for 'b' at byte 7 of its "
              "transliteration\n");
}

TEST_F(ScriptModeTest, TagsUnicodeInputInTheRecordForm) {
    // The second line is already transliterated and passes through --unicode unchanged, so both
    // spellings of maram get the same record.
    const auto r = run({"--tag", "--unicode", "--jobs", "2"}, "மரம் படி\r\nmaram\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "mytag([[\"nom\",\"maram\"],[\"imp.imp\",\"paTi\"]])\n"
              "mytag([[\"nom\",\"maram\"]])\n");
}

TEST_F(ScriptModeTest, InvalidUtf8IsReportedWithItsLineInBothModes) {
    const auto first = dir.file("first.txt", "மரம்\n");
    // The second line is one whole three-byte letter followed by the first two bytes of another,
    // so the fault is placed at byte 4, where the broken sequence starts.
    const auto bad = dir.file("bad.txt", "மரம்\nம\xE0\xAE\nபடி\n");
    const auto tagged = run({"--tag", "--unicode", first, bad}, "");
    EXPECT_EQ(tagged.status, 1);
    // A line that cannot be decoded still yields an empty record, which keeps output lines in step
    // with input lines; --script leaves an empty line for it instead.
    EXPECT_EQ(tagged.out,
              "mytag([[\"nom\",\"maram\"]])\nmytag([[\"nom\",\"maram\"]])\nmytag([])\n"
              "mytag([[\"imp.imp\",\"paTi\"]])\n");
    EXPECT_EQ(tagged.err, "moravil: " + bad + ":2: byte 4: invalid UTF-8 byte E0\n");

    const auto script = run({"--script", "--unicode", bad}, "");
    EXPECT_EQ(script.status, 1);
    EXPECT_EQ(script.out, "மரம்\n\nபடி\n");
    EXPECT_EQ(script.err, "moravil: " + bad + ":2: byte 4: invalid UTF-8 byte E0\n");
}

// With the files tagged on several threads at once, each fault is still told with its own
// file and line, after that file's output and before the next file's faults.
TEST_F(ScriptModeTest, InvalidUtf8InSeveralFilesOnSeveralJobs) {
    std::string many;
    for (int i = 0; i < 9000; ++i) many += "மரம் படி\n";
    const auto first = dir.file("first.txt", many);
    const auto bad = dir.file("bad.txt", "மரம்\nம\xE0\xAE\n");
    const auto also = dir.file("also.txt", "\xFF\n" + many + "\xFF\n");
    const auto jobs1 = run({"--tag", "--unicode", "--jobs", "1", first, bad, also}, "");
    const auto jobs4 = run({"--tag", "--unicode", "--jobs", "4", first, bad, also}, "");
    EXPECT_EQ(jobs4.status, 1);
    // The run with one job is the reference: the number of threads must change neither the order
    // of the output nor that of the messages.
    EXPECT_EQ(jobs4.out, jobs1.out);
    const auto expected = "moravil: " + bad + ":2: byte 4: invalid UTF-8 byte E0\n" +
                          "moravil: " + also + ":1: byte 1: invalid UTF-8 byte FF\n" +
                          "moravil: " + also + ":9002: byte 1: invalid UTF-8 byte FF\n";
    EXPECT_EQ(jobs4.err, expected);
    EXPECT_EQ(jobs1.err, expected);
}

TEST_F(ScriptModeTest, RejectsOptionsThatDoNotFitTheMode) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--script", "--tag"}, {"--tag", "--bytes"}, {"--script", "--jobs", "2"}}) {
        // A wrong combination of options ends with status 2 and a single line of message, whereas
        // a failure during a run gives status 1.
        const auto r = run(args, "");
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("(moravil --help gives the usage)"), std::string::npos) << r.err;
    }
    // This calls the program directly because run() would add a second --lexicon after the missing
    // one.
    const auto missing =
        run_program(moravil_binary, {"--script", "--lexicon", "none.dat"}, "", dir);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("error 7002"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace moravil
