// How the batch modes read the characters of their input, run as the built program: a line of
// Unicode Tamil is read as such without being told, --unicode and --translit force one
// writing, and the characters that are neither ASCII nor Tamil, the Unicode blanks, the
// byte-order mark and decomposed text come out in a form every reader of the output accepts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/run_program.hpp"

namespace moravil {
namespace {

using testing::moravil_binary;
using testing::program_result;
using testing::run_program;
using testing::scratch_dir;

// maram, avan and vandtaan in Tamil script.
const std::string maram = "\xe0\xae\xae\xe0\xae\xb0\xe0\xae\xae\xe0\xaf\x8d";
const std::string avan = "\xe0\xae\x85\xe0\xae\xb5\xe0\xae\xa9\xe0\xaf\x8d";
const std::string vandtaan =
    "\xe0\xae\xb5\xe0\xae\xa8\xe0\xaf\x8d\xe0\xae\xa4\xe0\xae\xbe\xe0\xae\xa9\xe0\xaf\x8d";
// koNTu with its o sign written in two parts (e sign, aa sign), and composed.
const std::string kontu_split =
    "\xe0\xae\x95\xe0\xaf\x86\xe0\xae\xbe\xe0\xae\xa3\xe0\xaf\x8d"
    "\xe0\xae\x9f\xe0\xaf\x81";
const std::string kontu =
    "\xe0\xae\x95\xe0\xaf\x8a\xe0\xae\xa3\xe0\xaf\x8d\xe0\xae\x9f\xe0\xaf\x81";
const std::string bom = "\xef\xbb\xbf";

class InputWritingTest : public ::testing::Test {
  protected:
    InputWritingTest() {
        lexicon = dir.file("lex.dat",
                           "words(\"maram\",\"noun\",\"\",[])\n"
                           "words(\"avan\",\"pron\",\"\",[])\n"
                           "words(\"koNTu\",\"adv\",\"\",[])\n");
    }
    program_result run(std::vector<std::string> args, const std::string& input) {
        args.insert(args.end(), {"--lexicon", lexicon});
        return run_program(moravil_binary, args, input, dir);
    }
    std::string out(std::vector<std::string> args, const std::string& input) {
        const auto r = run(std::move(args), input);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        return r.out;
    }
    scratch_dir dir;
    std::string lexicon;
};

TEST_F(InputWritingTest, ALineOfTamilScriptIsReadAsUnicodeWithoutBeingTold) {
    // Line by line: a Tamil line as under --unicode, a transliterated one as it is.
    const std::string tamil = maram + " " + avan + "\n" + maram + " \xe2\x80\x94 x\n";
    const std::string mixed = maram + " " + avan + "\navan maram\n" + maram + " \xe2\x80\x94 x\n";
    EXPECT_EQ(out({"--tag"}, mixed), out({"--tag", "--unicode"}, mixed));
    for (const char* format : {"records", "tsv", "conllu"}) {
        EXPECT_EQ(out({"--tag", "--format", format}, tamil),
                  out({"--tag", "--unicode", "--format", format}, tamil))
            << format;
        EXPECT_EQ(out({"--tag", "--format", format}, "avan maram\n"),
                  out({"--tag", "--translit", "--format", format}, "avan maram\n"))
            << format;
    }
    EXPECT_EQ(out({"--tag"}, maram + " " + avan + "\n"),
              "mytag([[\"nom\",\"maram\"],[\"pron\",\"avan\"]])\n");
    EXPECT_EQ(out({"--script"}, maram + "\nmaram\n"), maram + "\n" + maram + "\n");
    // --translit takes Tamil letters for what they are in the transliteration: characters
    // with no analysis, each whole with its signs.
    EXPECT_EQ(out({"--tag", "--translit"}, avan + "\n"),
              "mytag([[\"nul\",\"\xe0\xae\x85\"],[\"nul\",\"\xe0\xae\xb5\"],[\"nul\",\"\xe0\xae\xa9"
              "\xe0\xaf\x8d\"]])\n");
    // The screen-font bytes stay letters of the transliteration.
    EXPECT_EQ(out({"--tag"}, "\x81\xa9\x8a\n"), "mytag([[\"nul\",\"\x81\xa9\x8a\"]])\n");
}

TEST_F(InputWritingTest, CharactersBeyondAsciiAreWholeTokensAndBlanksAreBlanks) {
    struct row {
        std::string input;    // a line in the transliteration
        std::string records;  // what --tag prints for it
    };
    const std::vector<row> rows = {
        {"\xe2\x80\x9cmaram\xe2\x80\x9d \xe2\x80\x94 \xc3\xa9",
         R"(mytag([["nul","“"],["nom","maram"],["nul","”"],["nul","—"],["nul","é"]]))"},
        // Unicode spaces and the bytes 28 to 31 part words as a blank does.
        {"maram\xc2\xa0"
         "avan\xe2\x80\xa8maram\x1f"
         "avan\xe3\x80\x80",
         R"(mytag([["nom","maram"],["pron","avan"],["nom","maram"],)"
         R"(["pron","avan"]]))"},
        // An accent stays on its letter; written composed, the pair is one character.
        {"x\xcc\x81 \xce\xb1\xcc\x81\xcc\x88", R"(mytag([["nul","x́"],["nul","ά̈"]]))"},
        {"e\xcc\x81", R"(mytag([["nul","é"]]))"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(out({"--tag"}, r.input + "\n"), r.records + "\n") << r.input;
        // Read as Unicode Tamil (a Tamil word in front), the other words are cut the same way.
        const auto unicode = out({"--tag"}, maram + " " + r.input + "\n");
        EXPECT_EQ(unicode, R"(mytag([["nom","maram"],)" + r.records.substr(7) + "\n") << r.input;
    }
}

TEST_F(InputWritingTest, AByteOrderMarkIsSkippedAtTheStartOfEveryFile) {
    const auto first = dir.file("first.txt", bom + "avan\n" + bom + "maram\n");
    const auto second = dir.file("second.txt", bom + maram + "\n");
    const auto plain_first = dir.file("plain_first.txt", "avan\n" + bom + "maram\n");
    const auto plain_second = dir.file("plain_second.txt", maram + "\n");
    for (const char* format : {"records", "tsv", "conllu"}) {
        // Only at the start of a file: further on it is a character of the text.
        EXPECT_EQ(out({"--tag", "--format", format, first, second}, ""),
                  out({"--tag", "--format", format, plain_first, plain_second}, ""))
            << format;
    }
    EXPECT_EQ(out({"--tag"}, bom + "avan\n"), "mytag([[\"pron\",\"avan\"]])\n");
    EXPECT_EQ(out({"--script", second}, ""), out({"--script", plain_second}, ""));
}

TEST_F(InputWritingTest, DecomposedTamilIsWrittenComposed) {
    const auto conllu = out({"--tag", "--format", "conllu"}, kontu_split + " " + avan + "\n");
    EXPECT_EQ(conllu, out({"--tag", "--format", "conllu"}, kontu + " " + avan + "\n"));
    EXPECT_NE(conllu.find("# text = " + kontu + " " + avan + "\n"), std::string::npos);
    EXPECT_NE(conllu.find("1\t" + kontu + "\t"), std::string::npos);
    EXPECT_EQ(out({"--tag", "--format", "tsv"}, kontu_split + "\n"),
              out({"--tag", "--format", "tsv"}, kontu + "\n"));
    EXPECT_EQ(out({"--script"}, kontu_split + "\n"), kontu + "\n");
}

TEST_F(InputWritingTest, CoNLLUReportsALineThatIsNotUtf8) {
    // The screen-font bytes are letters of the transliteration: records and tsv keep them,
    // CoNLL-U, which is UTF-8, reports their line and goes on.
    const std::string input = "avan \x81\xa9\nmaram\n";
    EXPECT_EQ(out({"--tag"}, input),
              "mytag([[\"pron\",\"avan\"],[\"nul\",\"\x81\xa9\"]])\n"
              "mytag([[\"nom\",\"maram\"]])\n");
    const auto r = run({"--tag", "--format", "conllu"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "moravil: (standard input):1: byte 6: invalid UTF-8 byte 81\n");
    EXPECT_EQ(r.out.find("avan"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("# sent_id = 2\n# text = maram\n"), std::string::npos) << r.out;
}

// Lines that each broke the CoNLL-U output once, in the transliteration and in Tamil script.
TEST_F(InputWritingTest, AwkwardCharactersGiveCoNLLUTheValidatorPasses) {
    const std::string validator = MORAVIL_SOURCE_DIR "/../shared/tools/ud-validate";
    if (!std::filesystem::exists(validator)) GTEST_SKIP() << "no validator at " << validator;
    if (run_program("/usr/bin/python3", {"-c", "import regex, termcolor, colorama"}, "", dir)
            .status != 0)
        GTEST_SKIP() << "the validator needs python3-regex, python3-termcolor, python3-colorama";
    const std::string lines = bom + maram + "\xc2\xa0" + avan + "\xe2\x80\xa8" + vandtaan +
                              "\n"
                              "avan\xc2\xa0maram\x1c\x1d\x1e\x1f vandtaan\xe2\x80\xa9x\n" +
                              kontu_split + " \xe2\x80\x9c" + avan + "\xe2\x80\x9d \xe2\x80\x94\n" +
                              "cafe\xcc\x81 \xce\xb1\xcc\x81\xcc\x88 " + maram + "e\xcc\x81\n" +
                              "\xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\xa6 \xf0\x9f\x98\x80\n";
    for (const std::vector<std::string>& writing :
         {std::vector<std::string>{}, {"--unicode"}, {"--translit"}}) {
        std::vector<std::string> args = {"--tag", "--format", "conllu"};
        args.insert(args.end(), writing.begin(), writing.end());
        const auto file = dir.file("out.conllu", out(args, lines));
        const auto checked = run_program(validator, {file}, "", dir);
        EXPECT_EQ(checked.status, 0) << (writing.empty() ? "" : writing[0]) << "\n"
                                     << checked.out.substr(0, 3000);
    }
}

}  // namespace
}  // namespace moravil
