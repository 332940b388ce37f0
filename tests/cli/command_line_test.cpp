/*
 * Calls the command line parser directly, without starting the program, and checks the settings it
 * returns or the error it throws. Accepted lines yield a command_line holding the mode, the run
 * settings and the operands; refused ones throw a usage_error with a message and the mode whose
 * usage applies. The argument lists are views of string literals, so they stay valid however long
 * a result is kept. The usage texts are checked last, the shared one against a fixture file.
 */
#include "cli/command_line.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "output/output_format.hpp"

namespace moravil::cli {
namespace {

using args = std::vector<std::string_view>;

TEST(CommandLine, OptionsSetTheModeAndItsSettings) {
    // A repeated --user-tags adds to the list in the order given, and a lone "-" is an operand,
    // not an option. No --lexicon is given, so the default name must remain.
    auto o = parse_command_line(args{"--tag", "--user-tags", "a", "--user-tags", "b", "--jobs", "3",
                                     "--format", "tsv", "--unicode", "-", "in.txt"});
    EXPECT_EQ(o.mode, program_mode::tag);
    EXPECT_EQ(o.run.knowledge.lexicon, "mywords.dat");
    EXPECT_EQ(o.run.knowledge.user_tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o.jobs, 3u);
    // format_named gives a result that has to be dereferenced, so the comparison is between the
    // formats themselves.
    EXPECT_EQ(o.run.format, *output::format_named("tsv"));
    EXPECT_EQ(o.run.script, input_script::unicode);
    // Each line's writing is read from it unless one is forced.
    EXPECT_EQ(parse_command_line(args{"--tag"}).run.script, input_script::detect);
    EXPECT_EQ(parse_command_line(args{"--script", "--translit"}).run.script,
              input_script::translit);
    EXPECT_EQ(o.operands, (std::vector<std::string>{"-", "in.txt"}));

    // o still holds the first command line, which had no --max-line, so this is the default limit.
    EXPECT_EQ(o.run.longest_line, default_longest_line);

    // The longest line in bytes, or in binary multiples of them.
    const struct {
        // The suffixes K, M and G multiply by 2 to the power 10, 20 and 30: 4K is 4 * 1024 = 4096
        // bytes and 64M is 67108864.
        std::string_view value;
        std::size_t bytes;
    } longest[] = {{"1", 1}, {"300", 300}, {"4K", 4096}, {"64M", 64u << 20}, {"2G", 2ull << 30}};
    for (const auto& c : longest)
        EXPECT_EQ(parse_command_line(args{"--tag", "--max-line", c.value}).run.longest_line,
                  c.bytes)
            << c.value;

    // The mode may come after the lexicon; the value of --lexicon is never an option.
    o = parse_command_line(args{"--lexicon", "l.dat", "--forms", "cey"});
    EXPECT_EQ(o.mode, program_mode::forms);
    EXPECT_EQ(o.run.knowledge.lexicon, "l.dat");
    EXPECT_EQ(o.operands, std::vector<std::string>{"cey"});
    // The first --forms sets the mode; the second is taken as the value of --lexicon and not read
    // as an option.
    EXPECT_EQ(parse_command_line(args{"--forms", "--lexicon", "--forms"}).run.knowledge.lexicon,
              "--forms");

    o = parse_command_line(args{"--script", "--bytes", "--format", "records"});
    EXPECT_EQ(o.mode, program_mode::script);
    EXPECT_TRUE(o.bytes);
    o = parse_command_line(args{"--help", "--user-tags", "x"});
    // --help lifts the need for a mode. The same --user-tags without it is refused with "no mode
    // given", as the table of errors below shows.
    EXPECT_EQ(o.mode, program_mode::none);
    EXPECT_TRUE(o.help);

    o = parse_command_line(args{"--tag", "--extended"});
    EXPECT_TRUE(o.run.layers.extended);
    EXPECT_FALSE(parse_command_line(args{"--tag"}).run.layers.extended);
    // The guesser runs after the extended layer: --guess turns both on, in either order.
    for (const auto& line : {args{"--tag", "--guess"}, args{"--tag", "--guess", "--extended"},
                             args{"--tag", "--extended", "--guess"}}) {
        o = parse_command_line(line);
        // The failure message prints the number of arguments: 2 means --guess alone, 3 means one
        // of the two lines that also give --extended.
        EXPECT_TRUE(o.run.layers.extended) << line.size();
        EXPECT_TRUE(o.run.layers.guess) << line.size();
    }
    // The link runs one way: --guess brings in the extended layer, but --extended does not start
    // the guesser.
    EXPECT_FALSE(parse_command_line(args{"--tag", "--extended"}).run.layers.guess);
}

// The interactive program starts with no arguments or with only the options it takes; any
// other command line is a batch mode's, or a wrong one that the batch modes report.
TEST(CommandLine, TheInteractiveProgramTakesOnlyItsOwnOptions) {
    // Returns the parsed line only if it selects the interactive mode, and an empty optional for
    // any other mode. A usage_error is not caught here but passes to the caller.
    const auto interactive = [](const args& line) -> std::optional<command_line> {
        auto o = parse_command_line(line);
        if (o.mode != program_mode::interactive) return std::nullopt;
        return o;
    };
    // Each optional is asserted before it is first dereferenced for that command line, because
    // reading an empty one is undefined behaviour.
    ASSERT_TRUE(interactive(args{}));
    EXPECT_FALSE(interactive(args{})->run.layers.extended);
    EXPECT_EQ(interactive(args{})->run.knowledge.lexicon, "mywords.dat");
    ASSERT_TRUE(interactive(args{"--extended"}));
    EXPECT_TRUE(interactive(args{"--extended"})->run.layers.extended);
    const auto named = interactive(args{"--lexicon", "other.dat", "--extended"});
    ASSERT_TRUE(named);
    EXPECT_EQ(named->run.knowledge.lexicon, "other.dat");
    EXPECT_TRUE(named->run.layers.extended);
    ASSERT_TRUE(interactive(args{"--guess"}));
    EXPECT_TRUE(interactive(args{"--guess"})->run.layers.guess);
    EXPECT_TRUE(interactive(args{"--guess"})->run.layers.extended);
    // A line can fail to be interactive in two ways, and both are accepted: it parses to another
    // mode, as --tag --extended does, or the parser throws, as it does for an operand with no
    // mode.
    for (const args& line :
         {args{"--extended", "file.txt"}, args{"--lexicon", "x", "--user-tags", "y"},
          args{"--extended", "--help"}, args{"--tag", "--extended"}}) {
        try {
            EXPECT_FALSE(interactive(line)) << line.size();
        } catch (const usage_error&) {
            // A wrong command line is not the interactive program's either.
        }
    }
    // These two begin with an option the interactive program takes, so they check that a later
    // mistake is still reported and does not start the program.
    for (const args& line : {args{"--extended", "--lexicon"}, args{"--extended", "--zzz"}})
        EXPECT_THROW(parse_command_line(line), usage_error) << line.size();
}

TEST(CommandLine, AWrongCommandLineSaysWhyWithTheUsageOfItsMode) {
    // Where a line has several mistakes, the first one met is reported: "--zzz --jobs 0" complains
    // of --zzz, and "--jobs 0 --zzz" of --jobs. The two-modes message names --tag first even if
    // --script came first. A well-formed --max-line can still be too large: 2048G is 2^11 * 2^30 =
    // 2^41 bytes and is refused.
    const struct {
        args line;
        std::string what;
        // The mode the error must carry. It is found even when the mode is named after the
        // mistake, so "--zzz --forms" expects forms; with no mode on the line it is none.
        program_mode usage;
    } cases[] = {
        {{"--tag", "--frobnicate"}, "unknown option --frobnicate", program_mode::tag},
        {{"--tag", "--zzz", "--jobs", "0"}, "unknown option --zzz", program_mode::tag},
        {{"--tag", "--jobs", "0", "--zzz"},
         "--jobs needs a number from 1 to 256",
         program_mode::tag},
        {{"--tag", "--jobs", "2x"}, "--jobs needs a number from 1 to 256", program_mode::tag},
        {{"--tag", "--format", "xml"},
         "unknown format xml (records, tsv or conllu)",
         program_mode::tag},
        {{"--tag", "--lexicon"}, "--lexicon needs a value", program_mode::tag},
        {{"--user-tags", "x"}, "no mode given", program_mode::none},
        {{"--extended", "in.txt"}, "no mode given", program_mode::none},
        {{"--tag", "--script"}, "--tag and --script are two modes; give one", program_mode::tag},
        {{"--script", "--user-tags", "x", "--tag"},
         "--tag and --script are two modes; give one",
         program_mode::tag},
        {{"--tag", "--max-line", "0"},
         "--max-line needs a number of bytes, such as 64M",
         program_mode::tag},
        {{"--tag", "--max-line", "1MK"},
         "--max-line needs a number of bytes, such as 64M",
         program_mode::tag},
        {{"--tag", "--max-line", "2048G"},
         "--max-line needs a number of bytes, such as 64M",
         program_mode::tag},
        {{"--tag", "--max-line", "k"},
         "--max-line needs a number of bytes, such as 64M",
         program_mode::tag},
        {{"--script", "--jobs", "2"},
         "--script takes only --bytes, --unicode, --translit and --lexicon",
         program_mode::script},
        {{"--script", "--extended"},
         "--script takes only --bytes, --unicode, --translit and --lexicon",
         program_mode::script},
        {{"--help", "--bytes"}, "--bytes needs --script", program_mode::none},
        {{"--tag", "--unicode", "--translit"},
         "--unicode and --translit exclude each other",
         program_mode::tag},
        {{"--translit", "--script", "--unicode"},
         "--unicode and --translit exclude each other",
         program_mode::script},
        // --forms takes only --lexicon and --help: anything else beginning with "-" is unknown
        // to it, wherever the mode is named.
        {{"--zzz", "--forms"}, "unknown option --zzz", program_mode::forms},
        {{"--forms", "--format", "tsv"}, "unknown option --format", program_mode::forms},
        {{"--forms", "--jobs"}, "unknown option --jobs", program_mode::forms},
        {{"--forms", "-"}, "unknown option -", program_mode::forms},
        {{"--tag", "--forms"}, "unknown option --tag", program_mode::forms},
        {{"--forms", "--help", "--version"}, "unknown option --version", program_mode::forms},
        {{"--forms", "--lexicon"}, "--lexicon needs a file name", program_mode::forms},
        {{"--forms", "--extended"}, "unknown option --extended", program_mode::forms},
        {{"--forms", "--guess"}, "unknown option --guess", program_mode::forms},
        {{"--script", "--guess"},
         "--script takes only --bytes, --unicode, --translit and --lexicon",
         program_mode::script},
        {{"--script", "--context"},
         "--script takes only --bytes, --unicode, --translit and --lexicon",
         program_mode::script},
        {{"--tag", "--model", "m"}, "--model needs --context", program_mode::tag},
        // --train takes only its model, the lexicon and the treebanks.
        {{"--train", "--context"}, "unknown option --context", program_mode::train},
        {{"--train", "--model"}, "--model needs a file name", program_mode::train},
    };
    // ADD_FAILURE records the failure without leaving the loop, so one wrongly accepted line does
    // not hide the cases after it.
    for (const auto& c : cases) {
        try {
            parse_command_line(c.line);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const usage_error& e) {
            // what is a data member of usage_error here, not a call to a what() function, and the
            // whole text is compared. A reworded message needs its row changed too.
            EXPECT_EQ(e.what, c.what);
            EXPECT_EQ(e.mode, c.usage) << c.what;
        }
    }
}

TEST(CommandLine, TheUsageListsEveryModeAndOption) {
    // The macro is a string literal, so it joins the path at compile time. Binary mode keeps the
    // bytes of the fixture as they are, since the comparison is exact.
    std::ifstream in(MORAVIL_SOURCE_DIR "/tests/fixtures/cli/usage.txt", std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    // A fixture that cannot be opened leaves the stream empty. Stopping here reports that cause
    // before the usage texts are compared with nothing.
    ASSERT_FALSE(expected.str().empty());
    // These three share one full text, so a new option has to be added to the fixture file as
    // well. The forms and train modes each have a single usage line of their own.
    for (const auto mode : {program_mode::none, program_mode::tag, program_mode::script})
        EXPECT_EQ(usage_text(mode), expected.str());
    EXPECT_EQ(usage_text(program_mode::forms),
              "usage: moravil --forms [--lexicon FILE] [ROOT...]\n");
    EXPECT_EQ(usage_text(program_mode::train),
              "usage: moravil --train [--model FILE] [--lexicon FILE] [CONLLU...]\n");
}

}  // namespace
}  // namespace moravil::cli
