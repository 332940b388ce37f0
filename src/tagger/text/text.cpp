#include "tagger/text/text.hpp"

#include <algorithm>
#include <array>

namespace moravil {

std::optional<split_word> split_last(int n, std::string_view word) {
    // Past this check the subtraction below cannot wrap; n equal to the size is allowed and leaves
    // an empty front.
    if (n < 0 || static_cast<std::size_t>(n) > word.size()) return std::nullopt;
    const std::size_t k = word.size() - static_cast<std::size_t>(n);
    return split_word{word.substr(0, k), word.substr(k)};
}

std::optional<std::string_view> drop_last(int n, std::string_view word) {
    if (auto s = split_last(n, word)) return s->front;
    return std::nullopt;
}

bool is_member(std::string_view item, word_list list) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::optional<split_word> split_after(std::string_view part, std::string_view word) {
    const auto at = word.find(part);
    if (at == std::string_view::npos) return std::nullopt;
    // The cut falls behind the match: "yt" in "ceytu" is found at 2, so the cut is at 4 and gives
    // "ceyt" and "u".
    return split_word{word.substr(0, at + part.size()), word.substr(at + part.size())};
}

std::optional<split_word> split_before(std::string_view word, std::string_view part) {
    const auto at = word.find(part);
    if (at == std::string_view::npos) return std::nullopt;
    return split_word{word.substr(0, at), word.substr(at)};
}

// The result views the list's entry, not the word. List order decides, so an ending must precede
// any shorter one it ends with, as "kkiR" before "kiR".
std::optional<std::string_view> ends_with_any(std::string_view word, word_list suffixes) {
    // Most suffixes of a list differ from the word in its last letter: comparing that letter
    // first spares a call to compare the rest (the rules ask this of every word many times).
    for (std::string_view s : suffixes)
        if (s.empty() || (!word.empty() && s.back() == word.back() && word.ends_with(s))) return s;
    return std::nullopt;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool contains_any(std::string_view word, word_list pieces) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [word](std::string_view p) { return contains(word, p); });
}

std::string_view strip_final_mark(std::string_view word) {
    static constexpr std::string_view final_marks = "kctTp?,!";
    // The empty test must come first, since back() is undefined on an empty view.
    if (!word.empty() && final_marks.find(word.back()) != std::string_view::npos)
        return word.substr(0, word.size() - 1);
    return word;
}

std::string concat(std::initializer_list<std::string_view> pieces) {
    // Summing the sizes first lets the appends below run without reallocating.
    std::size_t n = 0;
    for (auto p : pieces) n += p.size();
    std::string out;
    out.reserve(n);
    for (auto p : pieces) out.append(p);
    return out;
}

}  // namespace moravil
