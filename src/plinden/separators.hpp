// The separator set: which bytes end a word and which belong to it.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace plinden {

// The punctuation that separates words until a separator file replaces it.
inline constexpr std::string_view default_punctuation = ",.;:-?!%$\"()[]{}|+=<>`\\/#*'~^&_";
static_assert(default_punctuation.size() == 31);

// Longest piece of a separator file taken as one line; longer lines are read as several pieces.
inline constexpr std::size_t separator_piece_limit = 511;

// A byte-indexed table: true for white space and for every byte of the punctuation text.
using separator_table = std::array<bool, 256>;

// Returns the table for the given punctuation text; white space always separates.
separator_table make_separator_table(std::string_view punctuation);

// Returns the punctuation text a separator file sets: its last line (or last piece of at most
// separator_piece_limit bytes), line end included, cut at a zero byte as a text is.
// Returns std::nullopt for an empty file, which leaves the set as it was.
// Throws separator_file_error when the file cannot be opened or read.
std::optional<std::string> last_separator_line(const std::string& path);

// Raised when a separator file cannot be opened or read.
struct separator_file_error {
    std::string path;
};

}  // namespace plinden
