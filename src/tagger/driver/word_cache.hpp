// A bounded memo of word analyses by raw token. While the lexicon and the user tags stay the
// same, the analysis of a word depends only on the token the splitter produced, so a corpus
// tagger can reuse it. The cache is bounded both in entries and in the bytes its entries take,
// and is cleared when either bound is reached; it is not shared between threads.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "tagger/driver/layers.hpp"

namespace moravil {

class word_cache {
  public:
    // The bytes a cache takes at most unless told otherwise: 8 MiB.
    static constexpr std::size_t default_byte_budget = std::size_t{1} << 23;

    // A cache holding at most capacity analyses (0 turns caching off) taking at most about
    // byte_budget bytes, its bookkeeping included.
    explicit word_cache(std::size_t capacity = 1 << 18,
                        std::size_t byte_budget = default_byte_budget)
        : capacity_(capacity), byte_budget_(byte_budget) {}

    // The cached analysis of the token and its source, or nullptr.
    const sourced_analysis* find(std::string_view token) const {
        const auto it = map_.find(token);
        return it == map_.end() ? nullptr : &it->second;
    }
    // Stores the analysis of the token, first clearing the cache when it is full. An entry
    // that would take more than a sixteenth of the budget is not stored: one long token must
    // not empty the cache of all the ordinary ones.
    void store(std::string_view token, const sourced_analysis& analysis) {
        if (capacity_ == 0) return;
        const auto cost = bytes_of(token, analysis);
        if (cost > byte_budget_ / 16) return;
        if (map_.size() >= capacity_ || bytes_ + cost > byte_budget_) {
            map_.clear();
            bytes_ = 0;
        }
        if (map_.emplace(std::string(token), analysis).second) bytes_ += cost;
    }
    std::size_t size() const { return map_.size(); }

    // Text an output derives from a word alone (such as its Tamil script), kept beside the
    // analyses so that a word met again is not derived again: the text stored under the key,
    // or nullptr. A key names what was derived and from what; the caller makes it unique.
    const std::string* find_text(std::string_view key) const {
        const auto it = texts_.find(key);
        return it == texts_.end() ? nullptr : &it->second;
    }
    // Stores the text under the key, within a quarter of the byte budget (cleared when full).
    void store_text(std::string_view key, std::string text) {
        if (capacity_ == 0) return;
        constexpr std::size_t entry_overhead = 96;
        const auto cost = entry_overhead + key.size() + text.size();
        if (cost > byte_budget_ / 64) return;
        if (texts_.size() >= capacity_ || text_bytes_ + cost > byte_budget_ / 4) {
            texts_.clear();
            text_bytes_ = 0;
        }
        if (texts_.emplace(std::string(key), std::move(text)).second) text_bytes_ += cost;
    }
    // The bytes the entries take, as the budget counts them.
    std::size_t bytes() const { return bytes_; }

  private:
    // An entry's bytes: the hash node and bucket, the token, and each string of the analysis
    // (counted whole, short strings included, so the figure stays an upper bound).
    static std::size_t bytes_of(std::string_view token, const sourced_analysis& analysis) {
        constexpr std::size_t entry_overhead = 96;
        std::size_t n = entry_overhead + token.size();
        for (const auto& s : analysis.analysis) n += sizeof(std::string) + s.size();
        return n;
    }

    struct string_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::size_t capacity_;
    std::size_t byte_budget_;
    std::size_t bytes_ = 0;
    std::unordered_map<std::string, sourced_analysis, string_hash, std::equal_to<>> map_;
    std::size_t text_bytes_ = 0;
    std::unordered_map<std::string, std::string, string_hash, std::equal_to<>> texts_;
};

}  // namespace moravil
