// Where each byte of a transliteration came from in the Unicode text it was read from, held
// compactly: a long line of Tamil has millions of syllables, and a span of two offsets for each
// transliterated byte took sixteen bytes a byte, eight times the line. The map keeps one small
// entry per unit (a syllable, or a character passed through) and a checkpoint every few
// units, so that it takes about two bytes per unit and a byte's source is found in a few steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace moravil {

// The bytes of a text that one character of another text was read from.
struct source_span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

class source_map {
  public:
    // Adds the next unit: its bytes of the transliteration (at least one) all come from the
    // span of the source, which begins at or after the end of the unit before.
    void add(std::size_t translit_bytes, source_span from);

    bool empty() const { return units_ == 0; }
    // The number of transliterated bytes mapped.
    std::size_t size() const { return translit_size_; }
    // The span of the source that the transliterated byte at the given place came from;
    // place must be below size().
    source_span at(std::size_t place) const;
    // The end of the last unit's source (0 when empty).
    std::size_t source_end() const { return source_end_; }

  private:
    // Every unit_step units, where the next unit starts in both texts and in the entries.
    struct checkpoint {
        std::size_t translit;
        std::size_t source;
        std::size_t entry;
    };
    static constexpr std::size_t unit_step = 128;
    void put(std::size_t n);  // one number, 7 bits a byte
    std::size_t take(std::size_t& entry) const;

    // Per unit one byte, 1TTTSSSS, for a unit of T bytes (under 8) read from the S bytes (under
    // 16) just after the unit before, as nearly every unit is; else 0 and three numbers: the
    // gap before its source, its source's size and its own. Held in blocks, so that a map of
    // millions of units never holds a copy of itself while it grows.
    std::deque<std::uint8_t> entries_;
    std::vector<checkpoint> checkpoints_;
    std::size_t units_ = 0;
    std::size_t translit_size_ = 0;
    std::size_t source_end_ = 0;
};

}  // namespace moravil
