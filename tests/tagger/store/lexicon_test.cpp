/*
 * Checks the lexicon that a record_store keeps over its words and markit records. Each test adds
 * records, takes the lexicon through lex() and compares the answers with stored order, where
 * add_last appends a record and add_first puts it before the others. Several tests hold one
 * lexicon reference across later changes, so the answers must follow the store and not a snapshot.
 * Removal is driven from inside iterate, whose callback receives the position that remove needs.
 */
#include "tagger/store/lexicon.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tagger/store/records.hpp"

namespace moravil {
namespace {

// Keeps entry order and duplicates, so one comparison checks both which records were found and how
// they are ordered.
std::vector<std::string> categories(std::span<const lexicon_entry> entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.emplace_back(e.category);
    return out;
}

TEST(Lexicon, KeepsStoredOrderForEveryQuery) {
    record_store s;
    s.add_last(make_words("paTi", "noun", ""));
    s.add_last(make_words("maram", "noun", ""));
    s.add_last(make_words("paTi", "tr", "6"));
    s.add_last(make_words("paTi", "noun", "second"));
    const auto& lex = s.lex();
    EXPECT_EQ(categories(lexicon_lookup(lex, "paTi")),
              (std::vector<std::string>{"noun", "tr", "noun"}));
    // Filtering keeps the relative order: of the stored noun, tr, noun, the first and third
    // remain. The size is asserted before the elements are indexed.
    const auto nouns = lexicon_lookup_category(lex, "paTi", "noun");
    ASSERT_EQ(nouns.size(), 2u);
    EXPECT_EQ(nouns[0]->cls, "");
    EXPECT_EQ(nouns[1]->cls, "second");
    EXPECT_EQ(lex.first_with_category("paTi", "tr")->cls, "6");
    EXPECT_EQ(lex.first_with_category("maram", "tr"), nullptr);
    // Words match by exact case, so "Maram" does not find the stored "maram".
    EXPECT_TRUE(lexicon_lookup(lex, "Maram").empty());

    std::vector<std::string> scanned;
    // A scan runs across words in stored order instead of grouping them, so "maram" stays between
    // two "paTi" records. Returning true asks for the next entry.
    lex.scan([&](const lexicon_entry& e) {
        scanned.emplace_back(e.word);
        return true;
    });
    EXPECT_EQ(scanned, (std::vector<std::string>{"paTi", "maram", "paTi", "paTi"}));
}

TEST(Lexicon, FirstVerbPrefixIsTheEarliestStoredVerbThatFits) {
    record_store s;
    s.add_last(make_words("paar", "noun", ""));  // not a verb: never a prefix match
    s.add_last(make_words("paartt", "intr", "1"));
    s.add_last(make_words("paa", "tr", "6"));
    s.add_last(make_words("paar", "tr", "6"));
    s.add_last(make_words("p", "tr", "1"));
    const auto& lex = s.lex();
    EXPECT_EQ(lex.first_verb_prefix("paarttaan")->word, "paartt");  // stored first
    // "paartt" differs at the fifth letter, so the next stored verb that fits wins, even though
    // "paar" is a longer prefix.
    EXPECT_EQ(lex.first_verb_prefix("paarkka")->word, "paa");       // paa before paar
    EXPECT_EQ(lex.first_verb_prefix("pooka")->word, "p");
    EXPECT_EQ(lex.first_verb_prefix("kaN"), nullptr);
    EXPECT_EQ(lex.first_verb_prefix(""), nullptr);
    s.add_first(make_words("pa", "intr", "3"));  // now stored before all
    EXPECT_EQ(lex.first_verb_prefix("paarttaan")->word, "pa");
}

TEST(Lexicon, FirstVerbIsTheWordsEarliestStoredVerbRecord) {
    record_store s;
    s.add_last(make_words("paTi", "noun", ""));  // not a verb: passed over
    s.add_last(make_words("paTi", "intr", "3"));
    s.add_last(make_words("paTi", "tr", "6"));
    s.add_last(make_words("maram", "noun", ""));
    const auto& lex = s.lex();
    EXPECT_EQ(lex.first_verb("paTi")->cls, "3");
    EXPECT_EQ(lex.first_verb("maram"), nullptr);
    EXPECT_EQ(lex.first_verb("paTikka"), nullptr);  // a longer word is not a prefix query
    s.add_first(make_words("paTi", "tr", "1"));     // now stored before all
    EXPECT_EQ(lex.first_verb("paTi")->cls, "1");
}

// The word's first verb is found straight from its records: it must follow them as records
// of the same word come before and after it (the word's list grows and moves) and go.
TEST(Lexicon, FirstVerbFollowsTheWordsRecordsAsTheyComeAndGo) {
    record_store s;
    s.add_last(make_words("paTi", "tr", "6"));
    // Leaves 81 records of one word with the verb in the middle: 40 nouns before it, "before39"
    // foremost, and 40 after it.
    for (int i = 0; i < 40; ++i) {
        s.add_first(make_words("paTi", "noun", "before" + std::to_string(i)));
        s.add_last(make_words("paTi", "noun", "after" + std::to_string(i)));
    }
    ASSERT_NE(s.lex().first_verb("paTi"), nullptr);
    EXPECT_EQ(s.lex().first_verb("paTi")->cls, "6");
    // Returning false ends the iteration after one removal, so only "before39" goes. The verb
    // moves one place forward in the word's list and must still be found.
    s.iterate(record_kind::words, [&](record_store::position p) {
        s.remove(p);  // the first of the nouns stored before the verb
        return false;
    });
    EXPECT_EQ(s.lex().first_verb("paTi")->cls, "6");
    EXPECT_EQ(s.lex().first_verb_prefix("paTittaan")->cls, "6");
    // With the last record gone, both the verb answer and the word's own list must be empty.
    s.remove_all(record_kind::words);
    EXPECT_EQ(s.lex().first_verb("paTi"), nullptr);
    EXPECT_TRUE(s.lex().lookup("paTi").empty());
}

TEST(Lexicon, UserTagsTakeTheFirstRecordAndFollowRemoval) {
    record_store s;
    s.add_last(make_markit("x", {"noun", "x1"}));
    s.add_last(make_markit("x", {"adj", "x2"}));
    EXPECT_EQ(user_tag_lookup(s.lex(), "x"), (word_analysis{"noun", "x1"}));
    EXPECT_EQ(user_tag_lookup(s.lex(), "y"), std::nullopt);
    s.iterate(record_kind::markit, [&](record_store::position p) {
        s.remove(p);
        return false;
    });
    // Removing the first markit record uncovers the second one for the same word.
    EXPECT_EQ(user_tag_lookup(s.lex(), "x"), (word_analysis{"adj", "x2"}));
}

TEST(Lexicon, RemovedWordsRecordsLeaveTheIndexes) {
    record_store s;
    s.add_last(make_words("vaa", "intr", "2d"));
    s.add_last(make_words("vaa", "noun", ""));
    s.iterate(record_kind::words, [&](record_store::position p) {
        s.remove(p);
        return false;
    });
    // The intr record was stored first and is the one removed; the noun of the same word must stay
    // findable.
    EXPECT_EQ(categories(s.lex().lookup("vaa")), (std::vector<std::string>{"noun"}));
    EXPECT_EQ(s.lex().first_verb_prefix("vandtaan"), nullptr);
    EXPECT_EQ(s.lex().size(), 1u);
}

}  // namespace
}  // namespace moravil
