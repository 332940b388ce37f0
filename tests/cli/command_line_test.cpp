#include "batch/command_line.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch.hpp"

namespace moravil::batch {
namespace {

using args = std::vector<std::string_view>;

TEST(CommandLine, OptionsSetTheModeAndItsSettings) {
    auto o = parse_command_line(args{"--tag", "--user-tags", "a", "--user-tags", "b", "--jobs", "3",
                                     "--format", "tsv", "--unicode", "-", "in.txt"});
    EXPECT_EQ(o.mode, batch_mode::tag);
    EXPECT_EQ(o.lexicon, "mywords.dat");
    EXPECT_EQ(o.user_tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o.jobs, 3u);
    EXPECT_EQ(o.format, output_format::tsv);
    EXPECT_TRUE(o.unicode);
    EXPECT_EQ(o.operands, (std::vector<std::string>{"-", "in.txt"}));

    EXPECT_EQ(o.longest_line, default_longest_line);

    // The longest line in bytes, or in binary multiples of them.
    const struct {
        std::string_view value;
        std::size_t bytes;
    } longest[] = {{"1", 1}, {"300", 300}, {"4K", 4096}, {"64M", 64u << 20}, {"2G", 2ull << 30}};
    for (const auto& c : longest)
        EXPECT_EQ(parse_command_line(args{"--tag", "--max-line", c.value}).longest_line, c.bytes)
            << c.value;

    // The mode may come after the lexicon; the value of --lexicon is never an option.
    o = parse_command_line(args{"--lexicon", "l.dat", "--forms", "cey"});
    EXPECT_EQ(o.mode, batch_mode::forms);
    EXPECT_EQ(o.lexicon, "l.dat");
    EXPECT_EQ(o.operands, std::vector<std::string>{"cey"});
    EXPECT_EQ(parse_command_line(args{"--forms", "--lexicon", "--forms"}).lexicon, "--forms");

    o = parse_command_line(args{"--script", "--bytes", "--format", "records"});
    EXPECT_EQ(o.mode, batch_mode::script);
    EXPECT_TRUE(o.bytes);
    o = parse_command_line(args{"--help", "--user-tags", "x"});
    EXPECT_EQ(o.mode, batch_mode::none);
    EXPECT_TRUE(o.help);

    o = parse_command_line(args{"--tag", "--extended"});
    EXPECT_TRUE(o.extended);
    EXPECT_TRUE(o.layers().extended);
    EXPECT_FALSE(parse_command_line(args{"--tag"}).layers().extended);
    // The guesser runs after the extended layer: --guess turns both on.
    o = parse_command_line(args{"--tag", "--guess"});
    EXPECT_TRUE(o.layers().extended);
    EXPECT_TRUE(o.layers().guess);
    EXPECT_FALSE(parse_command_line(args{"--tag", "--extended"}).layers().guess);
}

// The interactive program starts with no arguments or with only the options it takes; any
// other command line is a batch mode's, or a wrong one that the batch modes report.
TEST(CommandLine, TheInteractiveProgramTakesOnlyItsOwnOptions) {
    EXPECT_EQ(parse_command_line(args{"--extended"}).mode, batch_mode::interactive);
    ASSERT_TRUE(interactive_command_line(args{}));
    EXPECT_FALSE(interactive_command_line(args{})->extended);
    EXPECT_EQ(interactive_command_line(args{})->lexicon, "mywords.dat");
    ASSERT_TRUE(interactive_command_line(args{"--extended"}));
    EXPECT_TRUE(interactive_command_line(args{"--extended"})->extended);
    const auto named = interactive_command_line(args{"--lexicon", "other.dat", "--extended"});
    ASSERT_TRUE(named);
    EXPECT_EQ(named->lexicon, "other.dat");
    EXPECT_TRUE(named->extended);
    ASSERT_TRUE(interactive_command_line(args{"--guess"}));
    EXPECT_TRUE(interactive_command_line(args{"--guess"})->guess);
    EXPECT_TRUE(interactive_command_line(args{"--guess"})->layers().extended);
    for (const args& line :
         {args{"--extended", "file.txt"}, args{"--extended", "--lexicon"},
          args{"--lexicon", "x", "--user-tags", "y"}, args{"--extended", "--help"},
          args{"--tag", "--extended"}, args{"--extended", "--zzz"}})
        EXPECT_FALSE(interactive_command_line(line)) << line.size();
}

TEST(CommandLine, AWrongCommandLineSaysWhyWithTheUsageOfItsMode) {
    const struct {
        args line;
        std::string what;
        batch_mode usage;
    } cases[] = {
        {{"--tag", "--frobnicate"}, "unknown option --frobnicate", batch_mode::tag},
        {{"--tag", "--zzz", "--jobs", "0"}, "unknown option --zzz", batch_mode::tag},
        {{"--tag", "--jobs", "0", "--zzz"}, "--jobs needs a number from 1 to 256", batch_mode::tag},
        {{"--tag", "--jobs", "2x"}, "--jobs needs a number from 1 to 256", batch_mode::tag},
        {{"--tag", "--format", "xml"}, "unknown format xml", batch_mode::tag},
        {{"--tag", "--lexicon"}, "--lexicon needs a value", batch_mode::tag},
        {{"--user-tags", "x"}, "no mode given", batch_mode::none},
        {{"--extended", "in.txt"}, "no mode given", batch_mode::none},
        {{"--tag", "--script"}, "--tag and --script are two modes; give one", batch_mode::tag},
        {{"--script", "--user-tags", "x", "--tag"},
         "--tag and --script are two modes; give one",
         batch_mode::tag},
        {{"--tag", "--max-line", "0"},
         "--max-line needs a number of bytes, such as 64M",
         batch_mode::tag},
        {{"--tag", "--max-line", "1MK"},
         "--max-line needs a number of bytes, such as 64M",
         batch_mode::tag},
        {{"--tag", "--max-line", "2048G"},
         "--max-line needs a number of bytes, such as 64M",
         batch_mode::tag},
        {{"--tag", "--max-line", "k"},
         "--max-line needs a number of bytes, such as 64M",
         batch_mode::tag},
        {{"--script", "--jobs", "2"},
         "--script takes only --bytes, --unicode and --lexicon",
         batch_mode::script},
        {{"--script", "--extended"},
         "--script takes only --bytes, --unicode and --lexicon",
         batch_mode::script},
        {{"--help", "--bytes"}, "--bytes needs --script", batch_mode::none},
        // --forms takes only --lexicon and --help: anything else beginning with "-" is unknown
        // to it, wherever the mode is named.
        {{"--zzz", "--forms"}, "unknown option --zzz", batch_mode::forms},
        {{"--forms", "--format", "tsv"}, "unknown option --format", batch_mode::forms},
        {{"--forms", "--jobs"}, "unknown option --jobs", batch_mode::forms},
        {{"--forms", "-"}, "unknown option -", batch_mode::forms},
        {{"--tag", "--forms"}, "unknown option --tag", batch_mode::forms},
        {{"--forms", "--help", "--version"}, "unknown option --version", batch_mode::forms},
        {{"--forms", "--lexicon"}, "--lexicon needs a file name", batch_mode::forms},
        {{"--forms", "--extended"}, "unknown option --extended", batch_mode::forms},
        {{"--forms", "--guess"}, "unknown option --guess", batch_mode::forms},
        {{"--script", "--guess"},
         "--script takes only --bytes, --unicode and --lexicon",
         batch_mode::script},
    };
    for (const auto& c : cases) {
        try {
            parse_command_line(c.line);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const usage_error& e) {
            EXPECT_EQ(e.what, c.what);
            EXPECT_EQ(e.mode, c.usage) << c.what;
        }
    }
}

TEST(CommandLine, TheUsageListsEveryModeAndOption) {
    std::ifstream in(MORAVIL_SOURCE_DIR "/tests/fixtures/batch/usage.txt", std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    ASSERT_FALSE(expected.str().empty());
    for (const auto mode : {batch_mode::none, batch_mode::tag, batch_mode::script})
        EXPECT_EQ(usage_text(mode), expected.str());
    EXPECT_EQ(usage_text(batch_mode::forms), "usage: moravil --forms [--lexicon FILE] [ROOT...]\n");
}

}  // namespace
}  // namespace moravil::batch
