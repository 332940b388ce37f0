// The examples file that the "e" command shows must be what the program really answers: the test
// regenerates it from data/examples.in with the tagger just built and compares it with
// data/examples.dat, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string source_dir = MORAVIL_SOURCE_DIR;
const std::string moravil = MORAVIL_BINARY_DIR "/src/shell/moravil";

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs the generator with the built tagger and the delivered list and dictionary; gives its output,
// or fails the test when the generator fails.
std::string regenerated_examples() {
    const auto out = std::filesystem::temp_directory_path() /
                     ("moravil_examples_" + std::to_string(::getpid()) + ".dat");
    const std::string command = "sh '" + source_dir + "/tools/make_examples.sh' '" + moravil +
                                "' '" + source_dir + "/data/examples.in' '" + source_dir +
                                "/data/mywords.dat' > '" + out.string() + "'";
    const int status = std::system(command.c_str());
    std::string text = read_file(out);
    std::filesystem::remove(out);
    EXPECT_EQ(status, 0) << command;
    return text;
}

TEST(ExamplesFile, IsWhatTheTaggerAnswersToday) {
    const auto delivered = read_file(source_dir + "/data/examples.dat");
    const auto fresh = regenerated_examples();
    ASSERT_FALSE(fresh.empty());
    if (fresh == delivered) return;
    const auto a = lines_of(delivered), b = lines_of(fresh);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    ADD_FAILURE() << "data/examples.dat differs from what the tagger gives at line " << i + 1
                  << ":\n  file:   " << (i < a.size() ? a[i] : "(end of file)")
                  << "\n  tagger: " << (i < b.size() ? b[i] : "(end of output)")
                  << "\nregenerate it with tools/make_examples.sh";
}

TEST(ExamplesFile, ShowsEveryInputOfTheListWithAnAnswer) {
    const auto examples = lines_of(read_file(source_dir + "/data/examples.dat"));
    for (const auto& input : lines_of(read_file(source_dir + "/data/examples.in"))) {
        if (input.empty() || input.starts_with("# ")) continue;
        bool shown = false;
        for (std::size_t i = 0; i + 1 < examples.size() && !shown; ++i)
            shown = examples[i] == "  " + input && examples[i + 1].starts_with("      mytag([");
        EXPECT_TRUE(shown) << "the example " << input << " is not shown with its answer";
    }
}

}  // namespace
