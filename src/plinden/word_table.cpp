#include "word_table.hpp"

#include <algorithm>
#include <cstring>

namespace plinden {

namespace {

constexpr std::size_t chunk_size = std::size_t{1} << 20;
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
  std::uint64_t w = 0;
  if (n != 0) std::memcpy(&w, p, n);
  return mix(h ^ w);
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
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(chunk_size));
    free_ = chunks_.back().get();
    left_ = chunk_size;
  }
  char* at = free_;
  std::memcpy(at, text.data(), text.size());
  free_ += text.size();
  left_ -= text.size();
  return {at, text.size()};
}

void word_table::add(std::string_view word) {
  if ((used_ + 1) * 4 > slots_.size() * 3) grow();
  const std::uint64_t hash = hash_bytes(word);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    slot& s = slots_[i];
    if (s.count == 0) {
      const std::string_view kept = texts_.copy(word);
      s = slot{hash, kept.data(), kept.size(), 1};
      ++used_;
      return;
    }
    if (s.hash == hash && s.size == word.size() &&
        (word.empty() || std::memcmp(s.text, word.data(), word.size()) == 0)) {
      ++s.count;
      return;
    }
  }
}

void word_table::grow() {
  std::vector<slot> bigger(slots_.empty() ? initial_slots : slots_.size() * 2);
  const std::size_t mask = bigger.size() - 1;
  for (const slot& s : slots_) {
    if (s.count == 0) continue;
    std::size_t i = s.hash & mask;
    while (bigger[i].count != 0) i = (i + 1) & mask;
    bigger[i] = s;
  }
  slots_.swap(bigger);
}

std::vector<word_count> word_table::entries() const {
  std::vector<word_count> out;
  out.reserve(used_);
  for (const slot& s : slots_) {
    if (s.count != 0) out.push_back({std::string_view(s.text, s.size), s.count});
  }
  return out;
}

}  // namespace plinden
