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
#include "tagger/extended/punctuation.hpp"
#include "tagger/extended/second_readings.hpp"
#include "tagger/extended/stored_plurals.hpp"
#include "tagger/text/text.hpp"

namespace moravil {

namespace {

using extended::family_reads;

// The families in the order the driver asks them; the first that reads a token or a word gives
// its analysis.
constexpr auto families = std::to_array<extended::family>({
    // Joined tokens, asked where the splitter cuts a token of their shape.
    {family_reads::joined_token, extended::abbreviation},     // ti.mu.ka., ee.ke.raamanukku
    {family_reads::joined_token, extended::suffixed_number},  // 1992-m, 300il
    {family_reads::joined_token, extended::number_range},     // 2010-2011, 14.10.2010
    {family_reads::joined_token, extended::hyphenated_word},  // vaTa-kaashmiir
    // Words, asked for a word the rules and the user tags leave a problem word, and for the
    // empty analysis of a lone final mark.
    {family_reads::word, extended::punctuation_mark},  // . , ? ( ) “ ” …
    {family_reads::word, extended::whole_loanword},    // a loanword in a stop: kirikkeT
    {family_reads::word, extended::class_form_word},   // every principal part a class builds
    {family_reads::word, extended::auxiliary_chain},   // uL, iru, viTu, koNTiru, paTu after a verb
    {family_reads::word, extended::second_reading},    // kuRaittaar beside kuRaindtaar
    {family_reads::word, extended::loanword_case},     // loanwords in a stop, sh, j: bajeTTil
    {family_reads::word, extended::stored_plural},     // stored nouns in -kaL and -vai, -TkaL
    {family_reads::word, extended::oblique_case},      // obliques beside the rules': aaNTil
    {family_reads::word, extended::case_adjective},    // -aana after a case, -aaRu: ataRkaana
    {family_reads::word, extended::demonstrative_noun},  // i-, a- before a noun: iccaTTam
    {family_reads::word, extended::number_in_digits},    // a number written in digits: 1992
});

std::optional<word_analysis> first_reading(const lexicon& lex, family_reads reads,
                                           const extended::word_in_token& w) {
    for (const auto& f : families)
        if (f.reads == reads)
            if (auto a = f.read(lex, w)) return a;
    return std::nullopt;
}

}  // namespace

std::optional<word_analysis> extended_analysis(const lexicon& lex, std::string_view word,
                                               std::string_view raw_token) {
    return first_reading(lex, family_reads::word, {word, raw_token});
}

std::optional<word_analysis> joined_token_analysis(const lexicon& lex, std::string_view token,
                                                   extended::part_reader read_part) {
    return first_reading(lex, family_reads::joined_token,
                         {strip_final_mark(token), token, read_part});
}

}  // namespace moravil
