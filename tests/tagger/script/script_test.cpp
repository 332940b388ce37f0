// Rendering transliterated text into the font bytes, and the script form of analyses.
#include "tagger/script/script.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "tagger/store/records.hpp"

namespace moravil {
namespace {

// "9F BE 9A" as the three bytes it names.
std::string hex_bytes(std::string_view hex) {
    std::istringstream in{std::string(hex)};
    std::string out;
    unsigned value = 0;
    while (in >> std::hex >> value) out.push_back(static_cast<char>(value));
    return out;
}

struct rendering_case {
    std::string_view text;
    std::string_view bytes;
};

TEST(RenderScript, GivesTheDocumentedBytes) {
    const rendering_case cases[] = {
        {"vandta", "9F BE 9A"},
        {"kai", "C7 C8 97"},
        {"kau", "90 97 92"},
        {"koo", "91 97 8D"},
        {"ki", "97 8E"},
        {"Ti", "E0"},
        {"shii", "DC"},
        {"aayiram", "81 9C 8E 9D AD"},
        {"paTittup", "9B E0 AB 96 AC"},
        {"colliviTTeen", "90 98 8D B0 9E 8E 9F 8E AA 91 99 C5 C6"},
        {"Ruu", "A1 E8"},
        {"njuu", "A4 E8"},
        {"`OK' poo", "4F 4B 20 91 9B 8D"},
        {"A.B", "41 2E 42"},
        {"L", "8C"},
        {"", ""},
        // Longest match: "ai" before "a" + "i", "ng" and "nd" before "n".
        {"kaii", "C7 C8 97 82"},
        {"ngaa", "A3 8D"},
        {"ndi", "E3 8E"},
        // The two-byte forms and the grantha signs.
        {"nuu", "E9 EA E8"},
        {"hi", "FB FC 8E"},
        {"su", "FA C0"},
        {"jee", "91 8B"},
        {"au", "8A 92"},
        {"Noo", "91 B6 B7 8D"},
        // A quoted stretch is copied byte for byte, whatever it holds.
        {"`b-1'a", "62 2D 31 80"},
        {"``'", "60"},
    };
    const record_store store;
    for (const auto& c : cases) {
        const auto rendered = render_script(store.lex(), c.text);
        ASSERT_TRUE(rendered.has_value()) << c.text;
        EXPECT_EQ(*rendered, hex_bytes(c.bytes)) << c.text;
    }
}

// The glyph bytes of each consonant as the font lays them out: alone with the pulli, with the
// inherent "a", and the fused "u" and "uu" forms; an empty u means the syllable has no glyph.
struct consonant_bytes {
    std::string_view consonant;
    std::string_view pulli;
    std::string_view base;
    std::string_view u;
    std::string_view uu;
};
constexpr consonant_bytes font_consonants[] = {
    {"k", "A8", "97", "93", "E7"},
    {"c", "A9", "98", "94", "F3"},
    {"T", "AA", "99", "A7", "F8"},
    {"t", "AB", "9A", "96", "96 E8"},
    {"p", "AC", "9B", "95", "BD"},
    {"m", "AD", "A5", "F1", "F4"},
    {"y", "AE", "9C", "EE", "DF"},
    {"r", "AF", "9D", "E5", "E6"},
    {"l", "B0", "9E", "BC", "BC E8"},
    {"v", "B2", "9F", "A6", "F7"},
    {"zh", "B5", "A0", "EB", "EC"},
    {"L", "8C", "92", "F5", "F6"},
    {"R", "B4", "A1", "ED", "A1 E8"},
    {"n", "C5 C6", "C2 C3", "E9 EA", "E9 EA E8"},
    {"N", "B8 B9", "B6 B7", "BA BB", "BA BB E8"},
    {"nd", "BE", "E3", "F2", "F2 E8"},
    {"ng", "E4", "A3", "D6", "D5"},
    {"nj", "E2", "A4", "", "A4 E8"},
    {"s", "D9", "FA", "FA C0", "FA C1"},
    {"sh", "DA", "F9", "F9 C0", "F9 C1"},
    {"h", "D7 D8", "FB FC", "FB FC C0", "FB FC C1"},
    {"j", "BF", "8B", "8B C0", "8B C1"},
};

// The pieces say where the bytes that read two ways were written as two syllables.
TEST(RenderScript, TellsWhereEachPieceBegins) {
    const record_store store;
    const struct {
        std::string_view text;
        std::vector<std::size_t> starts;
    } cases[] = {
        {"ceLa", {0, 2}},  // 90 98, then 92
        {"cau", {0}},      // 90 98 92 as one syllable
        {"ka, `x'", {0, 1, 2, 3}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto r = render_script_pieces(store.lex(), c.text);
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->bytes, render_script(store.lex(), c.text)) << c.text;
        EXPECT_EQ(r->piece_starts, c.starts) << c.text;
    }
    EXPECT_EQ(render_script_pieces(store.lex(), "ceLa").value().bytes,
              render_script(store.lex(), "cau"));
    EXPECT_FALSE(render_script_pieces(store.lex(), "kab"));
}

TEST(RenderScript, GivesTheFontBytesOfEveryConsonant) {
    const record_store store;
    for (const auto& c : font_consonants) {
        const std::string unit(c.consonant);
        EXPECT_EQ(render_script(store.lex(), unit), hex_bytes(c.pulli)) << unit;
        EXPECT_EQ(render_script(store.lex(), unit + "a"), hex_bytes(c.base)) << unit;
        if (c.u.empty())
            EXPECT_FALSE(render_script(store.lex(), unit + "u").has_value()) << unit;
        else
            EXPECT_EQ(render_script(store.lex(), unit + "u"), hex_bytes(c.u)) << unit;
        EXPECT_EQ(render_script(store.lex(), unit + "uu"), hex_bytes(c.uu)) << unit;
    }
}

// A vowel sign as the bytes written before and after the consonant body.
struct sign_bytes {
    std::string_view vowel;
    std::string_view before;
    std::string_view after;
};
constexpr sign_bytes font_signs[] = {
    {"aa", "", "8D"},  {"i", "", "8E"},    {"ii", "", "8F"},
    {"e", "90", ""},   {"ee", "91", ""},   {"ai", "C7 C8", ""},
    {"o", "90", "8D"}, {"oo", "91", "8D"}, {"au", "90", "92"},
};

TEST(RenderScript, PutsEveryVowelSignAroundEveryConsonant) {
    // T and sh have glyphs of their own with i and ii, and only there.
    const rendering_case own_glyphs[] = {
        {"Ti", "E0"}, {"Tii", "E1"}, {"shi", "DD"}, {"shii", "DC"}};
    const record_store store;
    for (const auto& c : font_consonants) {
        for (const auto& s : font_signs) {
            const auto syllable = std::string(c.consonant) + std::string(s.vowel);
            std::string expected = hex_bytes(s.before) + hex_bytes(c.base) + hex_bytes(s.after);
            for (const auto& own : own_glyphs)
                if (own.text == syllable) expected = hex_bytes(own.bytes);
            EXPECT_EQ(render_script(store.lex(), syllable), expected) << syllable;
        }
    }
}

TEST(RenderScript, GivesEveryIndependentVowel) {
    const rendering_case cases[] = {
        {"a", "80"}, {"aa", "81"}, {"i", "82"},  {"ii", "83"}, {"u", "84"},  {"uu", "85"},
        {"e", "86"}, {"ee", "87"}, {"ai", "88"}, {"o", "89"},  {"oo", "8A"}, {"au", "8A 92"},
    };
    const record_store store;
    for (const auto& c : cases)
        EXPECT_EQ(render_script(store.lex(), c.text), hex_bytes(c.bytes)) << c.text;
}

TEST(RenderScript, CopiesTheFortyPassThroughCharacters) {
    const std::string_view all = " ,;\"'`?fqd.!_ABCDEFGHIJKMOPQSUVWXYZ():<>";
    const record_store store;
    for (const char c : all) {
        const std::string one(1, c);
        EXPECT_EQ(render_script(store.lex(), one), one) << one;
    }
    EXPECT_EQ(render_script(store.lex(), all), std::string(all));
}

struct failure_case {
    std::string_view text;
    std::size_t offset;
    std::string_view piece;
};

TEST(RenderScript, FailsOnTheFirstPieceWithoutARendering) {
    const failure_case cases[] = {
        {"nju", 0, "nju"},
        {"kanju", 2, "nju"},
        {"`abc", 2, "b"},  // unclosed: the backquote passes, "a" renders, "b" fails
        {"ga", 0, "g"},
        {"kaw", 2, "w"},
        {"x", 0, "x"},
        {"za", 0, "z"},
        {"vandta 2024", 7, "2024"},
        {"ka-ma", 2, "-"},
        {"a\tb", 1, "\t"},
        {"\xE0\xAE\x85", 0, "\xE0"},
    };
    const record_store store;
    for (const auto& c : cases) {
        EXPECT_FALSE(render_script(store.lex(), c.text).has_value()) << c.text;
        const auto result = render_script_reason(store.lex(), c.text);
        const auto* failure = std::get_if<render_failure>(&result);
        ASSERT_NE(failure, nullptr) << c.text;
        EXPECT_EQ(failure->offset, c.offset) << c.text;
        EXPECT_EQ(failure->text, c.piece) << c.text;
    }
    for (const char c : std::string_view("bgwxz-/*+=[]{}#$%&@\\^|~")) {
        EXPECT_FALSE(render_script(store.lex(), std::string(1, c)).has_value()) << c;
    }
}

TEST(RenderScript, FailureMessagesNameThePiece) {
    EXPECT_EQ(render_failure_message({0, "b"}), "no Tamil-script form for 'b'");
    EXPECT_EQ(render_failure_message({0, "nju"}), "no Tamil-script form for 'nju'");
    EXPECT_EQ(render_failure_message({0, "\t"}), "no Tamil-script form for byte 09");
    EXPECT_EQ(render_failure_message({0, "\xE0"}), "no Tamil-script form for byte E0");
}

TEST(RenderScript, TakesNumeralsFromTheFirstNumRecord) {
    record_store store;
    store.add_last(make_words("10", "noun", "X"));
    store.add_last(make_words("10", "num", "\xF0\xF1"));
    store.add_last(make_words("10", "num", "\xF2"));
    store.add_last(make_words("pattu", "num", "\xF0\xF1"));
    store.add_last(make_words("ka", "noun", "\xFF"));
    const auto& lex = store.lex();
    EXPECT_EQ(render_script(lex, "10"), hex_bytes("F0 F1"));
    EXPECT_EQ(render_script(lex, "10 kaa"), hex_bytes("F0 F1 20 97 8D"));
    EXPECT_EQ(render_script(lex, "pattu"), hex_bytes("F0 F1"));
    // The whole token must be the numeral; "pattum" is rendered syllable by syllable.
    EXPECT_EQ(render_script(lex, "pattum"), hex_bytes("9B AB 96 AD"));
    // Only "num" records count.
    EXPECT_EQ(render_script(lex, "ka"), hex_bytes("97"));
    EXPECT_FALSE(render_script(lex, "11").has_value());
    EXPECT_FALSE(render_script(lex, "10.5").has_value());
    // The numeral is looked for at every piece boundary, also inside a word, and the token
    // splitter skips the blanks before it (space is copied before it gets there, a tab is not).
    EXPECT_EQ(render_script(lex, "kapattu"), hex_bytes("97 F0 F1"));
    EXPECT_EQ(render_script(lex, "ka\t10"), hex_bytes("97 F0 F1"));
}

TEST(ScriptAnalyses, RendersEveryStemAndKeepsTheRest) {
    const record_store store;
    const tagged_sentence analyses = {
        {"fut", "paTi", "3pl", "inte"}, {}, {"spl"}, {"nul", "vandta"}};
    const auto script = script_analyses(store.lex(), analyses);
    ASSERT_TRUE(script.has_value());
    const tagged_sentence expected = {
        {"fut", hex_bytes("9B E0"), "3pl", "inte"}, {}, {"spl"}, {"nul", hex_bytes("9F BE 9A")}};
    EXPECT_EQ(*script, expected);
    EXPECT_EQ(script_analyses(store.lex(), {}), tagged_sentence{});
}

TEST(ScriptAnalyses, FailsWhenAnyStemHasNoRendering) {
    const record_store store;
    EXPECT_FALSE(script_analyses(store.lex(), {{"noun", "maram"}, {"nul", "bus"}}).has_value());
    // Only the stem is rendered: other elements may hold anything.
    EXPECT_TRUE(script_analyses(store.lex(), {{"pa.neut.sg", "maram", "3mas.sg"}}).has_value());
}

}  // namespace
}  // namespace moravil
