// The Unicode Tamil letters and signs of the transliteration units, and the code points that
// the conversions treat specially.
#pragma once

#include <array>
#include <string_view>

namespace moravil::tamil {

// A consonant letter; written alone it carries the inherent vowel "a".
struct consonant_letter {
    std::string_view consonant;
    char32_t letter;
};
constexpr std::array<consonant_letter, 22> consonant_letters = {{
    {"k", 0x0B95}, {"ng", 0x0B99}, {"c", 0x0B9A},  {"nj", 0x0B9E}, {"T", 0x0B9F}, {"N", 0x0BA3},
    {"t", 0x0BA4}, {"nd", 0x0BA8}, {"p", 0x0BAA},  {"m", 0x0BAE},  {"y", 0x0BAF}, {"r", 0x0BB0},
    {"l", 0x0BB2}, {"v", 0x0BB5},  {"zh", 0x0BB4}, {"L", 0x0BB3},  {"R", 0x0BB1}, {"n", 0x0BA9},
    {"j", 0x0B9C}, {"sh", 0x0BB7}, {"s", 0x0BB8},  {"h", 0x0BB9},
}};

// A vowel: its independent letter and its sign after a consonant (0 for "a", which has none).
// The signs of o, oo and au are the composed (NFC) ones.
struct vowel_letter {
    std::string_view vowel;
    char32_t letter;
    char32_t sign;
};
constexpr std::array<vowel_letter, 12> vowel_letters = {{
    {"a", 0x0B85, 0},
    {"aa", 0x0B86, 0x0BBE},
    {"i", 0x0B87, 0x0BBF},
    {"ii", 0x0B88, 0x0BC0},
    {"u", 0x0B89, 0x0BC1},
    {"uu", 0x0B8A, 0x0BC2},
    {"e", 0x0B8E, 0x0BC6},
    {"ee", 0x0B8F, 0x0BC7},
    {"ai", 0x0B90, 0x0BC8},
    {"o", 0x0B92, 0x0BCA},
    {"oo", 0x0B93, 0x0BCB},
    {"au", 0x0B94, 0x0BCC},
}};

constexpr char32_t pulli = 0x0BCD;       // the vowel killer
constexpr char32_t aytham = 0x0B83;      // transliterated "q"
constexpr char32_t digit_zero = 0x0BE6;  // Tamil digits run from here to 0x0BEF
constexpr char32_t zero_width_non_joiner = 0x200C;
constexpr char32_t zero_width_joiner = 0x200D;

}  // namespace moravil::tamil
