// The manual pages document every option that the programs' usage texts show, so that an option
// added later cannot be left out of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string source_dir = MORAVIL_SOURCE_DIR;
const std::string binary_dir = MORAVIL_BINARY_DIR;

struct pipe_closer {
    void operator()(std::FILE* f) const { pclose(f); }
};

// The standard output of a shell command.
std::string output_of(const std::string& command) {
    std::unique_ptr<std::FILE, pipe_closer> p{popen(command.c_str(), "r")};
    std::string out;
    char block[4096];
    for (std::size_t n; p && (n = std::fread(block, 1, sizeof block, p.get())) > 0;)
        out.append(block, n);
    return out;
}

// The page's source with the escaped hyphens ("\-") read as hyphens.
std::string page_source(const std::string& name) {
    std::ifstream in(source_dir + "/man/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return std::regex_replace(ss.str(), std::regex(R"(\\-)"), "-");
}

// True when the page gives the option a paragraph of its own: a line ".B OPTION" or
// ".BI OPTION ..." (a tagged paragraph's heading).
bool documents(const std::string& page, const std::string& option) {
    for (const char* macro : {".B ", ".BI "}) {
        const std::string heading = std::string("\n") + macro + option;
        for (auto at = page.find(heading); at != std::string::npos;
             at = page.find(heading, at + 1)) {
            const char after = page[at + heading.size()];
            if (after == '\n' || after == ' ' || std::isupper(static_cast<unsigned char>(after)))
                return true;
        }
    }
    return false;
}

// Every match of the pattern's first group in the text.
std::set<std::string> matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> out;
    const std::regex re(pattern);
    for (std::sregex_iterator i(text.begin(), text.end(), re), end; i != end; ++i)
        out.insert((*i)[1].str());
    return out;
}

TEST(ManPages, MoravilDocumentsEveryOptionOfItsUsage) {
    const auto usage = output_of(binary_dir + "/src/shell/moravil --help");
    const auto options = matches(usage, R"((--[a-z][a-z-]*))");
    ASSERT_GE(options.size(), 10u) << usage;
    const auto page = page_source("moravil.1");
    for (const auto& o : options) EXPECT_TRUE(documents(page, o)) << o;
}

TEST(ManPages, PlindenDocumentsEveryOptionOfItsUsage) {
    const auto usage = output_of(binary_dir + "/src/plinden/plinden");
    // The option lines of the usage: "-l: ...", "- : ...".
    auto options = matches(usage, R"(\n(-[a-z]?) ?:)");
    ASSERT_GE(options.size(), 6u) << usage;
    options.insert("--help");
    const auto page = page_source("plinden.1");
    for (const auto& o : options) EXPECT_TRUE(documents(page, o)) << o;
}

// The check itself: an option missing from a page is found.
TEST(ManPages, AnUndocumentedOptionIsFound) {
    const std::string page = "\n.TP\n.B --tag\ntext\n.TP\n.BI --lexicon \" FILE\"\n";
    EXPECT_TRUE(documents(page, "--tag"));
    EXPECT_TRUE(documents(page, "--lexicon"));
    EXPECT_FALSE(documents(page, "--format"));
    EXPECT_FALSE(documents(page, "--ta"));
}

}  // namespace
