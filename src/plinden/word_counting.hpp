// Counting the words of an input, on a few threads when it is large.
#pragma once

#include <cstdint>
#include <cstdio>

#include "word_reader.hpp"
#include "word_table.hpp"

namespace plinden {

// Counts every word of an open input into the table and adds their number to total. An input
// of more than one block is counted on a few threads, each block by one of them into a table of
// its own, and those tables are added to this one at the end: the counts are those of one pass
// in input order. Returns false when reading fails before the end of the input. Throws
// std::bad_alloc when memory runs out.
bool count_words(std::FILE* input, const reading_rules& rules, word_table& table,
                 std::uint64_t& total);

}  // namespace plinden
