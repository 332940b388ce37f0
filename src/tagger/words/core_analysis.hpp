// The core analysis of a word host: whether it is an inflected noun (case, plural, pronominal
// ending), a negative or adverbial form, or a verb form; and the split of a compound verb into
// its nominal first part and the rest.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tagger/store/analysis.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil {

// Case suffixes; the first entry a host ends with is the one analysed.
inline constexpr std::array<std::string_view, 24> case_suffixes = {
    "kku",    "iRku", "aRku", "aippool", "aippoola", "aiviTa",    "aal",  "uTan",
    "ai",     "e",    "ooTu", "in",      "an",       "uTaiya",    "atu",  "Rkaaka",
    "kkaaka", "aana", "aaka", "aay",     "il",       "ilirundtu", "iTam", "iTamirundtu",
};

// Non-finite, modal and negative verb endings; the first entry a host ends with is analysed.
inline constexpr std::array<std::string_view, 35> non_finite_endings = {
    "veeNTum", "veeNTaam",  "muTiyaatu", "muTiyum", "kkuuTaatu", "laam", "aalum",
    "aal",     "ngkaL",     "RRu",       "ina",     "Taa",       "Tii",  "aTTum",
    "um",      "teeyillai", "veeyillai", "tillai",  "villai",    "aatu", "aatee",
    "aata",    "aamal",     "kiRa",      "kinRa",   "RRa",       "nna",  "Ta",
    "ta",      "iya",       "Ra",        "a",       "i",         "u",    "y",
};

// Genitives of the plural pronouns and their owners.
inline constexpr std::array<std::array<std::string_view, 2>, 3> plural_pronoun_genitives = {{
    {"engkaL", "ndaan"},
    {"ungkaL", "ndii"},
    {"tangkaL", "taan"},
}};

// The light verbs that make compound verbs of a noun (vijayam + cey).
inline constexpr std::array<std::string_view, 3> compound_verb_parts = {"cey", "paar", "koTu"};

// A compound verb cut before its light verb: the nominal prefix (possibly empty) and the rest,
// both views of the word that was cut.
struct compound_split {
    std::string_view prefix;
    std::string_view rest;
    friend bool operator==(const compound_split&, const compound_split&) = default;
};

// The word cut in front of the first occurrence of "cey", else "paar", else "koTu"; a lexicon
// word, or one without any of them, keeps an empty prefix. The prefix is not checked.
compound_split split_compound(const lexicon& lex, std::string_view word);

// The host read as a non-finite verb form: the first non-finite ending it ends with, read
// through the auxiliary splitter (ceyyappaTum -> fut_neut_pass cey). Nothing when that ending
// has no verb reading.
std::optional<tag_stem_further> non_finite_verb(const lexicon& lex, std::string_view host);

// The host read as a finite verb form: its personal ending and the tense of the stem in front,
// through the auxiliary splitter (ceytaar -> pa cey 3mas.sg). Nothing when it is none.
std::optional<tag_stem_further> finite_verb(const lexicon& lex, std::string_view host);

// The main tag, stem and further tags of the host: another-category lexicon word, plural pronoun
// genitive, case form, negative and adverbial forms, nominative, non-finite and finite verb
// forms, in that order. Nothing when none applies.
std::optional<tag_stem_further> analyse_core(const lexicon& lex, std::string_view host);

}  // namespace moravil
