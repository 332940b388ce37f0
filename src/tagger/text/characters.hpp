// What a character of the input is, decided in one place for every entry point: which bytes
// are blanks, where a character written in UTF-8 ends, which lines hold Tamil letters, and the
// canonical (NFC) form that the output writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace moravil {

// Bytes that the blank at the front of the text takes: 1 for the blank bytes (is_blank), the
// length of its UTF-8 encoding for a Unicode space (U+0085, U+00A0, U+1680, U+2000 to U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000); 0 when the text does not begin with a blank.
std::size_t blank_size(std::string_view text);

// Bytes that the blank at the end of the text takes, as blank_size counts blanks; 0 when the
// text does not end in one.
std::size_t trailing_blank_size(std::string_view text);

// The text without the blanks at its end.
std::string_view without_trailing_blank_characters(std::string_view text);

// True for a combining mark, which belongs to the character before it: the diacritics
// U+0300 to U+036F, U+0483 to U+0489, U+1AB0 to U+1AFF, U+1DC0 to U+1DFF, U+20D0 to U+20FF,
// U+3099, U+309A and U+FE20 to U+FE2F, and the Tamil signs U+0B82, U+0BBE to U+0BCD, U+0BD7.
bool is_combining_mark(char32_t code);

// Bytes that the combining marks at the front of the text take (0 when there are none).
std::size_t combining_marks_size(std::string_view text);

// Bytes of the character at the front of the text when it is a well-formed UTF-8 sequence of
// more than one byte, with the combining marks after it; 0 for an ASCII byte and for a
// byte that does not begin a well-formed sequence (the letters of the Tamil screen font).
std::size_t multibyte_character_size(std::string_view text);

// True when the text holds a letter or sign of Tamil script (U+0B80 to U+0BFF) written as
// well-formed UTF-8: such a line is Unicode Tamil, not the transliteration.
bool holds_tamil_letters(std::string_view text);

// The text without a byte-order mark (EF BB BF) at its start.
std::string_view without_byte_order_mark(std::string_view text);

// The code point that canonical composition (NFC) makes of the two, one after the other (a
// Tamil split vowel sign, a Latin letter and its accent); 0 when they stay two.
char32_t canonical_composition(char32_t first, char32_t second);

// The text in canonical composition: every pair of code points that NFC joins into one (a
// Tamil split vowel sign, a Latin letter and its accent) joined, as they follow each other.
// Bytes that are not well-formed UTF-8 are kept as they are. The text itself when nothing is
// joined (scratch is then untouched), else a view of scratch, which holds the result.
std::string_view composed_text(std::string_view text, std::string& scratch);

}  // namespace moravil
