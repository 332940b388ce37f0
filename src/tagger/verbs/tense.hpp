// Finite verbs: the personal endings (person, number and gender tags) and the tense of the stem
// in front of them (ceykiRaan = present stem ceykiR + "aan", third person masculine singular).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/store/analysis.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil {

// A personal ending and its one or two person tags (second empty when there is one).
struct person_row {
    std::string_view ending;
    std::string_view first;
    std::string_view second;
};

// The personal-ending table, in the order person_ending searches it.
inline constexpr std::array<person_row, 23> person_table{{
    {"een", "1sg", ""},
    {"oom", "1pl", ""},
    {"iir", "1hon", ""},
    {"aay", "2sg", ""},
    {"aarkaL", "3pl", ""},
    {"iirkaL", "2pl", ""},
    {"aaL", "3fem.sg", ""},
    {"aar", "3mas.sg", ""},
    {"aangka", "3pl", ""},
    {"iingka", "2pl", ""},
    {"aaru", "3mas.sg", ""},
    {"aan", "3mas.sg", ""},
    {"atu", "neut.sg", ""},
    {"uccu", "neut.sg", ""},
    {"ucci", "neut.sg", ""},
    {"icci", "neut.sg", ""},
    {"iccu", "neut.sg", ""},
    {"inar", "3pl", ""},
    {"anar", "3pl", ""},
    {"ana", "neut.pl", ""},
    {"ina", "neut.pl", ""},
    {"anavaa", "neut.pl", "inte"},
    {"anavee", "neut.pl", "emp1"},
}};

// The endings split_person_ending removes, in the order they are tried (first fitting wins);
// "iir", "ina", "anavaa" and "anavee" are not among them.
inline constexpr std::array<std::string_view, 19> person_endings{
    "aarkaL", "aar",  "aan",  "aangka", "aaru",   "iingka", "aaL", "ana",  "atu",  "uccu",
    "ucci",   "icci", "iccu", "aay",    "iirkaL", "een",    "oom", "inar", "anar",
};

// A finite verb less its personal ending, and the tags of that ending.
struct person_split {
    std::string rest;
    std::vector<std::string> tags;
    friend bool operator==(const person_split&, const person_split&) = default;
};

// The word without the first personal ending of person_endings it ends with, and that ending's
// tags (ceytaarkaL -> ceyt, {"3pl"}); nothing when it ends with none. No retry with a shorter one.
std::optional<person_split> split_person_ending(std::string_view word);

// The tags of the table row whose ending equals the argument; nothing for any other string.
std::optional<std::vector<std::string>> person_tags(std::string_view ending);

// The ending of the first table row whose tags equal the list ({"3pl"} -> "aarkaL");
// nothing when no row has that list.
std::optional<std::string_view> person_ending(std::span<const std::string> tags);

// The tense tag ("pr", "pa", "fut", "fut_hneg", "pol.imp.neg") and root of a tensed stem
// (ceykiR -> pr cey, ceyt -> pa cey, ceyv -> fut cey); the past reading is tried before the
// future one. Nothing when no reading applies.
std::optional<tag_stem> analyse_tense(const lexicon& lex, std::string_view stem);

}  // namespace moravil
