// The verb root finder: which verb does a stem (a word with an ending removed, or a whole word)
// begin with? The lexicon first, then two tables of irregular stems, then two spelling rules.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tagger/store/lexicon.hpp"

namespace moravil {

// A stem spelling and the root it belongs to.
struct irregular_stem {
    std::string_view key;
    std::string_view root;
};

// Irregular stems recognised by their first three letters, in the order they are tried.
inline constexpr std::array<irregular_stem, 9> three_letter_stems{{
    {"viT", "viTu"},
    {"koN", "koL"},
    {"toT", "toTu"},
    {"kaN", "kaaN"},
    {"paT", "paTu"},
    {"aaN", "aaL"},
    {"ndi", "ndiiL"},
    {"tar", "taa"},
    {"var", "vaa"},
}};

// Irregular stems recognised by their first four letters, in the order they are tried.
inline constexpr std::array<irregular_stem, 12> four_letter_stems{{
    {"conn", "col"},
    {"keeT", "keeL"},
    {"cenR", "cel"},
    {"pooT", "pooTu"},
    {"vand", "vaa"},
    {"tand", "taa"},
    {"vend", "veeku"},
    {"konR", "kol"},
    {"uruN", "uruL"},
    {"curu", "curuL"},
    {"ndin", "ndil"},
    {"ndiR", "ndil"},
}};

// The one root of the stem: the stem itself when it is a stored verb; else the first stored
// verb (in stored order) that is a prefix of it; else an irregular three-letter stem; else the
// stem less "in", "ina", "iya" or "i" plus "u"; else an irregular four-letter stem; else the stem
// less "TT" or "Ta" plus "Tu". Nothing when no rule applies (the empty stem among them).
std::optional<std::string> verb_root(const lexicon& lex, std::string_view stem);

}  // namespace moravil
