// /process without HTTP: a request whose time is over is answered 503, not tagged; the cache a
// request borrows serves its model's layers only.
#include "server/process.hpp"

#include <gtest/gtest.h>

#include "server/models.hpp"
#include "support/lexicon_fixture.hpp"

namespace moravil::server {
namespace {

TEST(Process, ARequestWhoseTimeIsOverIs503) {
    const testing::lexicon_fixture lexicon({{"maram", "noun", "n1"}});
    cache_pool caches(models().size());
    process_limits limits;
    limits.timeout = std::chrono::seconds(7);
    limits.deadline = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    for (const auto* input : {"tokenizer", "input"}) {
        process_params params{{"data", "maram\nmaram"}, {input, "horizontal"}};
        const auto answer = process(lexicon.lex(), params, limits, caches);
        EXPECT_EQ(answer.status, 503);
        EXPECT_EQ(answer.body, "the request took longer than 7 s\n");
    }
}

TEST(Process, EachModelTagsWithItsOwnLayersThoughTheCachesAreShared) {
    // The extended layer reads a hyphenated word from its last part; the rules leave it a
    // problem word. Asked in turn, each model keeps its own reading.
    const testing::lexicon_fixture lexicon({{"meyil", "noun", "n1"}});
    cache_pool caches(models().size());
    const auto records = [&](const char* model) {
        process_params params{
            {"data", "i-meyil"}, {"input", "horizontal"}, {"output", "records"}, {"model", model}};
        return process(lexicon.lex(), params, {}, caches).body;
    };
    const auto rules = records("moravil-rules");
    const auto extended = records("moravil-extended");
    EXPECT_NE(rules, extended);
    EXPECT_NE(rules.find("nul"), std::string::npos);
    EXPECT_EQ(records("moravil-rules"), rules);
    EXPECT_EQ(records("moravil-extended"), extended);
}

}  // namespace
}  // namespace moravil::server
