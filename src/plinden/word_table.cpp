#include "word_table.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace plinden {

namespace {

// Words are copied into blocks of this size; the first blocks are smaller, each twice the one
// before, so that a short input does not take a whole block.
constexpr std::size_t chunk_size = std::size_t{1} << 20;
constexpr std::size_t first_chunk_size = std::size_t{1} << 12;
constexpr std::size_t initial_slots = 1024;

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 31;
    return h;
}

// A hash of the bytes taken eight at a time.
std::uint64_t hash_bytes(std::string_view s) {
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ s.size();
    const char* p = s.data();
    std::size_t n = s.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0x9fb21c651e98df25ULL;
        h ^= h >> 29;
    }
    // The last 0 to 7 bytes, read as at most two overlapping 4-byte loads.
    std::uint64_t w = 0;
    if (n >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        w = (std::uint64_t{head} << 32) | tail;
    } else if (n != 0) {
        w = (std::uint64_t{static_cast<unsigned char>(p[0])} << 16) |
            (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) |
            static_cast<unsigned char>(p[n - 1]);
    }
    return mix(h ^ w);
}

// Compares two texts of the same size; words are mostly short, so a plain loop beats a call.
bool same_bytes(const char* a, const char* b, std::size_t n) {
    for (; n >= 8; a += 8, b += 8, n -= 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y) return false;
    }
    for (; n != 0; ++a, ++b, --n) {
        if (*a != *b) return false;
    }
    return true;
}

}  // namespace

std::string_view text_store::copy(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > chunk_size / 4) {  // a long word gets a block of its own
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
        std::memcpy(chunks_.back().get(), text.data(), text.size());
        return {chunks_.back().get(), text.size()};
    }
    if (text.size() > left_) {
        const auto doublings = std::min<std::size_t>(chunks_.size(), 8);
        const auto size =
            std::max(text.size(), std::min(chunk_size, first_chunk_size << doublings));
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        free_ = chunks_.back().get();
        left_ = size;
    }
    char* at = free_;
    std::memcpy(at, text.data(), text.size());
    free_ += text.size();
    left_ -= text.size();
    return {at, text.size()};
}

void word_table::add_all(std::span<const std::string_view> words) {
    // Most of the time goes in waiting for the index and the words; asking for the slots of
    // words a few places ahead lets those waits overlap.
    constexpr std::size_t slot_ahead = 16;
    constexpr std::size_t entry_ahead = 6;
    batch_hashes_.resize(words.size());
    std::transform(words.begin(), words.end(), batch_hashes_.begin(), hash_bytes);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!slots_.empty()) {
            const std::size_t mask = slots_.size() - 1;
            if (i + slot_ahead < words.size())
                __builtin_prefetch(&slots_[batch_hashes_[i + slot_ahead] & mask]);
            if (i + entry_ahead < words.size()) {
                const slot& s = slots_[batch_hashes_[i + entry_ahead] & mask];
                if (s.position != 0) __builtin_prefetch(&words_[s.position - 1]);
            }
        }
        add_hashed(words[i], batch_hashes_[i], 1);
    }
}

void word_table::add_counts(const word_table& other) {
    for (std::size_t w = 0; w < other.words_.size(); ++w) {
        const entry& e = other.words_[w];
        add_hashed({e.text, e.size}, other.hashes_[w], e.count);
    }
}

void word_table::add_hashed(std::string_view word, std::uint64_t hash, std::uint64_t count) {
    if ((words_.size() + 1) * 2 > slots_.size()) grow();
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        slot& s = slots_[i];
        if (s.position == 0) {
            if (words_.size() >= std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
            const std::string_view kept = texts_.copy(word);
            words_.push_back({kept.data(), kept.size(), count});
            hashes_.push_back(hash);
            s = slot{static_cast<std::uint32_t>(words_.size()), tag};
            return;
        }
        if (s.hash_tag != tag) continue;
        entry& e = words_[s.position - 1];
        if (e.size == word.size() && same_bytes(e.text, word.data(), word.size())) {
            e.count += count;
            return;
        }
    }
}

void word_table::grow() {
    std::vector<slot> bigger(slots_.empty() ? initial_slots : slots_.size() * 2);
    const std::size_t mask = bigger.size() - 1;
    for (std::size_t w = 0; w < words_.size(); ++w) {
        std::size_t i = hashes_[w] & mask;
        while (bigger[i].position != 0) i = (i + 1) & mask;
        bigger[i] =
            slot{static_cast<std::uint32_t>(w + 1), static_cast<std::uint32_t>(hashes_[w] >> 32)};
    }
    slots_.swap(bigger);
}

std::vector<word_count> word_table::entries() const {
    std::vector<word_count> out;
    out.reserve(words_.size());
    for (const entry& e : words_) out.push_back({std::string_view(e.text, e.size), e.count});
    return out;
}

}  // namespace plinden
