// Font bytes shown as Unicode Tamil, and how many terminal columns the result takes.
#include <gtest/gtest.h>

#include "tagger/script/script.hpp"

namespace moravil {
namespace {

struct display_case {
    std::string_view bytes;
    std::string_view unicode;
};

TEST(FontToUnicode, ReadsEachGlyphSequenceAsItsSyllable) {
    const display_case cases[] = {
        {"\x9F\xBE\x9A", "வந்த"},
        {"\x90\x98\x8D\xB0\x9E\x8E\x9F\x8E\xAA\x91\x99\xC5\xC6", "சொல்லிவிட்டேன்"},
        {"\x9B\xE0\xAB\x96\xAC", "படித்துப்"},
        {"\xC7\xC8\x97 \x90\x97\x92 \x8A\x92 \x8A", "கை கௌ ஔ ஓ"},
        {"\xA1\xE8 \xA4\xE8 \x96\xE8", "றூ ஞூ தூ"},
        {"\xFA\xC0 \xF9\xC1 \xFB\xFC\x8F \x8B", "ஸு ஷூ ஹீ ஜ"},
        // 90 + base + 92 is read as "e" + "La" when the au reading would strand the next byte.
        {"\x90\x9F\x92\x8E", "வெளி"},
        // Likewise 8A 92 (independent au) as "oo" + "La" before a sign.
        {"\x8A\x92\x8D", "ஓளா"},
        // ASCII passes; bytes that begin no glyph stay visible.
        {"OK (1): q", "OK (1): q"},
        {"\x8D\xFF\x97", "<8D><FF>க"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(font_to_unicode(c.bytes), c.unicode) << c.unicode;
}

TEST(FontToUnicode, ShowsThePromptLegend) {
    const std::string legend =
        ">sh \xB5 > zh \xAA > T \xAB > t \xBE > nd \xE2 > nj \xE4 > ng \x83 > ii \x87 > ee "
        "\x8A > oo \x85 > uu j >";
    ASSERT_EQ(legend.size(), 75u);
    EXPECT_EQ(font_to_unicode(legend),
              ">sh ழ் > zh ட் > T த் > t ந் > nd ஞ் > nj ங் > ng ஈ > ii ஏ > ee ஓ > oo ஊ > uu j >");
}

TEST(DisplayColumns, CountsSpacingCharactersOnly) {
    EXPECT_EQ(display_columns("க்"), 1u);
    EXPECT_EQ(display_columns("கீ"), 1u);
    EXPECT_EQ(display_columns("கி"), 2u);
    EXPECT_EQ(display_columns("கை ab"), 5u);
    EXPECT_EQ(display_columns("a\u200Db"), 2u);
    EXPECT_EQ(display_columns("\xFF"), 1u);
}

TEST(CellsToUnicode, StopsBeforeASyllableThatDoesNotFit) {
    const std::string cells = "\x97\x8E \x9B";  // கி, a blank, ப
    const auto whole = cells_to_unicode(cells, 80);
    EXPECT_EQ(whole.utf8, "கி ப");
    EXPECT_EQ(whole.columns, 4u);
    EXPECT_EQ(whole.cells_used, 4u);

    const auto cut = cells_to_unicode(cells, 3);
    EXPECT_EQ(cut.utf8, "கி ");
    EXPECT_EQ(cut.columns, 3u);
    EXPECT_EQ(cut.cells_used, 3u);

    // A glyph sequence is never split: கை (three cells, two columns) does not fit in one.
    const auto none = cells_to_unicode("\xC7\xC8\x97", 1);
    EXPECT_EQ(none.utf8, "");
    EXPECT_EQ(none.cells_used, 0u);
    // Three cells take two columns: the caller pads with one blank to keep its frame.
    EXPECT_EQ(cells_to_unicode("\xC7\xC8\x97", 3).columns, 2u);
}

}  // namespace
}  // namespace moravil
