// Removing clitics and joined particles (-taan, -ee, -aa, -um, -oo, -meel, -pootu, ...) from the
// end of a word, each time restoring the host it was joined to and collecting its tag.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/store/lexicon.hpp"

namespace moravil {

// The clitics, in the order that decides between overlapping endings: a word's clitic is the
// first entry it ends with, so "kiizhee" and "meelee" are taken as "ee", and the second "um"
// is never chosen. "aRRa" has no rule and stays on the word.
inline constexpr std::array<std::string_view, 38> clitic_list = {
    "Taa",    "Tii",  "uppaa",   "ummaa",  "uyyaa",     "ppaa",     "mmaa",   "yyaa",
    "aa",     "oru",  "vuTan",   "tooRum", "paTiyaaka", "paTi",     "ellaam", "aanaal",
    "pootu",  "aRRa", "aayiRRu", "um",     "taan",      "uLLee",    "ee",     "oo",
    "illai",  "uL",   "kiizhee", "kiizh",  "aippool",   "aippoola", "meelee", "meel",
    "aavatu", "aam",  "um",      "enna",   "piRaku",    "uLLa",
};

// True when the word ends in an entry of clitic_list: only such a word can lose a clitic.
bool ends_in_clitic(std::string_view word);

// A host with the tags of the clitics taken off it, in the order they stood in the word.
struct clitic_strip {
    std::string host;
    std::vector<std::string> tags;
    friend bool operator==(const clitic_strip&, const clitic_strip&) = default;
};

// The host left after removing at most n clitics from the end of the word, outermost first,
// and their tags in word order. Always succeeds; a pass that removes nothing ends the removal.
clitic_strip strip_clitics(const lexicon& lex, int n, std::string_view word);

// The host and tags for the word's last clitic; the word itself with no tags when it ends in no
// clitic or the rules of its clitic all refuse it (no other clitic is then tried).
clitic_strip strip_clitic(const lexicon& lex, std::string_view word);

// The host and tags that the first rule of the clitic accepting the word gives; nothing when no
// rule for that clitic accepts it.
std::optional<clitic_strip> clitic_rule(const lexicon& lex, std::string_view word,
                                        std::string_view clitic);

}  // namespace moravil
