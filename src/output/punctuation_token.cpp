#include "output/punctuation_token.hpp"

#include <algorithm>
#include <array>

#include "tagger/text/utf8.hpp"

namespace moravil::output {

namespace {

struct code_range {
    char32_t first;
    char32_t last;
};

// The punctuation outside ASCII, in code point order: ¡ § « ¶ · » ¿, and the dashes,
// quotation marks, ellipsis, primes and other marks of General Punctuation (not its blanks).
constexpr std::array<code_range, 8> wider_punctuation = {{
    {0xA1, 0xA1},
    {0xA7, 0xA7},
    {0xAB, 0xAB},
    {0xB6, 0xB7},
    {0xBB, 0xBB},
    {0xBF, 0xBF},
    {0x2010, 0x2027},
    {0x2030, 0x205E},
}};

bool is_ascii_punctuation(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

bool is_wider_punctuation(char32_t code) {
    return std::any_of(wider_punctuation.begin(), wider_punctuation.end(),
                       [code](const code_range& r) { return code >= r.first && code <= r.last; });
}

}  // namespace

bool is_punctuation_token(std::string_view token) {
    if (token.empty()) return false;
    while (!token.empty()) {
        if (static_cast<unsigned char>(token.front()) < 0x80) {
            if (!is_ascii_punctuation(token.front())) return false;
            token.remove_prefix(1);
            continue;
        }
        const auto c = utf8::decode(token);
        if (!c || !is_wider_punctuation(c->code)) return false;
        token.remove_prefix(c->length);
    }
    return true;
}

}  // namespace moravil::output
