/*
 * Checks the string and list helpers on small literal cases. The splitting functions return an
 * optional pair: nullopt means no cut was possible, while an empty piece is a valid result.
 * Argument order differs between them: split_last takes the count first, split_after the sought
 * piece first, and split_before the text first. Where several entries or places fit, the earliest
 * one wins.
 */
#include "tagger/text/text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace moravil {
namespace {

TEST(SplitLast, CutsTheEndingOrFailsWhenTheWordIsTooShort) {
    // The count is taken from the end: 3 of the 8 letters of "vandtatu" go to the second piece. A
    // count equal to the length leaves an empty first piece; a larger or negative one fails.
    EXPECT_EQ(split_last(3, "vandtatu"), (split_word{"vandt", "atu"}));
    EXPECT_EQ(split_last(3, "tu"), std::nullopt);
    EXPECT_EQ(split_last(2, "tu"), (split_word{"", "tu"}));
    EXPECT_EQ(split_last(0, "tu"), (split_word{"tu", ""}));
    EXPECT_EQ(split_last(-1, "tu"), std::nullopt);
    EXPECT_EQ(split_last(0, ""), (split_word{"", ""}));
}

TEST(IsMember, ComparesWholeWordsCaseSensitively) {
    constexpr std::array<std::string_view, 2> list = {"TT", "RR"};
    EXPECT_TRUE(is_member("TT", list));
    EXPECT_FALSE(is_member("tt", list));
    EXPECT_FALSE(is_member("T", list));
}

TEST(PairLookup, TakesTheFirstEntryThatIsAPair) {
    const std::vector<std::vector<std::string>> owners = {
        {"tan", "taan"}, {"en", "ndaan"}, {"un", "ndii"}, {"avan", "avan"}};
    EXPECT_EQ(pair_lookup("en", owners), "ndaan");
    EXPECT_EQ(pair_lookup("avan", owners), "avan");
    EXPECT_EQ(pair_lookup("x", owners), std::nullopt);

    // Both entries start with the key but have four elements and one, so neither counts as a pair
    // and the lookup finds nothing.
    const std::vector<std::vector<std::string>> not_pairs = {{"aakum", "aaku", "paTuv", "paTu"},
                                                             {"aakum"}};
    EXPECT_EQ(pair_lookup("aakum", not_pairs), std::nullopt);

    const std::vector<std::vector<std::string>> twice = {{"a", "first"}, {"a", "second"}};
    EXPECT_EQ(pair_lookup("a", twice), "first");
}

TEST(AppendList, KeepsBothListsInOrder) {
    const std::vector<std::string> l = {"a", "b"};
    // The element type is spelled out because an empty brace list as first argument gives the
    // template nothing to deduce it from.
    EXPECT_EQ(append_list<std::string>({}, l), l);
    EXPECT_EQ(append_list(l, {}), l);
    EXPECT_EQ(append_list(l, {"c"}), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(SplitAfterAndBefore, FindTheLeftmostOccurrence) {
    // The sought piece stays at the end of the first part here, whereas split_before puts it at
    // the start of the second.
    EXPECT_EQ(split_after("'", "New York' vandtaan"), (split_word{"New York'", " vandtaan"}));
    EXPECT_EQ(split_after("'", "abc"), std::nullopt);
    EXPECT_EQ(split_after("", "abc"), (split_word{"", "abc"}));
    EXPECT_EQ(split_before("paTiccuviTTaan", "viT"), (split_word{"paTiccu", "viTTaan"}));
    // "viT" occurs at offsets 2 and 7; the cut falls at 2, so the later one stays inside the
    // second part.
    EXPECT_EQ(split_before("aaviTTuviTTaan", "viT"), (split_word{"aa", "viTTuviTTaan"}));
    EXPECT_EQ(split_before("abc", ""), (split_word{"", "abc"}));
    EXPECT_EQ(split_before("", "x"), std::nullopt);
}

TEST(EndsWithAny, GivesTheFirstFittingEntryInListOrder) {
    struct row {
        std::string_view word;
        std::vector<std::string_view> list;
        // An empty string here means that the empty ending matched, which differs from nullopt for
        // no match.
        std::optional<std::string_view> expected;
    };
    // List order outranks length: "paTikkiR" gives "kkiR" or "kiR" depending on which is listed
    // first, so a list meant to prefer the longest ending must put it first. An entry inside the
    // word does not count, as with "kiR" in "ceykiRaan".
    const std::vector<row> rows = {
        {"ceykiRaan", {"kiR", "aan"}, "aan"},
        {"paTikkiR", {"kkiR", "kiR", "kinR"}, "kkiR"},
        {"paTikkiR", {"kiR", "kkiR"}, "kiR"},
        {"aan", {"aarkaL", "aan"}, "aan"},
        {"aan", {}, std::nullopt},
        {"", {"a"}, std::nullopt},
        {"maram", {"M"}, std::nullopt},
        {"maram", {"ram", "maram"}, "ram"},
        {"maram", {"taram", "aram"}, "aram"},  // the same last letter, not the same end
        {"maram", {"x", "", "m"}, ""},         // the empty ending fits every word
        {"", {"a", ""}, ""},
        {"am", {"maram", "am"}, "am"},  // longer than the word
    };
    for (const auto& r : rows) EXPECT_EQ(ends_with_any(r.word, r.list), r.expected) << r.word;
}

TEST(Contains, FindsPiecesAnywhere) {
    EXPECT_FALSE(contains("ab", "abc"));
    EXPECT_TRUE(contains("abc", "abc"));
    EXPECT_TRUE(contains("abc", ""));
    constexpr std::array<std::string_view, 2> koNT = {"kkoNT", "ukoNT"};
    EXPECT_TRUE(contains_any("paarttukkoNTirukkiRaan", koNT));
    constexpr std::array<std::string_view, 1> kkoNT = {"kkoNT"};
    // The piece is longer than the text: "koNT" lacks the first "k" of "kkoNT".
    EXPECT_FALSE(contains_any("koNT", kkoNT));
}

TEST(StripFinalMark, DropsExactlyOneMark) {
    // The rows show "?", ",", "p", "k" and "T" dropped as marks, while "." stays. Only one goes
    // per call: "paTittup," loses its comma and keeps the "p", which a second call would remove.
    const std::vector<std::pair<std::string_view, std::string_view>> rows = {
        {"vandtaan?", "vandtaan"},
        {"kaal", "kaal"},
        {"", ""},
        {"paTittup,", "paTittup"},
        {"paTittup", "paTittu"},
        {"?", ""},
        {"maramk", "maram"},
        {"T", ""},
        {"x.", "x."},
    };
    for (const auto& [in, out] : rows) EXPECT_EQ(strip_final_mark(in), out) << in;
}

}  // namespace
}  // namespace moravil
