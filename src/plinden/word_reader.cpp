#include "word_reader.hpp"

#include <algorithm>
#include <array>

namespace plinden {

namespace {

// Size of the blocks an input is read in. The first blocks are smaller, each twice the one
// before, so that a short input (a small document, a fuzzing run) does not pay for a full block.
constexpr std::size_t block_size = std::size_t{1} << 20;
constexpr std::size_t first_block_size = std::size_t{1} << 12;

// The consonants a word takes from the next word in sandhi (paTittup paarungkaL).
constexpr std::array<char, 5> sandhi_consonants = {'k', 'c', 't', 'p', 'T'};

bool is_sandhi_consonant(char c) {
    return std::find(sandhi_consonants.begin(), sandhi_consonants.end(), c) !=
           sandhi_consonants.end();
}

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool block_reader::next(std::string& block) {
    block.swap(carried_);
    carried_.clear();
    const std::size_t want =
        std::min(block_size, first_block_size << std::min<std::size_t>(blocks_, 8));
    ++blocks_;
    // A word longer than a block is read on until a separator or the end of the input.
    for (;;) {
        const std::size_t start = block.size();
        block.resize(start + want);
        const std::size_t got = std::fread(block.data() + start, 1, want, input_);
        block.resize(start + got);
        if (got < want) {
            at_end_ = true;
            return !std::ferror(input_);
        }
        for (std::size_t i = block.size(); i-- > start;) {
            if (separators_[static_cast<unsigned char>(block[i])]) {
                carried_.assign(block, i + 1);
                block.resize(i + 1);
                return true;
            }
        }
    }
}

std::uint64_t block_counter::count(std::string_view raw, word_table& table) {
    const char* words = raw.data();
    if (rules_.fold_case) {
        folded_.resize(raw.size());
        std::transform(raw.begin(), raw.end(), folded_.begin(), folded);
        words = folded_.data();
    }
    const auto separates = [&](char c) { return rules_.separators[static_cast<unsigned char>(c)]; };
    std::uint64_t counted = 0;
    batch_.clear();
    std::size_t p = 0;
    while (p < raw.size()) {
        while (p < raw.size() && separates(raw[p])) ++p;
        if (p == raw.size()) break;
        const std::size_t start = p;
        while (p < raw.size() && !separates(raw[p])) ++p;
        std::string_view word(words + start, p - start);
        if (rules_.strip_sandhi && is_sandhi_consonant(word.back())) word.remove_suffix(1);
        batch_.push_back(word);
        if (batch_.size() == block_counter::batch_size) {
            table.add_all(batch_);
            counted += batch_.size();
            batch_.clear();
        }
        ++p;  // the separator that ends a word belongs to no word
    }
    table.add_all(batch_);
    counted += batch_.size();
    batch_.clear();
    return counted;
}

}  // namespace plinden
