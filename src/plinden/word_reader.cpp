#include "word_reader.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace plinden {

namespace {

// Size of the blocks an input is read in; the buffer grows for a word longer than half of it.
// It starts smaller and doubles while the input fills it, so that a short input (a small
// document, a fuzzing run) does not pay for clearing a full block.
constexpr std::size_t block_size = std::size_t{1} << 20;
constexpr std::size_t first_block_size = std::size_t{1} << 12;

// Words handed over at a time: enough to keep the counting busy, few enough to stay in cache.
constexpr std::size_t batch_size = 4096;

// The consonants a word takes from the next word in sandhi (paTittup paarungkaL).
constexpr std::array<char, 5> sandhi_consonants = {'k', 'c', 't', 'p', 'T'};

bool is_sandhi_consonant(char c) {
    return std::find(sandhi_consonants.begin(), sandhi_consonants.end(), c) !=
           sandhi_consonants.end();
}

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The input buffer: the raw bytes, which decide where words end, and, when capitals are folded,
// the same bytes folded, from which the words are taken. An unfinished word is carried over to
// the front of the buffer before the next block is read.
class input_buffer {
  public:
    explicit input_buffer(bool fold)
        : raw_(first_block_size, '\0'), folded_(fold ? first_block_size : 0, '\0') {}

    // Reads the next block after the carried bytes; returns false on a read error.
    bool fill(std::FILE* input) {
        if (carried_ > raw_.size() / 2 || (size_ == raw_.size() && raw_.size() < block_size)) {
            raw_.resize(raw_.size() * 2);
            if (!folded_.empty()) folded_.resize(raw_.size());
        }
        const std::size_t room = raw_.size() - carried_;
        const std::size_t got = std::fread(raw_.data() + carried_, 1, room, input);
        if (!folded_.empty()) {
            std::transform(raw_.begin() + static_cast<std::ptrdiff_t>(carried_),
                           raw_.begin() + static_cast<std::ptrdiff_t>(carried_ + got),
                           folded_.begin() + static_cast<std::ptrdiff_t>(carried_), folded);
        }
        size_ = carried_ + got;
        at_end_ = got < room;
        return !(at_end_ && std::ferror(input));
    }

    // Moves the bytes from `from` to the end of the block to the front of the buffer.
    void carry_from(std::size_t from) {
        carried_ = size_ - from;
        std::memmove(raw_.data(), raw_.data() + from, carried_);
        if (!folded_.empty()) std::memmove(folded_.data(), folded_.data() + from, carried_);
    }

    std::string_view raw() const { return {raw_.data(), size_}; }
    const char* words() const { return folded_.empty() ? raw_.data() : folded_.data(); }
    bool at_end() const { return at_end_; }

  private:
    std::string raw_;
    std::string folded_;
    std::size_t carried_ = 0;
    std::size_t size_ = 0;
    bool at_end_ = false;
};

}  // namespace

bool read_words(std::FILE* input, const reading_rules& rules, const word_batch_sink& sink) {
    input_buffer buffer(rules.fold_case);
    std::vector<std::string_view> batch;
    batch.reserve(batch_size);
    const auto separates = [&](char c) { return rules.separators[static_cast<unsigned char>(c)]; };
    for (;;) {
        if (!buffer.fill(input)) return false;
        const std::string_view raw = buffer.raw();
        const char* const words = buffer.words();
        batch.clear();
        std::size_t p = 0;
        std::size_t unfinished = raw.size();  // start of a word the block does not finish
        while (p < raw.size()) {
            while (p < raw.size() && separates(raw[p])) ++p;
            if (p == raw.size()) break;
            const std::size_t start = p;
            while (p < raw.size() && !separates(raw[p])) ++p;
            if (p == raw.size() && !buffer.at_end()) {
                unfinished = start;
                break;
            }
            std::string_view word(words + start, p - start);
            if (rules.strip_sandhi && is_sandhi_consonant(word.back())) word.remove_suffix(1);
            batch.push_back(word);
            if (batch.size() == batch_size) {
                sink(batch);
                batch.clear();
            }
            ++p;  // the separator that ends a word belongs to no word
        }
        if (!batch.empty()) sink(batch);
        if (buffer.at_end()) return true;
        buffer.carry_from(unfinished);
    }
}

}  // namespace plinden
