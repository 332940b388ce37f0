// Splitting a byte stream into words: separators, case folding and the final sandhi consonant.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "separators.hpp"

namespace plinden {

// How the words of one input are read; fixed when the input is reached.
struct reading_rules {
  separator_table separators;  // bytes that end a word
  bool fold_case = false;      // read A to Z as a to z
  bool strip_sandhi = true;    // remove one final k, c, t, p or T (tested after folding)
};

// Splits blocks of input into words and hands each finished word to a sink; a word may run
// across blocks and may be of any length.
class word_scanner {
 public:
  // Prepares a scanner that reads by the given rules.
  explicit word_scanner(const reading_rules& rules);

  // Scans one block, calling sink(std::string_view) for every word that ends inside it.
  template <class Sink>
  void feed(std::span<const char> block, Sink&& sink);

  // Ends the input, calling sink for a word that the end of the input closes.
  template <class Sink>
  void finish(Sink&& sink);

 private:
  std::string_view finished(std::string_view word);

  separator_table separators_;
  std::array<char, 256> fold_{};
  bool fold_case_;
  bool strip_sandhi_;
  bool in_word_ = false;
  std::string pending_;  // the part of a word seen in earlier blocks
  std::string folded_;   // scratch for a word with its capitals lowered
};

// Reads every word of an open input by the given rules, calling sink for each.
// Returns false when reading fails before the end of the input.
template <class Sink>
bool read_words(std::FILE* input, const reading_rules& rules, Sink&& sink);

// ---- implementation of the templates ----

template <class Sink>
void word_scanner::feed(std::span<const char> block, Sink&& sink) {
  const char* p = block.data();
  const char* const end = p + block.size();
  const auto separates = [this](char c) { return separators_[static_cast<unsigned char>(c)]; };
  while (p != end) {
    if (!in_word_) {
      while (p != end && separates(*p)) ++p;
      if (p == end) return;
      in_word_ = true;
    }
    const char* start = p;
    while (p != end && !separates(*p)) ++p;
    if (p == end) {  // the word goes on in the next block
      pending_.append(start, p);
      return;
    }
    if (pending_.empty()) {
      sink(finished(std::string_view(start, p)));
    } else {
      pending_.append(start, p);
      sink(finished(pending_));
      pending_.clear();
    }
    in_word_ = false;
    ++p;  // the separator that ends a word belongs to no word
  }
}

template <class Sink>
void word_scanner::finish(Sink&& sink) {
  if (!in_word_) return;
  sink(finished(pending_));
  pending_.clear();
  in_word_ = false;
}

// Size of the blocks an input is read in.
inline constexpr std::size_t read_block_size = std::size_t{1} << 20;

template <class Sink>
bool read_words(std::FILE* input, const reading_rules& rules, Sink&& sink) {
  word_scanner scanner(rules);
  std::string block(read_block_size, '\0');
  for (;;) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), input);
    scanner.feed(std::span<const char>(block.data(), got), sink);
    if (got < block.size()) break;
  }
  if (std::ferror(input)) return false;
  scanner.finish(sink);
  return true;
}

}  // namespace plinden
