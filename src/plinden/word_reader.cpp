#include "word_reader.hpp"

#include <algorithm>

namespace plinden {

namespace {

// The consonants a word takes from the next word in sandhi (paTittup paarungkaL).
constexpr std::array<char, 5> sandhi_consonants = {'k', 'c', 't', 'p', 'T'};

bool is_sandhi_consonant(char c) {
  return std::find(sandhi_consonants.begin(), sandhi_consonants.end(), c) != sandhi_consonants.end();
}

}  // namespace

word_scanner::word_scanner(const reading_rules& rules)
    : separators_(rules.separators), fold_case_(rules.fold_case), strip_sandhi_(rules.strip_sandhi) {
  for (int c = 0; c < 256; ++c) {
    fold_[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
}

std::string_view word_scanner::finished(std::string_view word) {
  if (fold_case_) {
    folded_.resize(word.size());
    std::transform(word.begin(), word.end(), folded_.begin(),
                   [this](char c) { return fold_[static_cast<unsigned char>(c)]; });
    word = folded_;
  }
  if (strip_sandhi_ && !word.empty() && is_sandhi_consonant(word.back())) word.remove_suffix(1);
  return word;
}

}  // namespace plinden
