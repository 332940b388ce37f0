#include "tagger/driver/driver.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil {
namespace {

// A store as start-up leaves it, with a small lexicon: the words the driver's own rules test.
class DriverTest : public ::testing::Test {
  protected:
    DriverTest() {
        load_knowledge(store, {});
        store.add_last(make_words("maram", "noun", ""));
        store.add_last(make_words("ndii", "noun", ""));
        store.add_last(make_words("paTi", "tr", "6"));
        store.add_last(make_words("paTi", "noun", ""));
        store.add_last(make_words("ooTu", "intr", "3"));
        store.add_last(make_words("nalla", "adj", ""));
        store.add_last(make_words("maRRum", "conj", ""));
    }

    // The tagged sentence in its text form, or "fails".
    std::string tag(std::string_view sentence) {
        return testing::tagged_text(store.lex(), sentence);
    }

    record_store store;
};

TEST_F(DriverTest, EmptyAndBlankSentences) {
    EXPECT_EQ(tag(""), "[]");
    EXPECT_EQ(tag(" "), "fails");
    EXPECT_EQ(tag("maram maram "), "fails");
    EXPECT_EQ(tag("  maram  maram"), R"([["nom","maram"],["nom","maram"]])");
}

TEST_F(DriverTest, FinalMarksAndTheRawTokenOfProblemWords) {
    EXPECT_EQ(tag("qzqp maramk"), R"([["nul","qzqp"],["nom","maram"]])");
    EXPECT_EQ(tag("maram ?"), R"([["nom","maram"],[]])");
    EXPECT_EQ(tag("maram?"), R"([["nom","maram"],[]])");
    EXPECT_EQ(tag("maram, maram!"), R"([["nom","maram"],[],["nom","maram"],[]])");
    EXPECT_EQ(tag("."), R"([["nul","."]])");
}

TEST_F(DriverTest, QuotedLiterals) {
    EXPECT_EQ(tag("maram `New York' maram"),
              R"([["nom","maram"],["spl","`New York'"],["nom","maram"]])");
    EXPECT_EQ(tag("`'"), R"([["spl","`'"]])");
    EXPECT_EQ(tag("`qzq maram"), R"([["nul","`"],["nul","qzq"],["nom","maram"]])");
}

TEST_F(DriverTest, SpecialFormsBeforeTheLexicon) {
    struct row {
        std::string_view word;
        std::string_view expected;
    };
    const std::vector<row> rows = {
        {"teeti", R"([["dt","teeti"]])"},
        {"maNikku", R"([["hr","maNikku"]])"},
        {"maatam", R"([["mt","maatam"]])"},
        {"maacam", R"([["mt","maacam"]])"},
        {"varuTam", R"([["yr","varuTam"]])"},
        {"aaNTu", R"([["yr","aaNTu"]])"},
        {"un", R"([["gen","ndii"]])"},
        {"en", R"([["gen","ndaan"]])"},
        {"tan", R"([["gen","taan"]])"},
        {"unatu", R"([["gen","ndii"]])"},  // ndii is a stored noun
        {"maramatu", R"([["gen","maram"]])"},
        {"paTippaarkaLaa", R"([["fut","paTi","3pl","inte"]])"},
        {"paTippaarkaLee", R"([["fut","paTi","3pl","emp"]])"},
        {"paTippaarkaL", R"([["fut","paTi","3pl"]])"},
    };
    for (const auto& r : rows) EXPECT_EQ(tag(r.word), r.expected) << r.word;
}

TEST_F(DriverTest, LexiconCategoryGivesTheMainTag) {
    EXPECT_EQ(
        tag("maram paTi ooTu nalla maRRum"),
        R"([["nom","maram"],["imp.imp","paTi"],["imp.imp","ooTu"],["adj","nalla"],["conj","maRRum"]])");
}

TEST_F(DriverTest, UserTagsComeOnlyAfterTheLexiconAndTheFirstWins) {
    store.add_last(make_markit("maram", {"adj", "wrong"}));
    store.add_last(make_markit("qzq", {"noun", "x1"}));
    store.add_last(make_markit("qzq", {"adj", "x2"}));
    store.add_last(make_markit("", {"never"}));
    EXPECT_EQ(tag("maram qzq ,"), R"([["nom","maram"],["noun","x1"],[]])");
}

TEST_F(DriverTest, WordsFromAUserFileJoinTheLexicon) {
    EXPECT_EQ(tag("xyz"), R"([["nul","xyz"]])");
    store.add_last(make_words("xyz", "noun", ""));
    EXPECT_EQ(tag("xyz"), R"([["nom","xyz"]])");
}

TEST_F(DriverTest, SpecialFormsComeBeforeTheLexiconWord) {
    // Each word is also a lexicon word; its special form still decides.
    store.add_last(make_words("teeti", "noun", ""));
    store.add_last(make_words("en", "noun", ""));
    store.add_last(make_words("maramatu", "adj", ""));
    store.add_last(make_words("paTippaarkaL", "noun", ""));
    EXPECT_EQ(tag("teeti en maramatu paTippaarkaL"),
              R"([["dt","teeti"],["gen","ndaan"],["gen","maram"],["fut","paTi","3pl"]])");
}

// The layers beyond the rules are asked only when a run turns them on, and only for a word that
// the rules and the user tags leave a problem word; each word says which layer analysed it.
TEST_F(DriverTest, TheExtendedLayerFillsOnlyTheGapsTheRulesAndUserTagsLeave) {
    store.add_last(make_words("kirikkeT", "noun", ""));  // a loanword that ends in a stop
    store.add_last(make_words("laamp", "noun", ""));
    store.add_last(make_markit("laam", {"noun", "by-hand"}));
    const tagging_layers with_extended{.extended = true};
    const auto words = [&](std::string_view line, const tagging_layers& layers) {
        std::vector<std::pair<std::string, analysis_source>> out;
        const auto tagged = tag_sentence_words(store.lex(), line, nullptr, layers);
        for (const auto& w : tagged.value()) {
            std::string text;
            write_analysis(text, w.analysis);
            out.emplace_back(text, w.source);
        }
        return out;
    };
    using enum analysis_source;
    using row = std::pair<std::string, analysis_source>;
    EXPECT_EQ(words("maram kirikkeT laamp qzqk ,", {}),
              (std::vector<row>{{R"(["nom","maram"])", rules},
                                {R"(["nul","kirikkeT"])", rules},
                                {R"(["noun","by-hand"])", user},
                                {R"(["nul","qzqk"])", rules},
                                // a lone mark's empty analysis is the start-up record's
                                {"[]", rules}}));
    EXPECT_EQ(words("maram kirikkeT laamp qzqk", with_extended),
              (std::vector<row>{{R"(["nom","maram"])", rules},
                                {R"(["nom","kirikkeT"])", extended},
                                {R"(["noun","by-hand"])", user},
                                {R"(["nul","qzqk"])", rules}}));
    // A cache serves one set of layers, and keeps the source with the analysis.
    word_cache cache;
    for (int pass = 0; pass < 2; ++pass) {
        const auto cached =
            tag_sentence_words(store.lex(), "kirikkeT kirikkeT", &cache, with_extended);
        ASSERT_TRUE(cached);
        for (const auto& w : *cached) EXPECT_EQ(w.source, extended);
    }
}

// Assumes: ndii stored only as a pronoun, paTi only as a noun, no record for paar or maram.
TEST(DriverRules, LexiconChecksOfTheGenitiveAndFutureForms) {
    record_store store;
    load_knowledge(store, {});
    store.add_last(make_words("ndii", "pron", ""));
    store.add_last(make_words("paTi", "noun", ""));
    const auto tag = [&](std::string_view word) {
        std::string out;
        write_analyses(out, *tag_sentence(store.lex(), word));
        return out;
    };
    // The owner of an "atu" genitive must be a noun; a pronoun record is not enough, and with
    // no other reading the word is a problem word.
    EXPECT_EQ(tag("unatu"), R"([["nul","unatu"]])");
    // The root of the future plural needs a record of any category.
    EXPECT_EQ(tag("paTippaarkaLaa"), R"([["fut","paTi","3pl","inte"]])");
    EXPECT_EQ(tag("maramppaarkaLaa"), R"([["nul","maramppaarkaLaa"]])");
}

TEST_F(DriverTest, TokensOfTheTaggedWords) {
    const auto words = tag_sentence_words(store.lex(), "maramk `New York' ?");
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 3u);
    EXPECT_EQ((*words)[0].token, "maramk");
    EXPECT_EQ((*words)[0].analysis, (word_analysis{"nom", "maram"}));
    EXPECT_EQ((*words)[1].token, "`New York'");
    EXPECT_EQ((*words)[1].analysis, (word_analysis{"spl", "`New York'"}));
    EXPECT_EQ((*words)[2].token, "?");
    EXPECT_EQ((*words)[2].analysis, word_analysis{});
}

// The analysis of a token depends on the token as the splitter gave it, so a cache keyed by
// that token gives the same sentences as tagging without it, whatever was tagged before and
// however often the cache is emptied.
TEST_F(DriverTest, CachedAndUncachedTaggingAgree) {
    store.add_last(make_markit("`", {"user", "backquote"}));
    const std::vector<std::string_view> sentences = {
        "qzqp qzq qzqp",  // the problem word keeps its raw token, final mark and all
        "qzq qzqp",
        "maram maramk maram, ?",
        "`New York' `New York'",  // literals are not cached
        "`maram' maram",          // a literal holding a cached token
        "`qzq maram `",           // backquotes without an apostrophe
        "maram `",
        "paTittup paTi paTippaarkaLaa 12.5 .",
        "maram ",  // fails
        "",
    };
    for (const std::size_t capacity :
         {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
        word_cache cache(capacity);
        for (int round = 0; round < 2; ++round) {
            for (const auto sentence : sentences) {
                SCOPED_TRACE(::testing::Message() << capacity << " [" << sentence << "]");
                const auto plain = tag_sentence_words(store.lex(), sentence);
                const auto cached = tag_sentence_words(store.lex(), sentence, &cache);
                ASSERT_EQ(plain.has_value(), cached.has_value());
                if (!plain) continue;
                ASSERT_EQ(plain->size(), cached->size());
                for (std::size_t i = 0; i < plain->size(); ++i) {
                    EXPECT_EQ((*plain)[i].token, (*cached)[i].token);
                    EXPECT_EQ((*plain)[i].analysis, (*cached)[i].analysis);
                }
            }
        }
    }
}

TEST_F(DriverTest, QuotedLiteralsAreNotCached) {
    word_cache cache;
    ASSERT_TRUE(tag_sentence_words(store.lex(), "`maram' `x'", &cache));
    EXPECT_EQ(cache.size(), 0u);
    ASSERT_TRUE(tag_sentence_words(store.lex(), "maram maramk maram", &cache));
    EXPECT_EQ(cache.size(), 2u);  // by raw token: maram and maramk
}

}  // namespace
}  // namespace moravil
