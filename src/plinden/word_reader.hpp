// Splitting an input into words: separators, case folding and the final sandhi consonant.
#pragma once

#include <cstdio>
#include <functional>
#include <span>
#include <string_view>

#include "separators.hpp"

namespace plinden {

// How the words of one input are read; fixed when the input is reached.
struct reading_rules {
    separator_table separators;  // bytes that end a word (tested before folding)
    bool fold_case = false;      // read A to Z as a to z
    bool strip_sandhi = true;    // remove one final k, c, t, p or T (tested after folding)
};

// Receives a run of consecutive words of the input; the views are valid during the call only.
using word_batch_sink = std::function<void(std::span<const std::string_view>)>;

// Reads an open input to its end in large blocks and hands its words to sink in runs, in input
// order. A word may be of any length and may run across blocks.
// Returns false when reading fails before the end of the input.
bool read_words(std::FILE* input, const reading_rules& rules, const word_batch_sink& sink);

}  // namespace plinden
