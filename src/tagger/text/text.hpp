// Byte-string helpers shared by the driver, the analysers and the renderer: splitting words,
// membership and pair tables, and the ending tests. All are pure functions of their arguments.
// Words are byte strings compared byte for byte and case-sensitively ("T" is not "t"); a
// transliterated letter such as "aa" or "zh" counts as two characters.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace moravil {

using word_list = std::span<const std::string_view>;

// A word cut in two; both halves view the word that was cut, which must outlive them.
struct split_word {
    std::string_view front;
    std::string_view back;
    friend bool operator==(const split_word&, const split_word&) = default;
};

// The last n characters of the word (back) and everything before them (front);
// nothing when n is negative or greater than the word's length.
std::optional<split_word> split_last(int n, std::string_view word);

// The word without its last n characters; nothing when the word is shorter than n.
std::optional<std::string_view> drop_last(int n, std::string_view word);

// The word without its last n bytes, for an n the caller knows the word ends in (an ending it
// has just matched); n must not exceed the word's size.
constexpr std::string_view without_last(std::string_view word, std::size_t n) {
    return word.substr(0, word.size() - n);
}

// True when the item equals some element of the list.
bool is_member(std::string_view item, word_list list);

// The value of the first entry of the table that has exactly two elements and whose first
// element is the key; entries of any other size never qualify. Nothing when no entry does.
template <class Table>
std::optional<std::string_view> pair_lookup(std::string_view key, const Table& table) {
    for (const auto& entry : table) {
        if (std::size(entry) == 2 && std::string_view(*std::begin(entry)) == key)
            return std::string_view(*std::next(std::begin(entry)));
    }
    return std::nullopt;
}

// The elements of first followed by those of second.
template <class T>
std::vector<T> append_list(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Word up to and including the leftmost occurrence of part (front), and what follows (back);
// nothing when the part does not occur. The empty part occurs at the start of every word.
std::optional<split_word> split_after(std::string_view part, std::string_view word);

// Text in front of the leftmost occurrence of part (front), and the rest of the word from that
// occurrence on (back); nothing when the part does not occur.
std::optional<split_word> split_before(std::string_view word, std::string_view part);

// True when the word ends with the suffix. The last letters are compared before the rest: the
// rules ask this of many suffixes of a table in turn, most of which differ there.
constexpr bool ends_with(std::string_view word, std::string_view suffix) {
    if (suffix.empty()) return true;
    return !word.empty() && word.back() == suffix.back() && word.ends_with(suffix);
}

// The first entry of the list, in list order, that the word ends with; nothing if none does.
std::optional<std::string_view> ends_with_any(std::string_view word, word_list suffixes);

// True when the part occurs as a contiguous piece anywhere in the text (the empty part always).
bool contains(std::string_view text, std::string_view part);

// True when at least one entry of the list occurs somewhere in the word.
bool contains_any(std::string_view word, word_list pieces);

// The word without one final sandhi consonant or punctuation mark ("k", "c", "t", "T", "p",
// "?", "," or "!"); any other word, and the empty word, unchanged.
std::string_view strip_final_mark(std::string_view word);

// Concatenation of any number of pieces into a new string.
std::string concat(std::initializer_list<std::string_view> pieces);

}  // namespace moravil
