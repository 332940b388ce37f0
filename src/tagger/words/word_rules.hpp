// The rules' reading of one word: its special forms (genitives in "atu", quoted literals, future
// plurals, time words), then the lexicon, then the morphological analysis of a compound, its
// clitics and its host, in that order.
#pragma once

#include <optional>
#include <string_view>

#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"

namespace moravil {

// The first analysis the rules give the word (without its final sandhi mark or punctuation);
// nothing when no rule reads it, which leaves it to the user tags.
std::optional<word_analysis> rules_analysis(const lexicon& lex, std::string_view word);

}  // namespace moravil
