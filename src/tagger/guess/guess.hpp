// The guesser: a reading for a word whose stem no lexicon holds (a name, a new loanword, a
// rare noun). It is asked only for a word that every earlier layer leaves a problem word, so it
// fills a gap and never changes an analysis. Every guess ends in the further tag "guess", after
// the clitic tags, so that a guess can always be told from knowledge.
#pragma once

#include <optional>
#include <string_view>

#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"

namespace moravil {

// The guessed analysis of the word: its clitics are taken off, then the first ending of the
// guesser's table that the host ends in gives the tag and the stem; a host with no such ending
// is a nominative noun. word is the token without its final sandhi mark or punctuation,
// raw_token the token as the splitter cut it (a final stop after a long vowel or a consonant
// is kept: it belongs to a loanword). Nothing for a word that is not all letters (punctuation,
// digits, a quoted literal): the guesser makes no word of those.
std::optional<word_analysis> guessed_analysis(const lexicon& lex, std::string_view word,
                                              std::string_view raw_token);

}  // namespace moravil
