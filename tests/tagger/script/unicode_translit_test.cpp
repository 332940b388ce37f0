// Unicode Tamil read into the transliteration.
#include <gtest/gtest.h>

#include "tagger/script/script.hpp"

namespace moravil {
namespace {

struct reading_case {
    std::string_view unicode;
    std::string_view translit;
};

TEST(UnicodeToTranslit, ReadsWordsAndPassesOtherText) {
    const reading_case cases[] = {
        {"வந்த", "vandta"},
        {"சொல்லிவிட்டேன்", "colliviTTeen"},
        {"படித்துப் பாருங்கள்", "paTittup paarungkaL"},
        {"ஸ்ரீ", "srii"},
        {"ஜன்னல் ஹோட்டல் ஷா", "jannal hooTTal shaa"},
        {"ஞாயிறு ழ ற ள ண", "njaayiRu zha Ra La Na"},
        // Composed and decomposed o, oo, au signs, and the independent au both ways.
        {"கொ கோ கௌ", "ko koo kau"},
        {"\u0B95\u0BC6\u0BBE \u0B95\u0BC7\u0BBE \u0B95\u0BC6\u0BD7", "ko koo kau"},
        {"ஔ \u0B92\u0BD7", "au au"},
        {"அஃது", "aqtu"},
        // Joiners are dropped wherever they stand.
        {"க்\u200Cஷ \u0B95\u200D\u0BCD", "ksha k"},
        {"௧௯௪௭", "1947"},
        {"2010 (abc), ü!", "2010 (abc), ü!"},
        // A sign with no consonant before it and Tamil signs with no transliteration stay.
        {"\u0BBEக \u0BF2 \u0BD0", "\u0BBEka \u0BF2 \u0BD0"},
        {"", ""},
        {"அ\nஆ", "a\naa"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(unicode_to_translit(c.unicode, &error), std::string(c.translit)) << c.unicode;
        EXPECT_TRUE(error.empty()) << c.unicode;
    }
}

struct malformed_case {
    std::string_view text;
    std::size_t line;
    std::size_t byte;
    std::string_view what;
};

TEST(UnicodeToTranslit, ReportsInvalidUtf8WithItsLine) {
    const malformed_case cases[] = {
        {"\x80", 1, 1, "invalid UTF-8 byte 80"},              // stray continuation
        {"அ\nஆ\n\xE0\xAE", 3, 1, "invalid UTF-8 byte E0"},    // truncated
        {"ab\xC0\xAF", 1, 3, "invalid UTF-8 byte C0"},        // overlong "/"
        {"x\n\xED\xA0\x80", 2, 1, "invalid UTF-8 byte ED"},   // a surrogate
        {"\xF4\x90\x80\x80", 1, 1, "invalid UTF-8 byte F4"},  // above U+10FFFF
        {"\xFF", 1, 1, "invalid UTF-8 byte FF"},
    };
    for (const auto& c : cases) {
        unicode_error error;
        EXPECT_FALSE(unicode_to_translit(c.text, &error).has_value()) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_EQ(error.byte, c.byte) << c.what;
        EXPECT_EQ(error.what, c.what);
    }
    std::string message;
    EXPECT_FALSE(unicode_to_translit("அ\n\xC3", &message).has_value());
    EXPECT_EQ(message, "line 2, byte 1: invalid UTF-8 byte C3");
    EXPECT_FALSE(unicode_to_translit("\xC3").has_value());  // no error place asked for
}

}  // namespace
}  // namespace moravil
