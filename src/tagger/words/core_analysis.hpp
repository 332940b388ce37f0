// The core analysis of a word host: whether it is an inflected noun (case, plural, pronominal
// ending), a negative or adverbial form, or a verb form; and the split of a compound verb into
// its nominal first part and the rest.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/words/analysis.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil {

// Case suffixes; the first entry a host ends with is the one analysed.
inline constexpr std::array<std::string_view, 24> case_suffixes = {
    "kku",    "iRku", "aRku", "aippool", "aippoola", "aiviTa",    "aal",  "uTan",
    "ai",     "e",    "ooTu", "in",      "an",       "uTaiya",    "atu",  "Rkaaka",
    "kkaaka", "aana", "aaka", "aay",     "il",       "ilirundtu", "iTam", "iTamirundtu",
};

// Non-finite, modal and negative verb endings; the first entry a host ends with is analysed.
inline constexpr std::array<std::string_view, 35> verb_endings = {
    "veeNTum", "veeNTaam",  "muTiyaatu", "muTiyum", "kkuuTaatu", "laam", "aalum",
    "aal",     "ngkaL",     "RRu",       "ina",     "Taa",       "Tii",  "aTTum",
    "um",      "teeyillai", "veeyillai", "tillai",  "villai",    "aatu", "aatee",
    "aata",    "aamal",     "kiRa",      "kinRa",   "RRa",       "nna",  "Ta",
    "ta",      "iya",       "Ra",        "a",       "i",         "u",    "y",
};

// Pronominal endings of participial nouns (ceytavan, he who did).
inline constexpr std::array<std::string_view, 6> pronominal_endings = {
    "van", "varkaL", "var", "vaL", "vai", "tu",
};

// Participle endings in front of a pronominal ending.
inline constexpr std::array<std::string_view, 11> participle_endings = {
    "RRa", "aata", "kiRa", "kinR", "iya", "nna", "ta", "Ta", "ppa", "pa", "va",
};

// The tag a pronominal ending gives after a participle, an adjective and a noun; an empty
// column means the ending has no reading there.
struct pronominal_tags {
    std::string_view ending;
    std::string_view after_participle;
    std::string_view after_adjective;
    std::string_view after_noun;
};
inline constexpr std::array<pronominal_tags, 6> pronominal_tag_table = {{
    {"varkaL", "_pn_hum.pl", "", "nom_pn_hum.pl"},
    {"var", "_pn_mas.sg", "adj_pn_mas.sg", "nom_pn_mas.sg"},
    {"van", "_pn_mas.sg", "adj_pn_mas.sg", "nom_pn_mas.sg"},
    {"vaL", "_pn_fem.sg", "adj_pn_fem.sg", "nom_pn_fem.sg"},
    {"tu", "_pn_neut.sg", "adj_pn_neut.sg", "nom_pn_neut.sg"},
    {"vai", "_pn_neut.pl", "adj_pn_neut.pl", "nom_pn_neut.pl"},
}};

// Pronouns that are never read as a participle with a pronominal ending.
inline constexpr std::array<std::string_view, 6> plain_pronouns = {
    "avan", "avaL", "avarkaL", "avar", "avai", "atu",
};

// Genitives of the plural pronouns and their owners.
inline constexpr std::array<std::array<std::string_view, 2>, 3> plural_pronoun_genitives = {{
    {"engkaL", "ndaan"},
    {"ungkaL", "ndii"},
    {"tangkaL", "taan"},
}};

// The light verbs that make compound verbs of a noun (vijayam + cey).
inline constexpr std::array<std::string_view, 3> compound_verb_parts = {"cey", "paar", "koTu"};

// A compound verb cut before its light verb: the nominal prefix (possibly empty) and the rest.
struct compound_split {
    std::string prefix;
    std::string rest;
    friend bool operator==(const compound_split&, const compound_split&) = default;
};

// The word cut in front of the first occurrence of "cey", else "paar", else "koTu"; a lexicon
// word, or one without any of them, keeps an empty prefix. The prefix is not checked.
compound_split split_compound(const lexicon& lex, std::string_view word);

// The main tag, stem and further tags of the host: another-category lexicon word, plural pronoun
// genitive, case form, negative and adverbial forms, nominative, non-finite and finite verb
// forms, in that order. Nothing when none applies.
std::optional<tagged_stem> analyse_core(const lexicon& lex, std::string_view host);

// A noun base with the tags of a plural ending taken off it.
struct plural_split {
    std::string base;
    std::vector<std::string> tags;
    friend bool operator==(const plural_split&, const plural_split&) = default;
};

// The word's singular base and plural tags ("neutpl" for "vaikaL" and "vai", "pl" for "kaL");
// the word itself with no tags when it is not a plural form.
plural_split strip_plural(std::string_view word);

// The tag and stem of a noun base: participial noun, adjectival noun, noun with a pronominal
// ending, a form in "oor", a plain noun or any lexicon word. Nothing when none applies.
std::optional<tag_stem> analyse_noun_base(const lexicon& lex, std::string_view word);

}  // namespace moravil
