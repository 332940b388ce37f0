/*
 * Checks how a verb root and a conjugation class code become principal parts, and pins the sandhi
 * table for word finals. conj_parts yields a row of fragments, forms_of joins them into whole
 * words, and two tables of sample verbs give the spellings to compare with. The same tables feed a
 * coverage check, so a class code added to conj_classes also needs a sample verb here. Later tests
 * look at the raw fragments, at roots too short to divide, and at the row order that a first-match
 * lookup depends on.
 */
#include "tagger/verbs/verb_classes.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tagger/nouns/noun_stems.hpp"

namespace moravil {
namespace {

struct built_forms {
    std::string past, future, inf, avp;
    friend bool operator==(const built_forms&, const built_forms&) = default;
};

// The four principal parts a row gives, concatenated as the form builders do.
std::optional<built_forms> forms_of(std::string_view root, std::string_view cls) {
    // An unknown code or a root too short to divide gives nullopt, which never equals a
    // built_forms value, so it shows up as an ordinary mismatch in the tests.
    const auto row = conj_parts(root, cls);
    if (!row) return std::nullopt;
    // The fold starts from an empty std::string because two string_views cannot be joined with +.
    auto cat = [](auto... parts) { return (std::string() + ... + std::string(parts)); };
    // Only the future takes the tail; the other three endings attach directly to the stem. For vaa
    // in 2d the row is va, ru, ndt, v, ra, ndtu, giving va+ndt = vandt but va+ru+v = varuv.
    return built_forms{cat(row->stem, row->past), cat(row->stem, row->tail, row->future),
                       cat(row->stem, row->inf), cat(row->stem, row->avp)};
}

struct class_case {
    std::string_view root, cls;
    built_forms expected;
};

// One verb of each class as a Tamil speaker conjugates it.
const class_case class_cases[] = {
    {"cey", "1", {"ceyt", "ceyv", "ceyya", "ceytu"}},
    {"aaL", "1a", {"aaNT", "aaLv", "aaLa", "aaNTu"}},
    {"cel", "1b", {"cenR", "celv", "cella", "cenRu"}},
    {"aRi", "2", {"aRindt", "aRiv", "aRiya", "aRindtu"}},
    {"vaLar", "2b", {"vaLarndt", "vaLarv", "vaLara", "vaLarndtu"}},
    {"veeku", "2c", {"vendt", "veekuv", "veeka", "vendtu"}},
    {"vaa", "2d", {"vandt", "varuv", "vara", "vandtu"}},
    {"taa", "2d", {"tandt", "taruv", "tara", "tandtu"}},
    {"paaTu", "3", {"paaTin", "paaTuv", "paaTa", "paaTi"}},
    {"col", "3a", {"conn", "colv", "colla", "colli"}},
    {"poo", "3b", {"poon", "poov", "pooka", "pooy"}},
    {"aaku", "3b", {"aan", "aakuv", "aaka", "aay"}},
    {"pooTu", "4", {"pooTT", "pooTuv", "pooTa", "pooTTu"}},
    {"viTu", "4", {"viTT", "viTuv", "viTa", "viTTu"}},
    {"peRu", "4a", {"peRR", "peRuv", "peRa", "peRRu"}},
    {"uN", "5", {"uNT", "uNp", "uNNa", "uNTu"}},
    {"kaaN", "5a", {"kaNT", "kaaNp", "kaaNa", "kaNTu"}},
    {"keeL", "5c", {"keeTT", "keeTp", "keeTka", "keeTTu"}},
    {"kal", "5d", {"kaRR", "kaRp", "kaRka", "kaRRu"}},
    {"ndil", "5e", {"ndinR", "ndiRp", "ndiRka", "ndinRu"}},
    {"kol", "5f", {"konR", "kolv", "kolla", "konRu"}},
    {"koL", "5g", {"koNT", "koLv", "koLLa", "konTu"}},
    {"paTi", "6", {"paTitt", "paTipp", "paTikka", "paTittu"}},
    {"paar", "6", {"paartt", "paarpp", "paarkka", "paarttu"}},
    {"iru", "7", {"irundt", "irupp", "irukka", "irundtu"}},
    {"anything", "8", {"veeNTum", "veeNTum", "veeNTum", "veeNTum"}},
};

// Classes that the rows above leave out, applied to sample roots letter by letter: azhu (1c) and
// tin (5b) as the lexicon stores them, ndaTa for 2a, which no stored verb has.
const class_case rare_class_cases[] = {
    {"azhu", "1c", {"azhut", "azhuv", "azha", "azhndtu"}},
    {"uzhu", "1c", {"uzhut", "uzhuv", "uzha", "uzhndtu"}},
    {"ndaTa", "2a", {"ndaTundt", "ndaTauv", "ndaTa", "ndaTntu"}},
    {"tin", "5b", {"tinR", "tinp", "tinnka", "tinRu"}},
    {"en", "5b", {"enR", "enp", "ennka", "enRu"}},
};

TEST(ConjParts, BuildsThePrincipalPartsOfEveryClass) {
    for (const auto& c : class_cases) {
        SCOPED_TRACE(std::string(c.root) + " class " + std::string(c.cls));
        EXPECT_EQ(forms_of(c.root, c.cls), c.expected);
    }
    for (const auto& c : rare_class_cases) {
        SCOPED_TRACE(std::string(c.root) + " class " + std::string(c.cls));
        EXPECT_EQ(forms_of(c.root, c.cls), c.expected);
    }
}

TEST(ConjClasses, EveryCodeHasARowCase) {
    std::set<std::string_view> covered;
    for (const auto& c : class_cases) covered.insert(c.cls);
    for (const auto& c : rare_class_cases) covered.insert(c.cls);
    // The message names the code that lacks a sample verb in both tables.
    for (const auto& c : conj_classes) EXPECT_TRUE(covered.contains(c.code)) << c.code;
}

TEST(ConjParts, DividesRootIntoStemAndTail) {
    EXPECT_EQ(conj_parts("vaa", "2d"), (conj_row{"va", "ru", "ndt", "v", "ra", "ndtu"}));
    // The tail need not be the letters cut from the root: keeL loses L but has tail T, so the
    // future is kee+T+p = keeTp.
    EXPECT_EQ(conj_parts("keeL", "5c"), (conj_row{"kee", "T", "TT", "p", "Tka", "TTu"}));
    EXPECT_EQ(conj_parts("aaku", "3b"), (conj_row{"aa", "ku", "n", "v", "ka", "y"}));
    // Only the root aaku is divided; any other 3b root ending in "ku" stays whole.
    EXPECT_EQ(conj_parts("pooku", "3b")->stem, "pooku");
    // The tail keeps the second a out of the stem, which shortens the vowel in the past: ka+NT =
    // kaNT, but ka+aN+p = kaaNp.
    EXPECT_EQ(conj_parts("kaaN", "5a")->tail, "aN");
}

TEST(ConjParts, TwoCInfinitiveFollowsTheTail) {
    // The infinitive ending repeats the first letter of the tail: veeku splits into ve and eku, so
    // ve+eka = veeka.
    EXPECT_EQ(conj_parts("veeku", "2c")->inf, "eka");
    EXPECT_EQ(conj_parts("ndooku", "2c")->inf, "oka");
    EXPECT_EQ(conj_parts("ndooku", "2c")->tail, "oku");
    // This class cuts three letters, so a two-letter root fails, while eku just fits and leaves an
    // empty stem.
    EXPECT_FALSE(conj_parts("ku", "2c"));
    EXPECT_EQ(conj_parts("eku", "2c"), (conj_row{"", "eku", "ndt", "v", "eka", "ndtu"}));
}

TEST(ConjParts, FailsForUnknownCodesAndShortRoots) {
    EXPECT_FALSE(conj_parts("cey", "9"));
    EXPECT_FALSE(conj_parts("cey", ""));
    // Codes are matched without trimming, so a trailing space makes this one unknown.
    EXPECT_FALSE(conj_parts("cey", "1 "));
    EXPECT_FALSE(conj_parts("cey", "6a"));
    // Class 5a cuts two letters, one more than this root has.
    EXPECT_FALSE(conj_parts("k", "5a"));
    EXPECT_FALSE(conj_parts("", "4"));
    EXPECT_FALSE(conj_parts("", "5c"));
    // A one-letter root of a drop-one class leaves an empty stem.
    EXPECT_EQ(conj_parts("u", "4"), (conj_row{"", "u", "T", "v", "a", "Tu"}));
    EXPECT_EQ(conj_parts("l", "5f"), (conj_row{"", "l", "nR", "v", "lla", "nRu"}));
    EXPECT_EQ(conj_parts("aN", "5a"), (conj_row{"", "aN", "NT", "p", "aNa", "NTu"}));
    // Codes are whole strings: "2" is not "2a".
    EXPECT_EQ(conj_parts("aRi", "2")->past, "ndt");
    EXPECT_EQ(conj_parts("aRi", "2a")->past, "undt");
    // Class 8 ignores the root, so even an empty one succeeds, unlike in class 4.
    EXPECT_EQ(conj_parts("", "8")->stem, "veeNTum");
}

TEST(ConjClasses, CodesAreDistinct) {
    std::set<std::string_view> codes;
    for (const auto& c : conj_classes) codes.insert(c.code);
    // The set drops duplicates, so a repeated code makes it smaller than the table.
    EXPECT_EQ(codes.size(), conj_classes.size());
}

// The first row, in table order, whose final form is the given one.
std::string_view first_joined(std::string_view final_form) {
    for (const auto& row : sandhi_final_table)
        if (row.final_form == final_form) return row.joined;
    // A visible marker, so that a final without any row fails with a readable value.
    return "(none)";
}

TEST(SandhiFinalTable, FirstRowOfAFinalDecides) {
    EXPECT_EQ(first_joined("l"), "ll");
    EXPECT_EQ(first_joined("m"), "m");
    EXPECT_EQ(first_joined("N"), "NN");
    EXPECT_EQ(first_joined("Tu"), "T");
    EXPECT_EQ(first_joined("i"), "iy");
    EXPECT_EQ(first_joined("aal"), "aal");
    // Finals may repeat: this later m row gives nd, while the lookup above stops at an earlier one
    // giving m. Fixed indexes also catch rows inserted or moved ahead of them.
    EXPECT_EQ(sandhi_final_table[17].final_form, "m");
    EXPECT_EQ(sandhi_final_table[17].joined, "nd");
    EXPECT_EQ(sandhi_final_table[26].joined, "l");
    EXPECT_EQ(sandhi_final_table.back().final_form, "o");
}

}  // namespace
}  // namespace moravil
