// A noun base, what is left of a host once its case suffix is gone: its plural ending
// (marangkaL -> maram, pl) and the pronominal endings that make nouns of participles,
// adjectives and nouns (ceytavan, he who did; periyavan, the big one).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/store/analysis.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil {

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

// The tags of every pronominal ending, one row each (the search is by ending, not by order).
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
