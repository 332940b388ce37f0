// Splitting an input into words: separators, case folding and the final sandhi consonant.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "separators.hpp"
#include "word_table.hpp"

namespace plinden {

// How the words of one input are read; fixed when the input is reached.
struct reading_rules {
    separator_table separators;  // bytes that end a word (tested before folding)
    bool fold_case = false;      // read A to Z as a to z
    bool strip_sandhi = true;    // remove one final k, c, t, p or T (tested after folding)
};

// Reads an input in blocks that each end at the end of a word (after a separator), or at the
// end of the input, so that every block can be split into words on its own and the words of
// all blocks are those of the whole input. A word may be of any length: a block grows to hold it.
class block_reader {
  public:
    block_reader(std::FILE* input, const separator_table& separators)
        : input_(input), separators_(separators) {}

    // Replaces the block with the next one; false on a read error. The last block (at_end())
    // may be empty.
    bool next(std::string& block);
    // True once the block handed out last reaches the end of the input.
    bool at_end() const { return at_end_; }

  private:
    std::FILE* input_;
    const separator_table& separators_;
    std::string carried_;  // the unfinished word at the end of the last block read
    std::size_t blocks_ = 0;
    bool at_end_ = false;
};

// Splits blocks into words and counts them; keeps its scratch space from block to block.
class block_counter {
  public:
    explicit block_counter(const reading_rules& rules) : rules_(rules) {
        batch_.reserve(batch_size);
    }

    // Words handed to the table at a time: enough to keep the counting busy, few enough to
    // stay in cache.
    static constexpr std::size_t batch_size = 4096;

    // Counts the words of a block that block_reader cut into the table; returns how many it
    // read.
    std::uint64_t count(std::string_view block, word_table& table);

  private:
    const reading_rules& rules_;
    std::string folded_;
    std::vector<std::string_view> batch_;
};

}  // namespace plinden
