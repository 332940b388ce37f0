// Writing the list of distinct words and the closing totals.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "word_table.hpp"

namespace plinden {

// How a listing is written; fixed when the listing is printed.
struct listing_style {
    bool counted =
        false;  // each line gives the count, right-aligned in five columns, then the word
    bool by_count = false;  // lines ordered by their leading number, highest first, else by word
};

// Puts the words in the order of the listing. In word order, words ascend byte by byte. By count,
// lines are ordered by the value of their first field, largest first (the count of a counted
// line, else the number the word begins with, zero if none), and equal values by ascending bytes.
void order_listing(std::vector<word_count>& words, listing_style style);

// Writes the listing of the table to out and returns the number of lines written.
std::uint64_t write_listing(const word_table& table, listing_style style, std::FILE* out);

// Writes the line of hyphens and the totals of words read and of list lines written.
void write_summary(std::uint64_t total, std::uint64_t different, std::FILE* out);

}  // namespace plinden
