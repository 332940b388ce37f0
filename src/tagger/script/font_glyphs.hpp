// The glyph bytes of one syllable of the Tamil screen font: a consonant (or none) read together
// with the vowel after it (or none). Rendering writes these bytes; reading font bytes back
// matches them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tagger/script/font_tables.hpp"

namespace moravil::font {

// The bytes of one syllable as up to three table pieces written in order (empty pieces add
// nothing); they view the constant tables.
struct glyph_pieces {
    std::array<std::string_view, 3> pieces{};

    // The number of bytes of all pieces together.
    std::size_t size() const;
    // Appends the bytes to out.
    void append_to(std::string& out) const;
    // True when the bytes begin the text.
    bool begin(std::string_view text) const;
};

// The table row of a consonant unit ("k", "zh"); nullptr when the unit is no consonant.
const consonant_glyphs* find_consonant(std::string_view unit);

// The glyphs of the consonant (nullptr for none) with the vowel ("" for none): the independent
// vowel, the pulli form, the base with the vowel sign, an exception glyph or a fused u / uu
// form. Nothing when there is neither consonant nor vowel, and for "nj" with "u".
std::optional<glyph_pieces> syllable_glyphs(const consonant_glyphs* consonant,
                                            std::string_view vowel);

}  // namespace moravil::font
