#include "tagger/extended/extended.hpp"

#include <array>

#include "tagger/extended/case_adjectives.hpp"
#include "tagger/extended/demonstratives.hpp"
#include "tagger/extended/families.hpp"
#include "tagger/extended/obliques.hpp"
#include "tagger/extended/stored_plurals.hpp"

namespace moravil {

namespace {

// The families in the order they are asked; the first that reads a word gives its analysis.
constexpr auto families = std::to_array<extended::family_reader>({
    extended::whole_loanword,
    extended::stored_plural,       // stored nouns in -kaL and -vai, plurals in -TkaL
    extended::oblique_case,        // obliques beside the rules' table: aaNTil, avaRRai
    extended::case_adjective,      // -aana after a case, -aaRu, postpositions: ataRkaana
    extended::demonstrative_noun,  // i-, a- before a noun: iccaTTam
});

}  // namespace

std::optional<word_analysis> extended_analysis(const lexicon& lex, std::string_view word,
                                               std::string_view raw_token) {
    const extended::word_in_token w{word, raw_token};
    for (const auto read : families)
        if (auto a = read(lex, w)) return a;
    return std::nullopt;
}

}  // namespace moravil
