// Every "$ command" example of the README is run, and what it writes must be what the README
// shows under it, so that the README cannot fall behind the programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string source_dir = MORAVIL_SOURCE_DIR;
const std::string binary_dir = MORAVIL_BINARY_DIR;

// An example: the command after "$ " and the lines shown under it, each line of the README
// indented by four blanks.
struct example {
    int line = 0;
    std::string command;
    std::string output;
};

constexpr std::string_view indent = "    ";
constexpr std::string_view command_mark = "    $ ";

std::vector<example> examples_of(const std::string& text) {
    std::vector<example> out;
    std::istringstream in(text);
    int number = 0;
    bool in_output = false;  // the lines read belong to the last example's output
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.starts_with(command_mark)) {
            out.push_back({number, line.substr(command_mark.size()), ""});
            in_output = true;
        } else if (in_output && line.starts_with(indent)) {
            out.back().output += line.substr(indent.size()) + "\n";
        } else {
            in_output = false;
        }
    }
    return out;
}

struct pipe_closer {
    void operator()(std::FILE* f) const { pclose(f); }
};

// The standard output of the command run by bash in the source tree, the README's "build/"
// being the build tree the tests run from.
std::string output_of(const std::string& command) {
    const std::string built =
        std::regex_replace(command, std::regex(R"((^|[ |;(])build/)"), "$1" + binary_dir + "/");
    std::string quoted = "'";
    for (char c : built) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    std::unique_ptr<std::FILE, pipe_closer> p{
        popen(("cd '" + source_dir + "' && bash -c " + quoted).c_str(), "r")};
    std::string out;
    char block[4096];
    for (std::size_t n; p && (n = std::fread(block, 1, sizeof block, p.get())) > 0;)
        out.append(block, n);
    return out;
}

std::string readme() {
    std::ifstream in(source_dir + "/README.md", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ReadmeExamples, EveryExampleWritesWhatTheReadmeShows) {
    const auto examples = examples_of(readme());
    ASSERT_GE(examples.size(), 3u);
    for (const auto& e : examples) {
        EXPECT_FALSE(e.output.empty()) << "README.md:" << e.line << " shows no output";
        EXPECT_EQ(output_of(e.command), e.output) << "README.md:" << e.line << ": " << e.command;
    }
}

// An analysis the prose shows for a word, such as koocampattil ["loc","koocampam","guess"].
struct word_example {
    std::string word;
    std::string analysis;
};

// The words of the text directly followed by an analysis list, the text's line breaks read as
// blanks (a word and its analysis may stand on two lines).
std::vector<word_example> word_examples_of(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    static const std::regex pair(
        R"re(([A-Za-z0-9][A-Za-z0-9.-]*) +(\["[^"\]]*"(,"[^"\]]*")*\]))re");
    std::vector<word_example> out;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), pair); m != std::sregex_iterator();
         ++m)
        out.push_back({(*m)[1].str(), (*m)[2].str()});
    return out;
}

// Every analysis the prose shows for a word is what the tagger gives the word with every layer
// on: the layers only fill gaps, so a word keeps there what the rules or the extended layer
// give it, whichever section shows it.
TEST(ReadmeExamples, EveryAnalysisShownForAWordIsTheTaggers) {
    const auto examples = word_examples_of(readme());
    ASSERT_GE(examples.size(), 3u);
    for (const auto& e : examples)
        EXPECT_EQ(output_of("echo '" + e.word + "' | build/src/shell/moravil --tag --guess"),
                  "mytag([" + e.analysis + "])\n")
            << e.word;
}

// The reading of the examples: an example ends at the first line that is not indented, and an
// output that differs from the one shown is found.
TEST(ReadmeExamples, AnExampleWithAnotherOutputIsFound) {
    const auto examples =
        examples_of("text\n\n    $ printf 'a\\nb\\n'\n    a\n    c\nafter\n    not output\n");
    ASSERT_EQ(examples.size(), 1u);
    EXPECT_EQ(examples[0].line, 3);
    EXPECT_EQ(examples[0].output, "a\nc\n");
    EXPECT_NE(output_of(examples[0].command), examples[0].output);
    EXPECT_EQ(output_of(examples[0].command), "a\nb\n");
}

TEST(ReadmeExamples, AWordAndItsAnalysisAreReadAcrossALineBreak) {
    const auto examples = word_examples_of(
        "as kuvittaar\n[\"pa\",\"kuvi\",\"3pl\"], not `[\"nul\",...]` nor 1992-m [\"num\"]");
    ASSERT_EQ(examples.size(), 2u);
    EXPECT_EQ(examples[0].word, "kuvittaar");
    EXPECT_EQ(examples[0].analysis, "[\"pa\",\"kuvi\",\"3pl\"]");
    EXPECT_EQ(examples[1].word, "1992-m");
    EXPECT_EQ(examples[1].analysis, "[\"num\"]");
}

}  // namespace
