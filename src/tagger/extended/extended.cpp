#include "tagger/extended/extended.hpp"

#include <array>

#include "tagger/extended/auxiliaries.hpp"
#include "tagger/extended/class_forms.hpp"
#include "tagger/extended/families.hpp"
#include "tagger/extended/joined_tokens.hpp"
#include "tagger/extended/loanwords.hpp"
#include "tagger/extended/second_readings.hpp"

namespace moravil {

namespace {

// The families in the order they are asked; the first that reads a word gives its analysis.
constexpr auto families = std::to_array<extended::family_reader>({
    extended::whole_loanword,
    extended::class_form_word,
    extended::auxiliary_chain,
    extended::second_reading,
    extended::loanword_case,
    extended::number_in_digits,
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
