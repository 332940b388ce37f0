// Font bytes shown as Unicode Tamil: every glyph sequence of the font is read back as the
// syllable that renders to it, longest sequence first, and written in Unicode order (the vowel
// signs that the font puts before the consonant body follow the consonant letter).
#include <array>
#include <cstdio>
#include <vector>

#include "tagger/script/font_glyphs.hpp"
#include "tagger/script/script.hpp"
#include "tagger/script/tamil_unicode.hpp"
#include "tagger/text/utf8.hpp"

namespace moravil {

namespace {

// The syllable that the longest glyph sequence at the front of the bytes stands for.
struct glyph_match {
    std::size_t length = 0;
    const font::consonant_glyphs* consonant = nullptr;
    std::string_view vowel;  // "" with a consonant: the pulli form
};

constexpr std::array<std::string_view, 13> vowels_and_none = {"",  "a",  "aa", "i", "ii", "u", "uu",
                                                              "e", "ee", "ai", "o", "oo", "au"};

// Every glyph sequence of the font with the syllable it stands for, grouped by its first byte
// in table order (independent vowels, then consonants with each vowel), built once.
class glyph_index {
  public:
    glyph_index() {
        for (const auto& v : font::independent_vowels) add(nullptr, v.vowel);
        for (const auto& c : font::consonant_table)
            for (const auto v : vowels_and_none) add(&c, v);
    }

    // The longest glyph of at most limit bytes at the front of the bytes; among glyphs of the
    // same length the first in table order (length 0: none).
    glyph_match longest(std::string_view bytes, std::size_t limit) const {
        glyph_match best;
        if (bytes.empty()) return best;
        for (const auto& e : by_first_byte_[static_cast<unsigned char>(bytes.front())])
            if (e.bytes.size() > best.length && e.bytes.size() <= limit &&
                bytes.starts_with(e.bytes))
                best = {e.bytes.size(), e.consonant, e.vowel};
        return best;
    }

  private:
    struct entry {
        std::string bytes;
        const font::consonant_glyphs* consonant;
        std::string_view vowel;
    };
    void add(const font::consonant_glyphs* c, std::string_view vowel) {
        const auto glyphs = font::syllable_glyphs(c, vowel);
        if (!glyphs || glyphs->size() == 0) return;
        std::string bytes;
        glyphs->append_to(bytes);
        by_first_byte_[static_cast<unsigned char>(bytes.front())].push_back({bytes, c, vowel});
    }
    std::array<std::vector<entry>, 256> by_first_byte_;
};

// The longest glyph of at most limit bytes at the front of the bytes (length 0: none).
glyph_match longest_glyph(std::string_view bytes, std::size_t limit) {
    static const glyph_index index;
    return index.longest(bytes, limit);
}

bool begins_glyph(std::string_view bytes) {
    return bytes.empty() || static_cast<unsigned char>(bytes.front()) < 0x80 ||
           longest_glyph(bytes, bytes.size()).length > 0;
}

// The glyph at the front of the bytes. Some sequences read two ways: 90 + base + 92 is the
// "au" syllable or an "e" syllable followed by "La" (the font draws the au length mark with the
// La glyph). The longest reading is taken unless it leaves a byte that begins no glyph, as in
// "veLi" (90 9F 92 8E), where the next shorter reading that does not is taken.
glyph_match front_glyph(std::string_view bytes) {
    const auto longest = longest_glyph(bytes, bytes.size());
    for (auto m = longest; m.length > 0; m = longest_glyph(bytes, m.length - 1))
        if (begins_glyph(bytes.substr(m.length))) return m;
    return longest;
}

char32_t consonant_letter(std::string_view consonant) {
    for (const auto& c : tamil::consonant_letters)
        if (c.consonant == consonant) return c.letter;
    return 0;
}

const tamil::vowel_letter* vowel_letter(std::string_view vowel) {
    for (const auto& v : tamil::vowel_letters)
        if (v.vowel == vowel) return &v;
    return nullptr;
}

void append_syllable(std::string& out, const glyph_match& m) {
    if (m.consonant == nullptr) {
        utf8::append(out, vowel_letter(m.vowel)->letter);
        return;
    }
    utf8::append(out, consonant_letter(m.consonant->consonant));
    if (m.vowel.empty()) {
        utf8::append(out, tamil::pulli);
    } else if (const auto sign = vowel_letter(m.vowel)->sign; sign != 0) {
        utf8::append(out, sign);
    }
}

// Converts the glyph at the front of the bytes, appending it to out; returns the bytes used.
std::size_t convert_glyph(std::string_view bytes, std::string& out) {
    const auto b = static_cast<unsigned char>(bytes.front());
    if (b < 0x80) {
        out.push_back(bytes.front());
        return 1;
    }
    const auto m = front_glyph(bytes);
    if (m.length == 0) {
        // A byte that begins no glyph (a sign without its consonant, an unused position) is
        // shown as its value so that it cannot vanish from the screen.
        char visible[8];
        std::snprintf(visible, sizeof visible, "<%02X>", b);
        out.append(visible);
        return 1;
    }
    append_syllable(out, m);
    return m.length;
}

bool is_zero_width(char32_t c) {
    return c == 0x0B82 || c == 0x0BC0 || c == tamil::pulli || (c >= 0x0300 && c <= 0x036F) ||
           (c >= 0x200B && c <= 0x200F);
}

}  // namespace

std::string font_to_unicode(std::string_view font_bytes) {
    std::string out;
    while (!font_bytes.empty()) font_bytes.remove_prefix(convert_glyph(font_bytes, out));
    return out;
}

unicode_run cells_to_unicode(std::string_view cells, std::size_t max_columns) {
    unicode_run run;
    std::string glyph;
    while (run.cells_used < cells.size()) {
        glyph.clear();
        const auto used = convert_glyph(cells.substr(run.cells_used), glyph);
        const auto columns = display_columns(glyph);
        if (run.columns + columns > max_columns) break;
        run.utf8 += glyph;
        run.columns += columns;
        run.cells_used += used;
    }
    return run;
}

std::size_t display_columns(std::string_view text) {
    std::size_t columns = 0;
    while (!text.empty()) {
        const auto d = utf8::decode(text);
        if (!d) {
            ++columns;
            text.remove_prefix(1);
            continue;
        }
        if (!is_zero_width(d->code)) ++columns;
        text.remove_prefix(d->length);
    }
    return columns;
}

}  // namespace moravil
