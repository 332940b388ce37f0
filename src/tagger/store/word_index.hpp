// An index from words to values for the lexicon: open addressing with linear probing over a
// power-of-two table, each slot keeping its word's hash so that a probe compares words only
// when the hashes agree; the hashes are kept in an array of their own. The hash reads a word eight
// bytes at a time, which suits the short words of a lexicon. Nothing reads the index in slot order:
// the values keep their own order.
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
    // The last 1 to 7 bytes, read as two overlapping 4-byte pieces or as three single bytes
    // (the word's size, hashed first, tells the overlaps apart).
    if (n >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        h = fold(h ^ (std::uint64_t{head} << 32 | tail), k1);
    } else if (n > 0) {
        const auto byte = [&](std::size_t i) {
            return std::uint64_t{static_cast<unsigned char>(p[i])};
        };
        h = fold(h ^ (byte(0) << 16 | byte(n / 2) << 8 | byte(n - 1)), k1);
    }
    return fold(h, k0);
}

template <class V>
class word_index {
  public:
    // The value of the word; nullptr when the index has none.
    const V* find(std::string_view word) const { return find(word, word_hash(word)); }
    // The same for a caller that has the word's word_hash already.
    const V* find(std::string_view word, std::uint64_t hash) const {
        if (hashes_.empty()) return nullptr;
        const auto h = hash == empty ? 1 : hash;
        for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
            if (hashes_[i] == empty) return nullptr;
            if (hashes_[i] == h && slots_[i].word == word) return &slots_[i].value;
        }
    }
    V* find(std::string_view word) { return const_cast<V*>(std::as_const(*this).find(word)); }

    // The value of the word, added (value-initialised) when the index has none.
    V& operator[](std::string_view word) {
        if ((size_ + 1) * 2 > hashes_.size()) grow();
        const auto h = stored_hash(word);
        std::size_t i = h & mask();
        for (; hashes_[i] != empty; i = (i + 1) & mask())
            if (hashes_[i] == h && slots_[i].word == word) return slots_[i].value;
        hashes_[i] = h;
        slots_[i] = slot{std::string(word), V{}};
        ++size_;
        return slots_[i].value;
    }

    // Removes the word and its value; nothing happens when the index has none. The words
    // probed past its slot are moved back, so no probe ever stops short of its word.
    void erase(std::string_view word) {
        if (hashes_.empty()) return;
        const auto h = stored_hash(word);
        std::size_t i = h & mask();
        for (;; i = (i + 1) & mask()) {
            if (hashes_[i] == empty) return;
            if (hashes_[i] == h && slots_[i].word == word) break;
        }
        for (std::size_t j = (i + 1) & mask(); hashes_[j] != empty; j = (j + 1) & mask()) {
            // The word at j may fill the hole at i when its home is not cyclically in (i, j].
            const std::size_t home = hashes_[j] & mask();
            const bool home_after_hole = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (home_after_hole) continue;
            hashes_[i] = hashes_[j];
            slots_[i] = std::move(slots_[j]);
            i = j;
        }
        hashes_[i] = empty;
        slots_[i] = slot{};
        --size_;
    }

    std::size_t size() const { return size_; }

  private:
    struct slot {
        std::string word;
        V value{};
    };

    // A free slot's hash; a word whose hash is this one is stored under 1 instead.
    static constexpr std::uint64_t empty = 0;
    static std::uint64_t stored_hash(std::string_view word) {
        const auto h = word_hash(word);
        return h == empty ? 1 : h;
    }

    std::size_t mask() const { return hashes_.size() - 1; }

    void grow() {
        const std::size_t size = hashes_.empty() ? 16 : hashes_.size() * 2;
        auto old_hashes = std::exchange(hashes_, std::vector<std::uint64_t>(size, empty));
        auto old_slots = std::exchange(slots_, std::vector<slot>(size));
        for (std::size_t k = 0; k < old_hashes.size(); ++k) {
            if (old_hashes[k] == empty) continue;
            std::size_t i = old_hashes[k] & mask();
            while (hashes_[i] != empty) i = (i + 1) & mask();
            hashes_[i] = old_hashes[k];
            slots_[i] = std::move(old_slots[k]);
        }
    }

    // The probes read only the hashes, which are kept apart from the words and values so
    // that a probe touches little memory; a slot is free when its hash is `empty`.
    std::vector<std::uint64_t> hashes_;
    std::vector<slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace moravil
