// A list of suffixes compiled, when the program is built, into a trie of their reversed letters,
// so that the first suffix of the list a word ends with is found in one pass from the word's
// end instead of a comparison with every entry. The list stays the source of truth: each trie
// node remembers the earliest list entry that ends there, and the answer is the earliest entry
// met on the word's path, which is exactly the first entry, in list order, that the word ends
// with (a later duplicate is never chosen, the empty suffix matches every word).
//
//   inline constexpr std::array<std::string_view, 3> endings = {"kaL", "ai", "aal"};
//   compiled_suffixes<endings>.first_of("marangkaL")   // "kaL"
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace moravil {

// The number of trie nodes a list needs at most: a root and one node a letter.
template <std::size_t N>
constexpr std::size_t suffix_trie_size(const std::array<std::string_view, N>& suffixes) {
    std::size_t nodes = 1;
    for (const auto s : suffixes) nodes += s.size();
    return nodes;
}

template <std::size_t N, std::size_t Nodes>
class suffix_matcher {
    static_assert(Nodes < 0xFFFF && N < 0xFFFF, "a suffix list too long to compile");

  public:
    constexpr explicit suffix_matcher(const std::array<std::string_view, N>& suffixes)
        : suffixes_(suffixes) {
        root_children_.fill(none);
        nodes_[0] = node{};
        for (std::size_t i = 0; i < N; ++i) add(suffixes[i], static_cast<std::uint16_t>(i));
    }

    // The list index of the first suffix, in list order, that the word ends with; the list's
    // size when it ends with none.
    constexpr std::size_t first_index(std::string_view word) const {
        std::size_t best = nodes_[0].entry;
        if (word.empty()) return best;
        std::uint16_t at = root_children_[static_cast<unsigned char>(word.back())];
        for (std::size_t i = word.size() - 1;;) {
            if (at == none) break;
            if (nodes_[at].entry < best) best = nodes_[at].entry;
            if (i == 0) break;
            at = child(at, word[--i]);
        }
        return best;
    }

    // The first suffix, in list order, that the word ends with; nothing when it ends with none.
    constexpr std::optional<std::string_view> first_of(std::string_view word) const {
        const auto i = first_index(word);
        if (i >= N) return std::nullopt;
        return suffixes_[i];
    }

    // True when some entry occurs anywhere in the text (an empty entry always does): some
    // entry is a suffix of one of the text's prefixes.
    constexpr bool occurs_in(std::string_view text) const {
        for (std::size_t end = text.size() + 1; end-- > 0;)
            if (first_index(text.substr(0, end)) < N) return true;
        return false;
    }

  private:
    static constexpr std::uint16_t none = 0xFFFF;

    struct node {
        char letter = 0;
        std::uint16_t first_child = none;
        std::uint16_t next_sibling = none;
        std::uint16_t entry = static_cast<std::uint16_t>(N);  // earliest entry ending here
    };

    constexpr std::uint16_t child(std::uint16_t parent, char letter) const {
        std::uint16_t c = nodes_[parent].first_child;
        while (c != none && nodes_[c].letter != letter) c = nodes_[c].next_sibling;
        return c;
    }

    constexpr void add(std::string_view suffix, std::uint16_t entry) {
        std::uint16_t at = 0;
        for (std::size_t i = suffix.size(); i-- > 0;) {
            const char letter = suffix[i];
            std::uint16_t next =
                at == 0 ? root_children_[static_cast<unsigned char>(letter)] : child(at, letter);
            if (next == none) {
                next = used_++;
                nodes_[next] =
                    node{letter, none, nodes_[at].first_child, static_cast<std::uint16_t>(N)};
                nodes_[at].first_child = next;
                if (at == 0) root_children_[static_cast<unsigned char>(letter)] = next;
            }
            at = next;
        }
        if (entry < nodes_[at].entry) nodes_[at].entry = entry;
    }

    std::array<std::string_view, N> suffixes_;
    std::array<node, Nodes> nodes_{};
    std::array<std::uint16_t, 256> root_children_{};
    std::uint16_t used_ = 1;
};

// The compiled form of a constant suffix list (an array of string views with static storage).
template <const auto& suffixes>
inline constexpr suffix_matcher<std::size(suffixes), suffix_trie_size(suffixes)> compiled_suffixes{
    suffixes};

// The endings one field of a constant row table holds, in row order, for compiling: the matched
// index is the row's.
template <const auto& table, auto field>
inline constexpr auto row_endings = [] {
    std::array<std::string_view, std::size(table)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = table[i].*field;
    return out;
}();

}  // namespace moravil
