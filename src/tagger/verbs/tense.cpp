/*
 * Splits a finite verb into its personal ending and a stem, and works out the tense and root of
 * such a stem. Endings and tags come from constant tables, while roots come from the
 * principal-part recognisers or a direct lexicon lookup. The two steps do not call each other: the
 * stem analysis expects the personal ending to be gone already. Each search stops at its first
 * match, so the order of rows and checks decides ambiguous input.
 */
#include "tagger/verbs/tense.hpp"

#include <algorithm>

#include "tagger/text/suffix_matcher.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/principal_parts.hpp"

namespace moravil {

namespace {

std::vector<std::string> row_tags(const person_row& row) {
    std::vector<std::string> tags{std::string(row.first)};
    if (!row.second.empty()) tags.emplace_back(row.second);
    return tags;
}

bool same_tags(const person_row& row, std::span<const std::string> tags) {
    const std::size_t count = row.second.empty() ? 1 : 2;
    // The size test comes first, so tags[0] and tags[1] are read only when they exist.
    return tags.size() == count && tags[0] == row.first && (count == 1 || tags[1] == row.second);
}

std::optional<tag_stem> tagged(std::string_view tag, std::optional<std::string> root) {
    if (!root) return std::nullopt;
    return tag_stem{std::string(tag), std::move(*root)};
}

// The stem less `n` letters followed by `ending`, when the lexicon holds that word under any
// category (paNNiy -> paNNu: a root in "u" whose vowel became "iy" or was dropped).
std::optional<std::string> stored_word(const lexicon& lex, std::string_view stem, int n,
                                       std::string_view ending) {
    const auto front = drop_last(n, stem);
    if (!front) return std::nullopt;
    std::string s = concat({*front, ending});
    if (lex.has_word(s)) return s;
    return std::nullopt;
}

}  // namespace

std::optional<person_split> split_person_ending(std::string_view word) {
    const auto ending = compiled_suffixes<person_endings>.first_of(word);
    if (!ending) return std::nullopt;
    auto tags = person_tags(*ending);
    // Each entry of person_endings needs a row in person_table; an ending added without one would
    // make its words come back unsplit.
    if (!tags) return std::nullopt;
    return person_split{std::string(word.substr(0, word.size() - ending->size())),
                        std::move(*tags)};
}

std::optional<std::vector<std::string>> person_tags(std::string_view ending) {
    for (const auto& row : person_table)
        if (row.ending == ending) return row_tags(row);
    return std::nullopt;
}

std::optional<std::string_view> person_ending(std::span<const std::string> tags) {
    for (const auto& row : person_table)
        if (same_tags(row, tags)) return row.ending;
    return std::nullopt;
}

std::optional<tag_stem> analyse_tense(const lexicon& lex, std::string_view stem) {
    if (auto r = tagged("pr", present_stem_root(lex, stem))) return r;
    // A stem both readings accept is past.
    if (auto r = tagged("pa", past_stem_root(lex, stem))) return r;
    if (auto r = tagged("fut", future_stem_root(lex, stem))) return r;
    // Five letters go and two letters go: the infinitive vowel "a" stays in front.
    if (ends_with(stem, "maaTT"))
        if (auto r = tagged("fut_hneg", infinitive_root(lex, stem.substr(0, stem.size() - 5))))
            return r;
    if (ends_with(stem, "iy"))
        if (auto r = tagged("pa", stored_word(lex, stem, 2, "u"))) return r;
    // Dropping only "at" leaves the infinitive: ceyyaat -> ceyya -> cey.
    if (ends_with(stem, "aat"))
        if (auto r = tagged("pol.imp.neg", infinitive_root(lex, stem.substr(0, stem.size() - 2))))
            return r;
    // Kept near the end because it is loose: any stored word equal to the stem plus "u" counts as
    // past, whatever its category.
    if (auto r = tagged("pa", stored_word(lex, stem, 0, "u"))) return r;
    if (stem == "coll") return tag_stem{"pa", "col"};
    return std::nullopt;
}

}  // namespace moravil
