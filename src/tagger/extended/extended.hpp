// The extended layer: analyses of modern Tamil forms that the rules do not read (auxiliary
// chains, the principal parts of every conjugation class, second verb readings, loanwords, ...).
// It is asked only for a word that the rules and the user tags leave a problem word, so it can
// fill a gap but never change an analysis. Every stem it gives is a word of the lexicon or one
// that its rule rebuilds from a lexicon entry.
#pragma once

#include <optional>
#include <string_view>

#include "tagger/extended/families.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"

namespace moravil {

// The analysis of the first family of extended forms that reads the word; word is the token
// without its final sandhi mark or punctuation, raw_token the token as the splitter cut it.
// Nothing when no family reads it: the word stays a problem word.
std::optional<word_analysis> extended_analysis(const lexicon& lex, std::string_view word,
                                               std::string_view raw_token);

// The analysis of a token that joined_token kept whole, from its parts, which read_part reads
// as the driver reads a word: by the first family of joined tokens that reads it (an
// abbreviation, a number with its ending, a hyphenated word). Nothing when none reads it.
std::optional<word_analysis> joined_token_analysis(const lexicon& lex, std::string_view token,
                                                   extended::part_reader read_part);

}  // namespace moravil
