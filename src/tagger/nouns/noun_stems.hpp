// Restoring the dictionary form of a noun from what is left when a case suffix or a clitic has
// been taken off: the oblique forms (maratt- back to maram, enn- back to ndaan) and the joining
// changes before a clitic (kall- back to kal).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tagger/store/lexicon.hpp"

namespace moravil {

// One oblique row: a noun ending on its own and the form it takes before a case suffix.
struct oblique_row {
    std::string_view stem_ending;
    std::string_view oblique_ending;
};

// The oblique forms, read from the first row; the first row whose oblique ending ends the
// remainder decides. Rows with equal columns accept a remainder unchanged.
inline constexpr std::array<oblique_row, 46> oblique_table = {{
    {"ndaan", "enn"},
    {"ndii", "ungk"},
    {"ndii", "unn"},
    {"ndaam", "ndamm"},
    {"ndaam", "em"},
    {"ndaan", "en"},
    {"ndii", "un"},
    {"ndaam", "ndam"},
    {"ndiingkaL", "ungkaL"},
    {"elloorum", "elloor"},
    {"kaaTu", "kaaTT"},
    {"taam", "tamm"},
    {"taan", "tann"},
    {"aam", "aam"},
    {"aal", "aal"},
    {"uul", "uul"},
    {"ool", "ool"},
    {"aaN", "aaN"},
    {"uuN", "uuN"},
    {"ooN", "ooN"},
    {"Tu", "TT"},
    {"kal", "kall"},
    {"kaN", "kaNN"},
    {"eN", "eNN"},
    {"al", "al"},
    {"Ru", "RR"},
    {"am", "att"},
    {"i", "iy"},
    {"uu", "uuv"},
    {"a", "av"},
    {"o", "ov"},
    {"m", "m"},
    {"r", "r"},
    {"l", "l"},
    {"N", "N"},
    {"zh", "zh"},
    {"pu", "p"},
    {"cu", "c"},
    {"ku", "k"},
    {"u", "uv"},
    {"vu", "v"},
    {"tu", "t"},
    {"y", "y"},
    {"s", "s"},
    {"n", "n"},
    {"L", "L"},
}};

// How a word ends on its own (final_form) and how that end looks with something attached
// (joined).
struct sandhi_row {
    std::string_view final_form;
    std::string_view joined;
};

// The word-final sandhi rows in the order readers try them (the first row that suits wins):
// "l" pairs with "ll" before itself, "m" with "m" before "nd".
inline constexpr std::array<sandhi_row, 35> sandhi_final_table{{
    {"aal", "aal"}, {"uul", "uul"}, {"ool", "ool"}, {"aaN", "aaN"}, {"uuN", "uuN"}, {"ooN", "ooN"},
    {"l", "ll"},    {"N", "NN"},    {"Tu", "T"},    {"Ru", "R"},    {"i", "iy"},    {"e", "ey"},
    {"uu", "uuv"},  {"a", "av"},    {"o", "ov"},    {"u", "uv"},    {"m", "m"},     {"m", "nd"},
    {"r", "r"},     {"zh", "zh"},   {"pu", "p"},    {"cu", "c"},    {"ku", "k"},    {"vu", "v"},
    {"tu", "t"},    {"y", "y"},     {"l", "l"},     {"N", "N"},     {"n", "n"},     {"s", "s"},
    {"L", "L"},     {"a", "a"},     {"i", "i"},     {"u", "u"},     {"o", "o"},
}};

// The noun whose oblique form is the remainder: remainder + "u" when it ends in "TT", "RR" or
// "av" and that is a lexicon noun, else the first oblique row whose oblique ending the
// remainder ends with, undone. Nothing when no row fits.
std::optional<std::string> noun_from_oblique(const lexicon& lex, std::string_view remainder);

// The noun whose joined form (before a clitic or suffix) is the remainder: remainder + "u" when
// it ends in "TT" or "RR" and that is a lexicon noun, else the first row of the word-final
// sandhi table whose joined form the remainder ends with, undone. Nothing when no row fits.
std::optional<std::string> noun_from_joined(const lexicon& lex, std::string_view remainder);

}  // namespace moravil
