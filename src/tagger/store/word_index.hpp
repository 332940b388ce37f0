// An index from words to values for the lexicon: open addressing with linear probing over a
// power-of-two table, each slot keeping its word's hash so that a probe compares words only
// when the hashes agree. The hash reads a word eight bytes at a time, which suits the short
// words of a lexicon. Nothing reads the index in slot order: the values keep their own order.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace moravil {

// A 64-bit hash of the bytes of a word, from eight-byte pieces folded by multiplication.
inline std::uint64_t word_hash(std::string_view word) {
    constexpr std::uint64_t k0 = 0x9E3779B97F4A7C15u;
    constexpr std::uint64_t k1 = 0xBF58476D1CE4E5B9u;
    const auto fold = [](std::uint64_t a, std::uint64_t b) {
        __extension__ using wide = unsigned __int128;
        const wide m = static_cast<wide>(a) * b;
        return static_cast<std::uint64_t>(m) ^ static_cast<std::uint64_t>(m >> 64);
    };
    std::uint64_t h = word.size() * k0;
    const char* p = word.data();
    std::size_t n = word.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t piece;
        std::memcpy(&piece, p, 8);
        h = fold(h ^ piece, k1);
    }
    if (n > 0) {
        std::uint64_t piece = 0;
        for (std::size_t i = 0; i < n; ++i)
            piece |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
        h = fold(h ^ piece, k1);
    }
    return fold(h, k0);
}

template <class V>
class word_index {
  public:
    // The value of the word; nullptr when the index has none.
    const V* find(std::string_view word) const {
        if (slots_.empty()) return nullptr;
        const auto h = word_hash(word);
        for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
            const slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.hash == h && s.word == word) return &s.value;
        }
    }
    V* find(std::string_view word) { return const_cast<V*>(std::as_const(*this).find(word)); }

    // The value of the word, added (value-initialised) when the index has none.
    V& operator[](std::string_view word) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        const auto h = word_hash(word);
        std::size_t i = h & mask();
        for (; slots_[i].used; i = (i + 1) & mask())
            if (slots_[i].hash == h && slots_[i].word == word) return slots_[i].value;
        slots_[i] = slot{std::string(word), V{}, h, true};
        ++size_;
        return slots_[i].value;
    }

    // Removes the word and its value; nothing happens when the index has none. The words
    // probed past its slot are moved back, so no probe ever stops short of its word.
    void erase(std::string_view word) {
        if (slots_.empty()) return;
        const auto h = word_hash(word);
        std::size_t i = h & mask();
        for (;; i = (i + 1) & mask()) {
            if (!slots_[i].used) return;
            if (slots_[i].hash == h && slots_[i].word == word) break;
        }
        for (std::size_t j = (i + 1) & mask(); slots_[j].used; j = (j + 1) & mask()) {
            // The word at j may fill the hole at i when its home is not cyclically in (i, j].
            const std::size_t home = slots_[j].hash & mask();
            const bool home_after_hole = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (home_after_hole) continue;
            slots_[i] = std::move(slots_[j]);
            i = j;
        }
        slots_[i] = slot{};
        --size_;
    }

    std::size_t size() const { return size_; }

  private:
    struct slot {
        std::string word;
        V value{};
        std::uint64_t hash = 0;
        bool used = false;
    };

    std::size_t mask() const { return slots_.size() - 1; }

    void grow() {
        std::vector<slot> old =
            std::exchange(slots_, std::vector<slot>(slots_.empty() ? 16 : slots_.size() * 2));
        for (auto& s : old) {
            if (!s.used) continue;
            std::size_t i = s.hash & mask();
            while (slots_[i].used) i = (i + 1) & mask();
            slots_[i] = std::move(s);
        }
    }

    std::vector<slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace moravil
