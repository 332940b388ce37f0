/*
 * Converts between code points and their UTF-8 bytes, one code point per call. decode takes the
 * expected length from the lead byte, gathers the continuation bits and only then judges the
 * value; its length tells the caller how far to advance. append switches length at the same limits
 * that lead_of gives as minimums, so it always writes the shortest form.
 */
#include "tagger/text/utf8.hpp"

namespace moravil::utf8 {

namespace {

// The length a lead byte announces and the smallest code point of that length; 0 for a byte
// that cannot begin a sequence.
struct lead_form {
    std::size_t length;
    char32_t minimum;
    // The lead byte's own payload, which becomes the top bits of the code point.
    char32_t bits;
};

lead_form lead_of(unsigned char b) {
    if (b < 0x80) return {1, 0, b};
    if ((b & 0xE0) == 0xC0) return {2, 0x80, char32_t(b & 0x1F)};
    if ((b & 0xF0) == 0xE0) return {3, 0x800, char32_t(b & 0x0F)};
    if ((b & 0xF8) == 0xF0) return {4, 0x10000, char32_t(b & 0x07)};
    // Reached by continuation bytes 0x80 to 0xBF and by 0xF8 and above.
    return {0, 0, 0};
}

}  // namespace

std::optional<decoded> decode(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = lead_of(static_cast<unsigned char>(text[0]));
    // Checking the size here keeps every index in the loop within the text.
    if (lead.length == 0 || text.size() < lead.length) return std::nullopt;
    char32_t code = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 0xC0 | 0x29 = 0xE9.
        code = (code << 6) | (b & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum 0x80, and is refused as overlong.
    if (code < lead.minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return decoded{code, lead.length};
}

void append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // U+0BA4 becomes E0 AE A4: its top four bits are 0, the middle six 0x2E and the last six
        // 0x24.
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace moravil::utf8
