// The fixed tables of the Tamil screen font: the transliteration units recognised at the front
// of a text, the characters copied unchanged, and the glyph bytes of independent vowels,
// consonants and vowel signs. Byte strings are written with \x escapes.
#pragma once

#include <array>
#include <string_view>

namespace moravil::font {

// Consonants of two letters, tried before the one-letter ones.
constexpr std::array<std::string_view, 5> two_letter_consonants = {"nd", "ng", "nj", "zh", "sh"};
// Consonants of one letter.
constexpr std::array<std::string_view, 17> one_letter_consonants = {
    "k", "c", "t", "p", "m", "y", "r", "l", "v", "h", "s", "j", "n", "L", "R", "N", "T"};
// Vowels of two letters, tried before the one-letter ones, so "ai" is never "a" then "i".
constexpr std::array<std::string_view, 7> two_letter_vowels = {"aa", "au", "uu", "ai",
                                                               "oo", "ee", "ii"};
// Vowels of one letter.
constexpr std::array<std::string_view, 5> one_letter_vowels = {"a", "i", "e", "o", "u"};

// Characters copied to the output as they are: punctuation, the backquote, "f", "q", "d" and
// the capitals other than the consonants "L", "N", "R" and "T".
constexpr std::string_view pass_through_characters = " ,;\"'`?fqd.!_ABCDEFGHIJKMOPQSUVWXYZ():<>";
static_assert(pass_through_characters.size() == 40);

// A vowel written on its own, with no consonant before it.
struct independent_vowel {
    std::string_view vowel;
    std::string_view bytes;
};
constexpr std::array<independent_vowel, 12> independent_vowels = {{
    {"a", "\x80"},
    {"aa", "\x81"},
    {"i", "\x82"},
    {"ii", "\x83"},
    {"u", "\x84"},
    {"uu", "\x85"},
    {"e", "\x86"},
    {"ee", "\x87"},
    {"ai", "\x88"},
    {"o", "\x89"},
    {"oo", "\x8A"},
    {"au", "\x8A\x92"},
}};

// The glyphs of one consonant: alone with the pulli, the base with the inherent "a" (the body
// that vowel signs attach to), and the fused forms with "u" and "uu". An empty u means that
// combination has no glyph; an empty uu is not stored and is made as the base followed by the
// length mark uu_length_mark.
struct consonant_glyphs {
    std::string_view consonant;
    std::string_view pulli;
    std::string_view base;
    std::string_view u;
    std::string_view uu;
};
constexpr std::array<consonant_glyphs, 22> consonant_table = {{
    {"k", "\xA8", "\x97", "\x93", "\xE7"},
    {"c", "\xA9", "\x98", "\x94", "\xF3"},
    {"T", "\xAA", "\x99", "\xA7", "\xF8"},
    {"t", "\xAB", "\x9A", "\x96", "\x96\xE8"},
    {"p", "\xAC", "\x9B", "\x95", "\xBD"},
    {"m", "\xAD", "\xA5", "\xF1", "\xF4"},
    {"y", "\xAE", "\x9C", "\xEE", "\xDF"},
    {"r", "\xAF", "\x9D", "\xE5", "\xE6"},
    {"l", "\xB0", "\x9E", "\xBC", "\xBC\xE8"},
    {"v", "\xB2", "\x9F", "\xA6", "\xF7"},
    {"zh", "\xB5", "\xA0", "\xEB", "\xEC"},
    {"L", "\x8C", "\x92", "\xF5", "\xF6"},
    {"R", "\xB4", "\xA1", "\xED", ""},
    {"n", "\xC5\xC6", "\xC2\xC3", "\xE9\xEA", "\xE9\xEA\xE8"},
    {"N", "\xB8\xB9", "\xB6\xB7", "\xBA\xBB", "\xBA\xBB\xE8"},
    {"nd", "\xBE", "\xE3", "\xF2", "\xF2\xE8"},
    {"ng", "\xE4", "\xA3", "\xD6", "\xD5"},
    {"nj", "\xE2", "\xA4", "", ""},
    {"s", "\xD9", "\xFA", "\xFA\xC0", "\xFA\xC1"},
    {"sh", "\xDA", "\xF9", "\xF9\xC0", "\xF9\xC1"},
    {"h", "\xD7\xD8", "\xFB\xFC", "\xFB\xFC\xC0", "\xFB\xFC\xC1"},
    {"j", "\xBF", "\x8B", "\x8B\xC0", "\x8B\xC1"},
}};

// The length mark that turns a base into its "uu" form where no fused form is stored.
constexpr std::string_view uu_length_mark = "\xE8";

// The sign of a vowel other than "u" and "uu" around the base of a consonant: the bytes before
// it (the script writes e, ee and ai to the left of the consonant) and after it.
struct vowel_sign {
    std::string_view vowel;
    std::string_view before;
    std::string_view after;
};
constexpr std::array<vowel_sign, 10> vowel_signs = {{
    {"a", "", ""},
    {"aa", "", "\x8D"},
    {"i", "", "\x8E"},
    {"ii", "", "\x8F"},
    {"e", "\x90", ""},
    {"ee", "\x91", ""},
    {"ai", "\xC7\xC8", ""},
    {"o", "\x90", "\x8D"},
    {"oo", "\x91", "\x8D"},
    {"au", "\x90", "\x92"},
}};

// Syllables with a glyph of their own instead of base and sign.
struct sign_exception {
    std::string_view consonant;
    std::string_view vowel;
    std::string_view bytes;
};
constexpr std::array<sign_exception, 4> sign_exceptions = {{
    {"T", "i", "\xE0"},
    {"sh", "i", "\xDD"},
    {"T", "ii", "\xE1"},
    {"sh", "ii", "\xDC"},
}};

}  // namespace moravil::font
