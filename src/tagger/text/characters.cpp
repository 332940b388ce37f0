#include "tagger/text/characters.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "tagger/text/composition_table.hpp"
#include "tagger/text/tokenizer.hpp"
#include "tagger/text/utf8.hpp"

namespace moravil {

namespace {

struct code_range {
    char32_t first;
    char32_t last;
};

// The spaces beyond ASCII that Unicode counts as white space.
constexpr std::array<code_range, 8> unicode_spaces = {{
    {0x0085, 0x0085},
    {0x00A0, 0x00A0},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x2028, 0x2029},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x3000, 0x3000},
}};

constexpr std::array<code_range, 10> combining_marks = {{
    {0x0300, 0x036F},
    {0x0B82, 0x0B82},  // the Tamil signs: anusvara, vowel signs, pulli, au length mark
    {0x0BBE, 0x0BCD},
    {0x0BD7, 0x0BD7},
    {0x0483, 0x0489},
    {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF},
    {0x3099, 0x309A},
    {0xFE20, 0xFE2F},
}};

constexpr code_range tamil_block = {0x0B80, 0x0BFF};

bool in_ranges(char32_t code, const auto& ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const code_range& r) { return code >= r.first && code <= r.last; });
}

bool is_unicode_space(char32_t code) { return in_ranges(code, unicode_spaces); }

// True when no byte of the text is above 0x7F; asked of every input line, so read eight
// bytes at a time.
bool is_ascii(std::string_view text) {
    constexpr std::uint64_t high_bits = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t block;
        std::memcpy(&block, text.data() + i, 8);
        if (block & high_bits) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

}  // namespace

char32_t canonical_composition(char32_t first, char32_t second) {
    const auto& table = detail::canonical_pairs;
    const auto* at = std::lower_bound(
        table.begin(), table.end(), std::pair{first, second},
        [](const detail::canonical_pair& p, const std::pair<char32_t, char32_t>& key) {
            return p.first < key.first || (p.first == key.first && p.second < key.second);
        });
    if (at == table.end() || at->first != first || at->second != second) return 0;
    return at->composed;
}

std::size_t blank_size(std::string_view text) {
    if (text.empty()) return 0;
    if (is_blank(static_cast<unsigned char>(text[0]))) return 1;
    if (static_cast<unsigned char>(text[0]) < 0x80) return 0;
    const auto d = utf8::decode(text);
    return d && is_unicode_space(d->code) ? d->length : 0;
}

std::size_t trailing_blank_size(std::string_view text) {
    if (text.empty()) return 0;
    const auto last = static_cast<unsigned char>(text.back());
    if (last < 0x80) return is_blank(last) ? 1 : 0;
    // A Unicode space takes two or three bytes; its last byte is a continuation byte.
    for (std::size_t length = 2; length <= 3 && length <= text.size(); ++length) {
        const auto tail = text.substr(text.size() - length);
        if (const auto d = utf8::decode(tail); d && d->length == length)
            return is_unicode_space(d->code) ? length : 0;
    }
    return 0;
}

std::string_view without_trailing_blank_characters(std::string_view text) {
    while (const auto n = trailing_blank_size(text)) text.remove_suffix(n);
    return text;
}

bool is_combining_mark(char32_t code) { return in_ranges(code, combining_marks); }

std::size_t combining_marks_size(std::string_view text) {
    std::size_t size = 0;
    while (size < text.size() && static_cast<unsigned char>(text[size]) >= 0x80) {
        const auto d = utf8::decode(text.substr(size));
        if (!d || !is_combining_mark(d->code)) break;
        size += d->length;
    }
    return size;
}

std::size_t multibyte_character_size(std::string_view text) {
    if (text.empty() || static_cast<unsigned char>(text[0]) < 0x80) return 0;
    const auto d = utf8::decode(text);
    if (!d) return 0;
    return d->length + combining_marks_size(text.substr(d->length));
}

bool holds_tamil_letters(std::string_view text) {
    // Every Tamil code point is written E0 AE xx or E0 AF xx.
    for (auto at = text.find('\xE0'); at != std::string_view::npos;
         at = text.find('\xE0', at + 1)) {
        const auto d = utf8::decode(text.substr(at));
        if (d && d->code >= tamil_block.first && d->code <= tamil_block.last) return true;
    }
    return false;
}

std::string_view without_byte_order_mark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

namespace {

// Calls visit(last, code, pos) for each code point of the text that follows another one it
// may join (the second of a canonical pair is always U+0300 or above), with the code point
// before it (0 after a byte that is not well-formed) and the offset after it; stops and is
// true as soon as visit is. ASCII bytes are stepped over without decoding.
template <class Visit>
bool any_joinable(std::string_view text, Visit visit) {
    char32_t last = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            last = b;
            ++pos;
            continue;
        }
        const auto d = utf8::decode(text.substr(pos));
        if (!d) {
            last = 0;
            ++pos;
            continue;
        }
        pos += d->length;
        if (d->code >= 0x0300 && last != 0 && visit(last, d->code)) return true;
        last = d->code;
    }
    return false;
}

}  // namespace

std::string_view composed_text(std::string_view text, std::string& scratch) {
    // Most lines join nothing: they are looked through once, and given back as they are.
    if (is_ascii(text) ||
        !any_joinable(text, [](char32_t a, char32_t b) { return canonical_composition(a, b); }))
        return text;
    std::string out;
    out.reserve(text.size());
    // The last code point written and where its bytes begin in out; 0 after a byte that is
    // not well-formed, which composes with nothing.
    char32_t last = 0;
    std::size_t last_at = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto d = utf8::decode(text.substr(pos));
        if (!d) {
            out.push_back(text[pos++]);
            last = 0;
            continue;
        }
        pos += d->length;
        if (last != 0) {
            if (const auto composed = canonical_composition(last, d->code)) {
                out.resize(last_at);
                utf8::append(out, composed);
                last = composed;
                continue;
            }
        }
        last_at = out.size();
        utf8::append(out, d->code);
        last = d->code;
    }
    scratch = std::move(out);
    return scratch;
}

}  // namespace moravil
