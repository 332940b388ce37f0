#include "tagger/text/characters.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tagger/script/input_script.hpp"

namespace moravil {
namespace {

TEST(Characters, BlanksAreTheAsciiAndTheUnicodeSpaces) {
    struct row {
        std::string_view text;
        std::size_t front;  // blank_size
        std::size_t back;   // trailing_blank_size
    };
    const std::vector<row> rows = {
        {" x\t", 1, 1},
        {"\x1cx\x1f", 1, 1},
        {"\xc2\xa0x\xc2\xa0", 2, 2},          // no-break space
        {"\xe2\x80\xa8x\xe2\x80\xa9", 3, 3},  // line and paragraph separators
        {"\xe3\x80\x80x\xe2\x80\x8a", 3, 3},  // ideographic space, hair space
        {"\xc2\x85x", 2, 0},                  // next line
        {"\xe2\x80\x8bx\xe2\x80\x8b", 0, 0},  // a zero-width space is not white space
        {"\xa0x\xa0", 0, 0},                  // a font byte on its own is no space
        {"x\xe0\xae\x95", 0, 0},              // Tamil ka
        {"", 0, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(blank_size(r.text), r.front) << r.text;
        EXPECT_EQ(trailing_blank_size(r.text), r.back) << r.text;
    }
    EXPECT_EQ(without_trailing_blank_characters("maram \xc2\xa0\t\xe2\x80\xa8"), "maram");
}

TEST(Characters, AMultibyteCharacterTakesItsAccents) {
    struct row {
        std::string_view text;
        std::size_t size;
    };
    const std::vector<row> rows = {
        {"\xc3\xa9x", 2},
        {"e\xcc\x81", 0},                  // ASCII: the tokenizer's own
        {"\xce\xb1\xcc\x81\xcc\x80x", 6},  // alpha, acute, grave
        {"\xe2\x80\x94\xcc\x81", 5},
        {"\x81\xa9", 0},      // screen-font letters
        {"\xc3", 0},          // cut short
        {"\xed\xa0\x80", 0},  // a surrogate
    };
    for (const auto& r : rows) EXPECT_EQ(multibyte_character_size(r.text), r.size) << r.text;
    EXPECT_EQ(combining_marks_size("\xcc\x81\xcc\x88x"), 4u);
    EXPECT_EQ(combining_marks_size("x\xcc\x81"), 0u);
}

TEST(Characters, ALineHoldingTamilLettersInUtf8IsUnicodeTamil) {
    struct row {
        std::string_view line;
        bool tamil;
    };
    const std::vector<row> rows = {
        {"\xe0\xae\xae\xe0\xae\xb0\xe0\xae\xae\xe0\xaf\x8d", true},  // maram
        {"avan \xe0\xae\x83 x", true},                               // the aytham among ASCII
        {"\xe0\xae\xae\xff", true},  // Tamil with a bad byte: read as Unicode, its fault reported
        {"avan vandtaan", false},
        {"\x81\xa9\x8a\x92 \xaa", false},           // the Tamil screen font
        {"\xe2\x80\x9cquoted\xe2\x80\x9d", false},  // Unicode, not Tamil
        {"\xe0\xae", false},                        // cut short
        {"\xe0\xa4\x95", false},                    // Devanagari ka
    };
    for (const auto& r : rows) {
        EXPECT_EQ(holds_tamil_letters(r.line), r.tamil) << r.line;
        EXPECT_EQ(reads_as_unicode(input_script::detect, r.line), r.tamil) << r.line;
        EXPECT_TRUE(reads_as_unicode(input_script::unicode, r.line));
        EXPECT_FALSE(reads_as_unicode(input_script::translit, r.line));
    }
}

TEST(Characters, TextIsWrittenInCanonicalComposition) {
    struct row {
        std::string_view text;
        std::string_view composed;
    };
    const std::vector<row> rows = {
        // The split vowel signs of o, oo and au, and the independent au.
        {"\xe0\xae\x95\xe0\xaf\x86\xe0\xae\xbe", "\xe0\xae\x95\xe0\xaf\x8a"},
        {"\xe0\xae\x95\xe0\xaf\x87\xe0\xae\xbe", "\xe0\xae\x95\xe0\xaf\x8b"},
        {"\xe0\xae\x95\xe0\xaf\x86\xe0\xaf\x97", "\xe0\xae\x95\xe0\xaf\x8c"},
        {"\xe0\xae\x92\xe0\xaf\x97", "\xe0\xae\x94"},
        // A Latin letter and its accent; two accents in turn.
        {"cafe\xcc\x81", "caf\xc3\xa9"},
        {"e\xcc\xa3\xcc\x82", "\xe1\xbb\x87"},
        // Nothing to join: the text itself.
        {"avan \xe2\x80\x94 x", "avan \xe2\x80\x94 x"},
        // A byte that is not UTF-8 is kept and joins nothing.
        {"\x81\xa9\xcc\x81 e\xff\xcc\x81", "\x81\xa9\xcc\x81 e\xff\xcc\x81"},
    };
    for (const auto& r : rows) {
        std::string scratch;
        EXPECT_EQ(composed_text(r.text, scratch), r.composed) << r.text;
    }
    std::string untouched = "kept";
    const std::string_view ascii = "maram";
    EXPECT_EQ(composed_text(ascii, untouched).data(), ascii.data());
    EXPECT_EQ(untouched, "kept");
}

TEST(Characters, AByteOrderMarkIsDroppedFromTheStart) {
    EXPECT_EQ(without_byte_order_mark("\xef\xbb\xbf"
                                      "avan"),
              "avan");
    EXPECT_EQ(without_byte_order_mark("avan\xef\xbb\xbf"), "avan\xef\xbb\xbf");
    EXPECT_EQ(without_byte_order_mark("\xef\xbb"), "\xef\xbb");
}

}  // namespace
}  // namespace moravil
