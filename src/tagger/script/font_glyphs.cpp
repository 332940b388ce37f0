/*
 * Picks the font bytes of a syllable from the constant tables, trying special forms before the
 * general base with its sign. The result only views those tables; bytes are copied when append_to
 * runs. Callers get the row from find_consonant first, or pass null for a bare vowel.
 */
#include "tagger/script/font_glyphs.hpp"

#include <algorithm>

namespace moravil::font {

std::size_t glyph_pieces::size() const {
    std::size_t n = 0;
    for (const auto p : pieces) n += p.size();
    return n;
}

void glyph_pieces::append_to(std::string& out) const {
    for (const auto p : pieces) out.append(p);
}

// The view is taken by value, so cutting matched pieces off it leaves the caller's text alone;
// empty pieces match trivially.
bool glyph_pieces::begin(std::string_view text) const {
    for (const auto p : pieces) {
        if (!text.starts_with(p)) return false;
        text.remove_prefix(p.size());
    }
    return true;
}

const consonant_glyphs* find_consonant(std::string_view unit) {
    const auto* it = std::find_if(consonant_table.begin(), consonant_table.end(),
                                  [&](const consonant_glyphs& c) { return c.consonant == unit; });
    return it == consonant_table.end() ? nullptr : it;
}

namespace {

std::optional<glyph_pieces> independent_glyph(std::string_view vowel) {
    for (const auto& v : independent_vowels)
        if (v.vowel == vowel) return glyph_pieces{{v.bytes}};
    return std::nullopt;
}

// "k" with "o" gives 90 97 8D: sign part, base, sign part.
std::optional<glyph_pieces> signed_base(const consonant_glyphs& c, std::string_view vowel) {
    for (const auto& s : vowel_signs)
        if (s.vowel == vowel) return glyph_pieces{{s.before, c.base, s.after}};
    return std::nullopt;
}

std::optional<glyph_pieces> exception_glyph(const consonant_glyphs& c, std::string_view vowel) {
    for (const auto& e : sign_exceptions)
        if (e.consonant == c.consonant && e.vowel == vowel) return glyph_pieces{{e.bytes}};
    return std::nullopt;
}

}  // namespace

std::optional<glyph_pieces> syllable_glyphs(const consonant_glyphs* consonant,
                                            std::string_view vowel) {
    // With an empty vowel too, no row matches and the result is nothing.
    if (consonant == nullptr) return independent_glyph(vowel);
    const auto& c = *consonant;
    if (vowel.empty()) return glyph_pieces{{c.pulli}};
    if (vowel == "a" || vowel == "ai" || vowel == "au") return signed_base(c, vowel);
    // Must precede the general sign lookup, or "T" with "i" would give 99 8E instead of E0.
    if (auto e = exception_glyph(c, vowel)) return e;
    if (vowel == "u") {
        if (c.u.empty()) return std::nullopt;  // "nju" has no glyph in the font
        return glyph_pieces{{c.u}};
    }
    if (vowel == "uu") {
        if (!c.uu.empty()) return glyph_pieces{{c.uu}};
        // "R" stores no "uu" form, so it becomes A1 E8.
        return glyph_pieces{{c.base, uu_length_mark}};
    }
    return signed_base(c, vowel);  // e, ee, o, oo, aa, ii, i
}

}  // namespace moravil::font
