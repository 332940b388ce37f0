// The distinct words of an input with the number of times each occurred.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace plinden {

// One distinct word and its count.
struct word_count {
    std::string_view word;
    std::uint64_t count;
};

// Owns copies of word texts; a copy lives as long as the store.
class text_store {
  public:
    // Returns a view of a copy of the text that stays valid until the store is destroyed.
    std::string_view copy(std::string_view text);

  private:
    std::vector<std::unique_ptr<char[]>> chunks_;
    char* free_ = nullptr;
    std::size_t left_ = 0;
};

// A hash table from word to count; memory grows with the number of distinct words only.
class word_table {
  public:
    // Counts one occurrence of each word, copying a word the first time it is seen.
    // Throws std::bad_alloc when memory runs out or the index is full (2^32 - 1 distinct words).
    void add_all(std::span<const std::string_view> words);

    // Adds every word of the other table with its count, as if its words had been added here.
    void add_counts(const word_table& other);

    // Returns the number of distinct words.
    std::size_t size() const { return words_.size(); }

    // Returns every distinct word with its count, in no particular order.
    std::vector<word_count> entries() const;

  private:
    // A slot of the index: the position of a word in words_ plus one (0 marks an empty slot) and
    // the high half of the word's hash, so that most probes need not look at the word itself.
    struct slot {
        std::uint32_t position = 0;
        std::uint32_t hash_tag = 0;
    };

    struct entry {
        const char* text;
        std::size_t size;
        std::uint64_t count;
    };

    void add_hashed(std::string_view word, std::uint64_t hash, std::uint64_t count);
    void grow();

    std::vector<slot> slots_;   // open addressing with linear probing; a power of two in size
    std::vector<entry> words_;  // in the order first seen, so frequent words lie together
    std::vector<std::uint64_t> hashes_;        // full hash of each word, for growing the index
    std::vector<std::uint64_t> batch_hashes_;  // scratch for add_all
    text_store texts_;
};

}  // namespace plinden
