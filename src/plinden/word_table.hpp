// The distinct words of an input with the number of times each occurred.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
  // Counts one occurrence of the word, copying it the first time it is seen.
  void add(std::string_view word);

  // Returns the number of distinct words.
  std::size_t size() const { return used_; }

  // Returns every distinct word with its count, in no particular order.
  std::vector<word_count> entries() const;

 private:
  struct slot {
    std::uint64_t hash = 0;
    const char* text = nullptr;
    std::size_t size = 0;
    std::uint64_t count = 0;  // 0 marks an empty slot
  };

  void grow();

  std::vector<slot> slots_;
  std::size_t used_ = 0;
  text_store texts_;
};

}  // namespace plinden
