#include "tagger/text/tokenizer.hpp"

#include "tagger/text/characters.hpp"
#include "tagger/text/text.hpp"

namespace moravil {

// The information separators 28 to 31 are white space to every Unicode reader, so they are
// blanks here too: a token never holds one.
bool is_blank(unsigned char c) { return (c >= 9 && c <= 13) || (c >= 28 && c <= 32); }

bool is_letter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 129 && c <= 170 && c != 156 && c != 168);
}

namespace {

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

std::size_t digits_from(std::string_view text, std::size_t i) {
    while (i < text.size() && is_digit(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

// The end of a number token starting at i: digits, then an optional fraction, then an optional
// exponent, each taken only when a digit follows it.
std::size_t number_end(std::string_view text, std::size_t i) {
    // Includes the bounds test, so the lookaheads below may ask about positions past the end.
    auto digit_at = [&](std::size_t k) {
        return k < text.size() && is_digit(static_cast<unsigned char>(text[k]));
    };
    std::size_t end = digits_from(text, i);
    // "3.14" is taken whole, but in "12." the point stays behind and becomes the next token.
    if (end < text.size() && text[end] == '.' && digit_at(end + 1))
        end = digits_from(text, end + 1);
    // "2e-5" is one number; "2e" and "2e+5" both stop after the 2, because only a minus sign is
    // accepted.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        if (digit_at(end + 1))
            end = digits_from(text, end + 1);
        else if (end + 1 < text.size() && text[end + 1] == '-' && digit_at(end + 2))
            end = digits_from(text, end + 2);
    }
    return end;
}

}  // namespace

std::optional<token_split> next_token(std::string_view text) {
    // Every token is cut here: ASCII bytes are read in tight loops, and only a byte above 0x7F
    // where such a loop stops is decoded (a Unicode space, an accent, another script).
    const auto byte_at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && is_blank(byte_at(i))) ++i;
        if (i == text.size() || byte_at(i) < 0x80) break;
        const auto blank = blank_size(text.substr(i));
        if (blank == 0) break;
        i += blank;
    }
    if (i == text.size()) return std::nullopt;
    const auto first = byte_at(i);
    std::size_t end = i + 1;
    if (is_letter(first)) {
        for (;;) {
            while (end < text.size() &&
                   (is_letter(byte_at(end)) || is_digit(byte_at(end)) || byte_at(end) == '_'))
                ++end;
            if (end == text.size() || byte_at(end) < 0x80) break;
            // An accent belongs to the letter it follows.
            const auto marks = combining_marks_size(text.substr(end));
            if (marks == 0) break;
            end += marks;
        }
    } else if (is_digit(first)) {
        end = number_end(text, i);
    } else if (first >= 0x80) {
        // A character of another script, whole, with its accents.
        if (const auto size = multibyte_character_size(text.substr(i))) end = i + size;
    }
    return token_split{text.substr(i, end - i), text.substr(end)};
}

std::pair<std::string, std::string_view> take_quoted(std::string_view word, std::string_view rest) {
    // With the rest "ab c' d" the word becomes "!ab c" and the rest " d"; blanks inside the
    // literal are kept.
    if (word == "`") {
        if (const auto quote = rest.find('\''); quote != std::string_view::npos)
            return {concat({"!", rest.substr(0, quote)}), rest.substr(quote + 1)};
    }
    return {std::string(word), rest};
}

}  // namespace moravil
