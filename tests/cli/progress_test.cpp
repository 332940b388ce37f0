// What a --tag run says on standard error: the progress line while it lasts (on a terminal)
// and the one-line summary at its end, never on standard output.
#include "cli/progress.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/run_program.hpp"

namespace moravil::cli {
namespace {

TEST(Progress, TheLineShowsTheShareTheRateAndTheTimeLeftWhenTheSizeIsKnown) {
    pipeline::run_progress done;
    done.lines = 12345;
    done.words = 240000;
    // 250 bytes in 2 s is 125 bytes/s. Of 1000 bytes that is 25%, so 6 of the 24 cells are filled
    // and the 750 left take 6 s; of 1,000,000 the 999,750 left take 7998 s, shown as 2:13:18.
    done.bytes = 250;
    const struct {
        // Without a total, or with a total of 0, no share can be worked out, so the line count is
        // expected instead. A total below the bytes done is held at 100%.
        std::optional<std::uint64_t> total;
        double seconds;
        std::string text;
    } cases[] = {
        {1000, 2, "[######------------------]  25%, 120000 words/s, 0:06 left"},
        {250, 2, "[########################] 100%, 120000 words/s, 0:00 left"},
        {100, 2, "[########################] 100%, 120000 words/s, 0:00 left"},  // grown since
        {1000000, 2, "[------------------------]   0%, 120000 words/s, 2:13:18 left"},
        {std::nullopt, 2, "12,345 lines, 120000 words/s"},
        {0, 2, "12,345 lines, 120000 words/s"},
    };
    for (const auto& c : cases) EXPECT_EQ(progress_text(done, c.seconds, c.total), c.text);
}

TEST(Progress, TheSummaryIsOneLineOnStandardErrorAsAsked) {
    testing::scratch_dir dir;
    // The empty third line counts as a line but adds no words. The others give 3 + 4 = 7 words,
    // punctuation included, and kuzhxy is the one problem word.
    const auto input = dir.file("in.txt", "avan vandtaan .\nmaram , kuzhxy ?\n\n");
    const auto lexicon = std::string(MORAVIL_SOURCE_DIR "/data/mywords.dat");
    const auto plain = testing::run_program(testing::moravil_binary,
                                            {"--tag", "--lexicon", lexicon, input}, "", dir);
    ASSERT_EQ(plain.status, 0) << plain.err;
    // Standard error is not a terminal here: no summary unless asked, none when quiet.
    EXPECT_EQ(plain.err, "");
    // regex_match has to cover all of standard error, so any extra output fails the test; only the
    // elapsed time is left open.
    const std::regex summary(
        "moravil: 3 lines, 7 words \\(3 punctuation marks\\), 1 problem words, [0-9.]+ s\n");
    for (const auto& options : {std::vector<std::string>{"--summary"},
                                std::vector<std::string>{"--summary", "--jobs", "2"},
                                std::vector<std::string>{"--summary", "--format", "conllu"}}) {
        auto args = options;
        args.insert(args.end(), {"--tag", "--lexicon", lexicon, input});
        const auto r = testing::run_program(testing::moravil_binary, args, "", dir);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(std::regex_match(r.err, summary)) << r.err;
        if (options.size() < 3) {
            EXPECT_EQ(r.out, plain.out);
        }
    }
    // --quiet wins over --summary and leaves the tags on standard output as they were.
    const auto quiet = testing::run_program(
        testing::moravil_binary, {"--tag", "--summary", "--quiet", "--lexicon", lexicon, input}, "",
        dir);
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, plain.out);
}

}  // namespace
}  // namespace moravil::cli
