/*
 * Packs units into a byte stream on the way in and decodes them again on lookup. Adding appends an
 * entry and moves the running totals; a lookup jumps to a checkpoint and replays entries from
 * there, so writer and reader must agree on layout and order.
 */
#include "tagger/script/source_map.hpp"

#include <algorithm>

namespace moravil {

namespace {

constexpr std::uint8_t packed = 0x80;

}  // namespace

// Low seven bits go first, and the high bit says more follow: 300 becomes AC 02.
void source_map::put(std::size_t n) {
    while (n >= 0x80) {
        entries_.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    entries_.push_back(static_cast<std::uint8_t>(n));
}

// Leaves entry just past the number, ready for the next read.
std::size_t source_map::take(std::size_t& entry) const {
    std::size_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto b = entries_[entry++];
        n |= static_cast<std::size_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return n;
    }
}

void source_map::add(std::size_t translit_bytes, source_span from) {
    // Taken before the totals change, so it describes the start of this unit. The first unit
    // always gets one, at place 0.
    if (units_ % unit_step == 0)
        checkpoints_.push_back({translit_size_, source_end_, entries_.size()});
    const auto gap = from.begin - source_end_;
    const auto source_bytes = from.end - from.begin;
    if (gap == 0 && translit_bytes < 8 && source_bytes < 16) {
        // Two letters read from six source bytes give A6.
        entries_.push_back(static_cast<std::uint8_t>(packed | translit_bytes << 4 | source_bytes));
    } else {
        entries_.push_back(0);
        put(gap);
        put(source_bytes);
        put(translit_bytes);
    }
    ++units_;
    translit_size_ += translit_bytes;
    source_end_ = from.end;
}

source_span source_map::at(std::size_t place) const {
    // The last checkpoint at or before the place, then unit after unit from it.
    const auto after =
        std::upper_bound(checkpoints_.begin(), checkpoints_.end(), place,
                         [](std::size_t p, const checkpoint& c) { return p < c.translit; });
    const auto& c = *(after - 1);
    std::size_t translit = c.translit;
    std::size_t source = c.source;
    std::size_t entry = c.entry;
    // No end test: a place at or past size() would read beyond the entries.
    while (true) {
        std::size_t begin = source;
        std::size_t end = 0;
        const auto head = entries_[entry++];
        if (head & packed) {
            end = begin + (head & 0x0F);
            translit += (head >> 4) & 0x07;
        } else {
            begin += take(entry);
            end = begin + take(entry);
            translit += take(entry);
        }
        if (place < translit) return {begin, end};
        source = end;
    }
}

}  // namespace moravil
