#include "tagger/verbs/verb_root.hpp"

#include <span>

#include "tagger/text/text.hpp"

namespace moravil {

namespace {

// Spelling endings of past and participle stems whose root ends in "u" (paNNin -> paNNu).
constexpr std::array<std::string_view, 4> u_root_endings{"in", "ina", "iya", "i"};
constexpr std::array<std::string_view, 2> tu_root_endings{"TT", "Ta"};

// The root of the first table entry whose key is the stem's first `key_length` letters.
std::optional<std::string> irregular_root(std::span<const irregular_stem> table,
                                          std::size_t key_length, std::string_view stem) {
    if (stem.size() < key_length) return std::nullopt;
    const auto head = stem.substr(0, key_length);
    // The first letter is compared before the rest: most entries differ in it.
    for (const auto& entry : table)
        if (entry.key[0] == head[0] && entry.key == head) return std::string(entry.root);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> verb_root(const lexicon& lex, std::string_view stem) {
    if (lex.first_verb(stem)) return std::string(stem);
    if (const lexicon_entry* e = lex.first_verb_prefix(stem)) return std::string(e->word);
    if (auto r = irregular_root(three_letter_stems, 3, stem)) return r;
    if (const auto e = ends_with_any(stem, u_root_endings))
        return concat({stem.substr(0, stem.size() - e->size()), "u"});
    if (auto r = irregular_root(four_letter_stems, 4, stem)) return r;
    if (const auto e = ends_with_any(stem, tu_root_endings))
        return concat({stem.substr(0, stem.size() - e->size()), "Tu"});
    return std::nullopt;
}

}  // namespace moravil
