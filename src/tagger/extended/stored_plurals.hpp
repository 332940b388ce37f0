// Stored nouns that look like plurals, and plurals the rules' plural split misses. The rules
// take a final "kaL" or "vai" off every noun base, so a stored noun in -kaL (makkaL, people) or
// -vai (teevai, need) loses it and comes back as no word; and a noun in "L" changes it to "T"
// before "kaL" (ndaaL, ndaaTkaL), which the split does not undo. This family reads such nouns
// with their cases, checking every stem against the lexicon.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/extended/families.hpp"
#include "tagger/store/analysis.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::extended {

// A noun base read with a stem of the lexicon: the stem and the tags that follow it.
struct lexicon_noun {
    std::string stem;
    std::vector<std::string> tags;
    friend bool operator==(const lexicon_noun&, const lexicon_noun&) = default;
};

// The base as a stored noun or numeral (tag "noun" or "num"), else as the plural in "kaL" of a
// stored noun (tags "noun", "pl"), the plural rules' singular tried before the one with its
// last letter restored (ndaaTkaL -> ndaaL). Nothing when neither is stored.
std::optional<lexicon_noun> stored_noun_or_plural(const lexicon& lex, std::string_view base);

// The base as stored_noun_or_plural reads it, else as the rules read a noun base built on
// another word (plural split, participial and adjectival nouns: ceytavai -> cey) when that
// word is in the lexicon. Nothing otherwise.
std::optional<lexicon_noun> lexicon_noun_base(const lexicon& lex, std::string_view base);

// A host that is a stored noun or the plural of one (nominative), or the rules' case form of
// one: the case suffix the rules find and the stem their case reading gives, read by
// lexicon_noun_base instead of the plural split. makkaLukku -> dat makkaL noun.
std::optional<tag_stem_further> stored_plural_host(const lexicon& lex, std::string_view host);

// The family reader: stored_plural_host on the word less its clitics.
std::optional<word_analysis> stored_plural(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
