// Unicode Tamil read into the transliteration: each consonant letter with the sign or pulli
// after it becomes one syllable, independent vowels become their vowel, and the text that is
// not Tamil is copied unchanged.
#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "tagger/script/script.hpp"
#include "tagger/script/tamil_unicode.hpp"
#include "tagger/text/characters.hpp"
#include "tagger/text/utf8.hpp"

namespace moravil {

namespace {

// A decoded code point and the bytes of the text it was read from (a composed vowel sign
// spans both of its parts).
struct code_point {
    char32_t code;
    std::size_t begin;
    std::size_t end;
};

// The code points of the text without joiners, with decomposed vowel signs composed; nothing
// at the first malformed byte, whose place goes into *error.
std::optional<std::vector<code_point>> decode_text(std::string_view text, unicode_error* error) {
    std::vector<code_point> points;
    std::size_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto d = utf8::decode(text.substr(pos));
        if (!d) {
            if (error != nullptr) {
                char what[40];
                std::snprintf(what, sizeof what, "invalid UTF-8 byte %02X",
                              static_cast<unsigned char>(text[pos]));
                *error = unicode_error{line, pos - line_start + 1, what};
            }
            return std::nullopt;
        }
        if (d->code == '\n') {
            ++line;
            line_start = pos + 1;
        }
        const code_point p{d->code, pos, pos + d->length};
        pos += d->length;
        if (p.code == tamil::zero_width_joiner || p.code == tamil::zero_width_non_joiner) continue;
        if (!points.empty()) {
            if (const auto composed = canonical_composition(points.back().code, p.code)) {
                points.back().code = composed;
                points.back().end = p.end;
                continue;
            }
        }
        points.push_back(p);
    }
    return points;
}

std::string_view consonant_of(char32_t code) {
    for (const auto& c : tamil::consonant_letters)
        if (c.letter == code) return c.consonant;
    return {};
}

std::string_view vowel_of_letter(char32_t code) {
    for (const auto& v : tamil::vowel_letters)
        if (v.letter == code) return v.vowel;
    return {};
}

std::string_view vowel_of_sign(char32_t code) {
    for (const auto& v : tamil::vowel_letters)
        if (v.sign != 0 && v.sign == code) return v.vowel;
    return {};
}

// Transliterates the syllable that starts with the consonant at points[i]; returns the code
// points it used.
std::size_t append_consonant_syllable(std::span<const code_point> points, std::size_t i,
                                      std::string_view consonant, std::string& out) {
    out.append(consonant);
    if (i + 1 < points.size()) {
        const auto next = points[i + 1].code;
        if (next == tamil::pulli) return 2;
        if (const auto v = vowel_of_sign(next); !v.empty()) {
            out.append(v);
            return 2;
        }
    }
    out.push_back('a');
    return 1;
}

void append_other(const code_point& p, std::string& out) {
    if (p.code >= tamil::digit_zero && p.code <= tamil::digit_zero + 9)
        out.push_back(static_cast<char>('0' + (p.code - tamil::digit_zero)));
    else if (p.code == tamil::aytham)
        out.push_back('q');
    else if (const auto v = vowel_of_letter(p.code); !v.empty())
        out.append(v);
    else
        utf8::append(out, p.code);  // not Tamil, or a Tamil sign with no transliteration
}

}  // namespace

std::string unicode_error::message() const {
    return "line " + std::to_string(line) + ", byte " + std::to_string(byte) + ": " + what;
}

namespace {

// The transliteration of the text, with the source of each byte when with_source is set (the
// places take 16 bytes for each byte of the transliteration, so they are kept only on demand).
std::optional<translit_text> transliterate(std::string_view text, unicode_error* error,
                                           bool with_source) {
    const auto points = decode_text(text, error);
    if (!points) return std::nullopt;
    translit_text out;
    for (std::size_t i = 0; i < points->size();) {
        const auto& p = (*points)[i];
        std::size_t used = 1;
        if (const auto c = consonant_of(p.code); !c.empty())
            used = append_consonant_syllable(*points, i, c, out.text);
        else
            append_other(p, out.text);
        if (with_source)
            out.source.resize(out.text.size(), source_span{p.begin, (*points)[i + used - 1].end});
        i += used;
    }
    return out;
}

}  // namespace

std::optional<translit_text> unicode_to_translit_mapped(std::string_view text,
                                                        unicode_error* error) {
    return transliterate(text, error, true);
}

std::optional<std::string> unicode_to_translit(std::string_view text, unicode_error* error) {
    auto plain = transliterate(text, error, false);
    if (!plain) return std::nullopt;
    return std::move(plain->text);
}

std::optional<std::string> unicode_to_translit(std::string_view text, std::string* error) {
    unicode_error fault;
    auto result = unicode_to_translit(text, &fault);
    if (!result && error != nullptr) *error = fault.message();
    return result;
}

}  // namespace moravil
