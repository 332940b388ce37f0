// Whole sentences through the driver: the morphological analysis after the lexicon rule, with
// the compound prefix joined to the stem and the clitic tags after the further tags.
#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil {
namespace {

// A store as start-up leaves it. Assumes: maram, viiTu, avan and ndii nouns; onRu a numeral;
// cey a class "1" verb, vaa class "2d", paTi class "6", iru class "7". il is not stored.
class MorphologySentenceTest : public ::testing::Test {
  protected:
    MorphologySentenceTest() {
        load_knowledge(store, {});
        for (const auto* noun : {"maram", "viiTu", "avan", "ndii"})
            store.add_last(make_words(noun, "noun", ""));
        store.add_last(make_words("onRu", "num", ""));
        store.add_last(make_words("cey", "tr", "1"));
        store.add_last(make_words("vaa", "intr", "2d"));
        store.add_last(make_words("paTi", "tr", "6"));
        store.add_last(make_words("iru", "intr", "7"));
    }

    std::string tag(std::string_view sentence) {
        return testing::tagged_text(store.lex(), sentence);
    }

    std::string expected(const tagged_sentence& analyses) {
        std::string out;
        write_analyses(out, analyses);
        return out;
    }

    record_store store;
};

TEST_F(MorphologySentenceTest, NounsVerbsAndCompounds) {
    const std::pair<std::string_view, tagged_sentence> cases[] = {
        {"marangkaL", {{"nom", "maram", "noun", "pl"}}},
        {"marangkaLil viiTTukku", {{"loc", "maram", "noun", "pl"}, {"dat", "viiTu", "noun"}}},
        {"avan paTittukkoNTirukkiRaan", {{"nom", "avan"}, {"pr_prog", "paTi", "3mas.sg"}}},
        {"ceyyavillai", {{"pr_neg", "cey"}}},
        {"vijayamceytaar", {{"pa", "vijayamcey", "3mas.sg"}}},
        {"vandtaan", {{"pa", "vaa", "3mas.sg"}}},
        {"paTittup paTittaal", {{"avp", "paTi"}, {"cond", "paTi"}}},
    };
    for (const auto& [sentence, analyses] : cases) {
        SCOPED_TRACE(std::string(sentence));
        EXPECT_EQ(tag(sentence), expected(analyses));
    }
}

TEST_F(MorphologySentenceTest, CliticTagsComeLastInWordOrder) {
    const std::pair<std::string_view, tagged_sentence> cases[] = {
        {"ndiingkaLaavatu", {{"nom", "ndii", "noun", "pl", "conces"}}},
        {"onRaam", {{"num", "onRu", "ord"}}},
        {"maramtaanaa", {{"nom", "maram", "noun", "empt", "inte"}}},
        {"marattilum", {{"loc", "maram", "noun", "conj"}}},
        // Three clitics: the host's further tags, then the clitics' tags from the inside out.
        {"marattilumtaanaa", {{"loc", "maram", "noun", "conj", "empt", "inte"}}},
        // Prefix joined to the stem, person tag, then the clitic's tag.
        {"vijayamceytaanaa", {{"pa", "vijayamcey", "3mas.sg", "inte"}}},
        // The clitic "illai" comes off before the verb endings are looked at.
        {"ceyvatillai", {{"fut", "cey", "neut.sg", "exist.neg"}}},
    };
    for (const auto& [sentence, analyses] : cases) {
        SCOPED_TRACE(std::string(sentence));
        EXPECT_EQ(tag(sentence), expected(analyses));
    }
}

TEST_F(MorphologySentenceTest, UnanalysedWordsGoOnToUserTagsAndProblemWords) {
    // The rest after the compound prefix has no analysis: the word is a problem word.
    EXPECT_EQ(tag("paNamceyqq"), expected({{"nul", "paNamceyqq"}}));
    // illaa loses its interrogative "aa", and the host il has no analysis; the word is not
    // tried again without the clitic.
    EXPECT_EQ(tag("illaa"), expected({{"nul", "illaa"}}));
    store.add_last(make_markit("illaa", {"neg_ajp", "il"}));
    store.add_last(make_markit("marangkaL", {"user", "tag"}));
    EXPECT_EQ(tag("illaa marangkaL"),
              expected({{"neg_ajp", "il"}, {"nom", "maram", "noun", "pl"}}));
}

TEST_F(MorphologySentenceTest, VeryLongWordsAreAnalysedWithoutDeepRecursion) {
    const std::string prefix(200000, 'a');
    const auto t = tag_sentence(store.lex(), prefix + "ceytaan " + prefix + "q");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->size(), 2u);
    const auto& compound = (*t)[0];
    ASSERT_EQ(compound.size(), 3u);
    EXPECT_EQ(compound[0], "pa");
    EXPECT_TRUE(compound[1] == prefix + "cey") << "stem of " << compound[1].size() << " letters";
    EXPECT_EQ(compound[2], "3mas.sg");
    const auto& problem = (*t)[1];
    ASSERT_EQ(problem.size(), 2u);
    EXPECT_EQ(problem[0], "nul");
    EXPECT_EQ(problem[1].size(), prefix.size() + 1);
}

}  // namespace
}  // namespace moravil
