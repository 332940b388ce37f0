// Unicode Tamil read into the transliteration: each consonant letter with the sign or pulli
// after it becomes one syllable, independent vowels become their vowel, and the text that is
// not Tamil is copied unchanged.
#include <algorithm>
#include <cstdio>
#include <utility>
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

// Reads the code points of a text one at a time, without joiners and with decomposed vowel
// signs composed, so that a long line is never held as its code points. A malformed byte ends
// the reading, its place in *error.
class code_point_reader {
  public:
    code_point_reader(std::string_view text, unicode_error* error) : text_(text), error_(error) {}

    // The next code point; nothing at the end of the text or at a malformed byte (failed()).
    std::optional<code_point> next() {
        auto point = ahead_ ? std::exchange(ahead_, std::nullopt) : raw();
        if (!point) return std::nullopt;
        while (auto following = raw()) {
            if (const auto composed = canonical_composition(point->code, following->code)) {
                point->code = composed;
                point->end = following->end;
                continue;
            }
            ahead_ = following;
            break;
        }
        return point;
    }
    bool failed() const { return failed_; }

  private:
    // The next code point as written, joiners skipped.
    std::optional<code_point> raw() {
        while (pos_ < text_.size() && !failed_) {
            const auto d = utf8::decode(text_.substr(pos_));
            if (!d) {
                fail();
                return std::nullopt;
            }
            if (d->code == '\n') {
                ++line_;
                line_start_ = pos_ + 1;
            }
            const code_point p{d->code, pos_, pos_ + d->length};
            pos_ += d->length;
            if (p.code == tamil::zero_width_joiner || p.code == tamil::zero_width_non_joiner)
                continue;
            return p;
        }
        return std::nullopt;
    }

    void fail() {
        failed_ = true;
        if (error_ == nullptr) return;
        char what[40];
        std::snprintf(what, sizeof what, "invalid UTF-8 byte %02X",
                      static_cast<unsigned char>(text_[pos_]));
        *error_ = unicode_error{line_, pos_ - line_start_ + 1, what};
    }

    std::string_view text_;
    unicode_error* error_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t line_start_ = 0;
    bool failed_ = false;
    std::optional<code_point> ahead_;  // read to see whether it composes with the one before
};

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

// The transliteration of the text, with the source of each byte when with_source is set,
// read one syllable at a time.
std::optional<translit_text> transliterate(std::string_view text, unicode_error* error,
                                           bool with_source) {
    code_point_reader reader(text, error);
    translit_text out;
    auto point = reader.next();
    while (point) {
        auto next = reader.next();
        const auto before = out.text.size();
        source_span from{point->begin, point->end};
        if (const auto consonant = consonant_of(point->code); !consonant.empty()) {
            // A consonant with its sign or pulli is one syllable; alone it carries an "a".
            out.text.append(consonant);
            const auto vowel = next ? vowel_of_sign(next->code) : std::string_view{};
            if (next && (next->code == tamil::pulli || !vowel.empty())) {
                out.text.append(vowel);
                from.end = next->end;
                next = reader.next();
            } else {
                out.text.push_back('a');
            }
        } else {
            append_other(*point, out.text);
        }
        if (with_source) out.source.add(out.text.size() - before, from);
        point = next;
    }
    if (reader.failed()) return std::nullopt;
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
