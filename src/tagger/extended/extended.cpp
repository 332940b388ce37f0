#include "tagger/extended/extended.hpp"

#include <array>

#include "tagger/extended/auxiliaries.hpp"
#include "tagger/extended/case_adjectives.hpp"
#include "tagger/extended/class_forms.hpp"
#include "tagger/extended/demonstratives.hpp"
#include "tagger/extended/families.hpp"
#include "tagger/extended/joined_tokens.hpp"
#include "tagger/extended/loanwords.hpp"
#include "tagger/extended/obliques.hpp"
#include "tagger/extended/second_readings.hpp"
#include "tagger/extended/stored_plurals.hpp"

namespace moravil {

namespace {

// The families in the order they are asked; the first that reads a word gives its analysis.
constexpr auto families = std::to_array<extended::family_reader>({
    extended::whole_loanword,      // a loanword that ends in a stop: kirikkeT
    extended::class_form_word,     // every principal part a class builds: peRRa, eeRka, koNTu
    extended::auxiliary_chain,     // uL, iru, viTu, koNTiru, paTu after a verb: ceytuLLaar
    extended::second_reading,      // a root's other conjugation: kuRaittaar beside kuRaindtaar
    extended::loanword_case,       // case forms of stored loanwords in a stop, sh, j: bajeTTil
    extended::stored_plural,       // stored nouns in -kaL and -vai, plurals in -TkaL
    extended::oblique_case,        // obliques beside the rules' table: aaNTil, avaRRai
    extended::case_adjective,      // -aana after a case, -aaRu, postpositions: ataRkaana
    extended::demonstrative_noun,  // i-, a- before a noun: iccaTTam
    extended::number_in_digits,    // a number written in digits: 1992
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
