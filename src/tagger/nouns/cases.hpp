// Case forms and plural nouns: the case tag and nominative of a word ending in a case suffix,
// the singular of a plural noun, the noun behind an adverb in "aaka"/"aay", and the noun tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tagger/store/analysis.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil {

// The case tag and nominative of the word, whose case suffix (the first fitting entry of the
// case-suffix list) is given; a whole-word noun is "nom" before any case but the accusative.
// Nothing when no case reading holds.
std::optional<tag_stem> analyse_case(const lexicon& lex, std::string_view word,
                                     std::string_view suffix);

// The noun in front of a final "aay" or "aaka", restored through its joined form; nothing for
// any other word or when the remainder cannot be restored.
std::optional<std::string> adverb_noun_stem(const lexicon& lex, std::string_view word);

// The word itself when it is a lexicon noun or any plural that plural_noun_stem accepts
// (marangkaL, ivai); the nominative reading of a case form.
std::optional<std::string> noun_or_plural(const lexicon& lex, std::string_view word);

// The word itself when it is a lexicon noun, or a plural in "kaL" that plural_noun_stem accepts
// (marangkaL, but not ivai); the plain-noun reading of a noun base.
std::optional<std::string> noun_or_kal_plural(const lexicon& lex, std::string_view word);

// The singular stem of a plural form (avai -> atu, marangkaL -> maram, puukkaL -> puu,
// kaRkaL -> kal, avarkaL -> avar); nothing for "ungkaL", "aarkaL" and non-plurals. The stem is
// not checked against the lexicon.
std::optional<std::string> plural_noun_stem(std::string_view word);

}  // namespace moravil
