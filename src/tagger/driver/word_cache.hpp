// A bounded memo of word analyses by raw token. While the lexicon and the user tags stay the
// same, the analysis of a word depends only on the token the splitter produced, so a corpus
// tagger can reuse it. The cache is cleared when it is full; it is not shared between threads.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tagger/driver/layers.hpp"

namespace moravil {

class word_cache {
  public:
    // A cache holding at most capacity analyses (0 turns caching off).
    explicit word_cache(std::size_t capacity = 1 << 18) : capacity_(capacity) {}

    // The cached analysis of the token and its source, or nullptr.
    const sourced_analysis* find(std::string_view token) const {
        const auto it = map_.find(token);
        return it == map_.end() ? nullptr : &it->second;
    }
    // Stores the analysis of the token, first clearing the cache when it is full.
    void store(std::string_view token, const sourced_analysis& analysis) {
        if (capacity_ == 0) return;
        if (map_.size() >= capacity_) map_.clear();
        map_.emplace(std::string(token), analysis);
    }
    std::size_t size() const { return map_.size(); }

  private:
    struct string_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::size_t capacity_;
    std::unordered_map<std::string, sourced_analysis, string_hash, std::equal_to<>> map_;
};

}  // namespace moravil
