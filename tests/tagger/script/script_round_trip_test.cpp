// Transliteration → font bytes → Unicode Tamil and back, over every syllable the font can
// show and over real sentences of the corpus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tagger/script/script.hpp"
#include "tagger/store/records.hpp"

namespace moravil {
namespace {

// The standard Unicode spelling of each unit, written out independently of the converters.
struct unit_spelling {
    std::string_view unit;
    std::string_view letter;
};
constexpr unit_spelling consonants[] = {
    {"k", "க"}, {"ng", "ங"}, {"c", "ச"},  {"nj", "ஞ"}, {"T", "ட"}, {"N", "ண"},
    {"t", "த"}, {"nd", "ந"}, {"p", "ப"},  {"m", "ம"},  {"y", "ய"}, {"r", "ர"},
    {"l", "ல"}, {"v", "வ"},  {"zh", "ழ"}, {"L", "ள"},  {"R", "ற"}, {"n", "ன"},
    {"j", "ஜ"}, {"sh", "ஷ"}, {"s", "ஸ"},  {"h", "ஹ"},
};
struct vowel_spelling {
    std::string_view vowel;
    std::string_view letter;
    std::string_view sign;
};
constexpr vowel_spelling vowels[] = {
    {"a", "அ", ""},   {"aa", "ஆ", "ா"}, {"i", "இ", "ி"},  {"ii", "ஈ", "ீ"},
    {"u", "உ", "ு"},  {"uu", "ஊ", "ூ"}, {"e", "எ", "ெ"},  {"ee", "ஏ", "ே"},
    {"ai", "ஐ", "ை"}, {"o", "ஒ", "ொ"},  {"oo", "ஓ", "ோ"}, {"au", "ஔ", "ௌ"},
};

// Renders the transliteration, shows the bytes as Unicode and reads that back.
void expect_round_trip(const lexicon& lex, const std::string& translit,
                       const std::string& unicode) {
    const auto bytes = render_script(lex, translit);
    ASSERT_TRUE(bytes.has_value()) << translit;
    EXPECT_EQ(font_to_unicode(*bytes), unicode) << translit;
    EXPECT_EQ(unicode_to_translit(unicode), translit) << unicode;
}

TEST(ScriptRoundTrip, EverySyllableIndependentVowelAndPulliForm) {
    const record_store store;
    int syllables = 0;
    for (const auto& v : vowels) {
        expect_round_trip(store.lex(), std::string(v.vowel), std::string(v.letter));
        ++syllables;
    }
    for (const auto& c : consonants) {
        expect_round_trip(store.lex(), std::string(c.unit), std::string(c.letter) + "்");
        ++syllables;
        for (const auto& v : vowels) {
            const auto translit = std::string(c.unit) + std::string(v.vowel);
            if (translit == "nju") continue;  // the font has no glyph for it
            expect_round_trip(store.lex(), translit, std::string(c.letter) + std::string(v.sign));
            ++syllables;
        }
    }
    EXPECT_EQ(syllables, 12 + 22 * 13 - 1);
    EXPECT_FALSE(render_script(store.lex(), "nju").has_value());
}

// The corpus gives each token in the transliteration and in Unicode Tamil. The tokens of the
// first sentences must convert both ways; tokens that have no rendering (numbers, the
// hyphen) are checked in the Unicode direction only.
TEST(ScriptRoundTrip, AgreesWithTheFirstCorpusSentences) {
    const std::filesystem::path corpus =
        std::filesystem::path(MORAVIL_SOURCE_DIR) / ".." / "shared" / "corpus" / "ud-tamil-dev.tsv";
    std::ifstream in(corpus);
    if (!in) GTEST_SKIP() << "no corpus at " << corpus;
    const record_store store;
    std::string line;
    int sentences = 0;
    int tokens = 0;
    int rendered = 0;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        if (line.starts_with("#")) {
            if (++sentences > 40) break;
            continue;
        }
        const auto tab = line.find('\t');
        const auto tab2 = line.find('\t', tab + 1);
        if (line.empty() || tab == std::string::npos) continue;
        const auto form = line.substr(0, tab);
        const auto unicode = line.substr(tab + 1, tab2 - tab - 1);
        ++tokens;
        EXPECT_EQ(unicode_to_translit(unicode), form) << unicode;
        if (const auto bytes = render_script(store.lex(), form)) {
            EXPECT_EQ(font_to_unicode(*bytes), unicode) << form;
            ++rendered;
        }
    }
    EXPECT_GT(tokens, 300);
    EXPECT_GT(rendered, tokens * 9 / 10);
}

}  // namespace
}  // namespace moravil
