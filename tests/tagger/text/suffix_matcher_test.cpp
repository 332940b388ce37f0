#include "tagger/text/suffix_matcher.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "tagger/nouns/noun_stems.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/tense.hpp"
#include "tagger/words/clitics.hpp"
#include "tagger/words/core_analysis.hpp"

namespace moravil {
namespace {

// The list's order decides between overlapping endings, a repeated entry is never the answer,
// the empty entry matches every word (after the entries listed before it), and a word shorter
// than an entry or empty is handled.
constexpr std::array<std::string_view, 7> ordered = {"kaLil", "il", "kaL", "aL", "il", "", "a"};

TEST(SuffixMatcher, GivesTheFirstEntryInListOrder) {
    constexpr auto& m = compiled_suffixes<ordered>;
    struct row {
        std::string_view word;
        std::size_t index;
    };
    const row rows[] = {
        {"marangkaLil", 0}, {"viiTTil", 1}, {"marangkaL", 2}, {"avaL", 3},
        {"il", 1},          {"l", 5},       {"", 5},          {"maram", 5},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(m.first_index(r.word), r.index) << r.word;
        EXPECT_EQ(m.first_of(r.word), ordered[r.index]) << r.word;
    }
    static constexpr std::array<std::string_view, 2> no_empty = {"kaL", "ai"};
    EXPECT_EQ(compiled_suffixes<no_empty>.first_of("maram"), std::nullopt);
    EXPECT_EQ(compiled_suffixes<no_empty>.first_of(""), std::nullopt);
    EXPECT_EQ(compiled_suffixes<no_empty>.first_index("aL"), 2u);
    static_assert(compiled_suffixes<ordered>.first_index("marangkaLil") == 0);
}

// Words that end in every entry of the list and in its pieces, with letters before them.
template <std::size_t N>
std::set<std::string> words_ending_in(const std::array<std::string_view, N>& list) {
    std::set<std::string> words = {"", "a", "k", "zzz"};
    for (const auto e : list)
        for (std::size_t cut = 0; cut <= e.size(); ++cut)
            for (const auto front : {"", "u", "ka", "marang", "aa"}) {
                words.insert(concat({front, e.substr(cut)}));
                words.insert(concat({front, e.substr(cut), "x"}));
            }
    return words;
}

// The compiled tables answer as the linear scan of the same tables does, for every word that
// ends in one of their entries or a piece of one.
template <const auto& list>
void expect_same_as_scan() {
    for (const auto& w : words_ending_in(list))
        EXPECT_EQ(compiled_suffixes<list>.first_of(w), ends_with_any(w, list)) << w;
}

TEST(SuffixMatcher, AgreesWithTheLinearScanOnTheRuleTables) {
    expect_same_as_scan<clitic_list>();
    expect_same_as_scan<case_suffixes>();
    expect_same_as_scan<non_finite_endings>();
    expect_same_as_scan<person_endings>();
    expect_same_as_scan<row_endings<oblique_table, &oblique_row::oblique_ending>>();
    expect_same_as_scan<row_endings<sandhi_final_table, &sandhi_row::joined>>();
}

TEST(SuffixMatcher, RowEndingsKeepTheRowOrder) {
    constexpr auto& endings = row_endings<oblique_table, &oblique_row::oblique_ending>;
    ASSERT_EQ(endings.size(), oblique_table.size());
    for (std::size_t i = 0; i < endings.size(); ++i)
        EXPECT_EQ(endings[i], oblique_table[i].oblique_ending);
}

}  // namespace
}  // namespace moravil
