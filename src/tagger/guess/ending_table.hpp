// The guesser's endings, derived by tools/guess_endings.py from the annotated tokens of
// the development corpus (regenerate it with that script; do not edit by hand). Each row
// is an ending, what the stem ends in instead, the main tag and a further tag (number or
// person). Rows are in the order asked: the reading right for the largest share of the
// tokens ending so first; the share and the count of tokens it was right for follow.
#pragma once

#include <array>
#include <string_view>

#include "tagger/guess/guessed_ending.hpp"

namespace moravil::guess {

inline constexpr std::array<guessed_ending, 58> ending_table = {{
    {"ndtavarkaL", "", "nom", "pl"},    // 1.000 4
    {"angkaLai", "am", "acc", "pl"},    // 1.000 13
    {"angkaLil", "am", "loc", "pl"},    // 1.000 14
    {"attooTu", "am", "soc", ""},       // 1.000 3
    {"attukku", "am", "dat", ""},       // 1.000 10
    {"attaal", "am", "inst", ""},       // 1.000 3
    {"ttanar", "", "pa", "3pl"},        // 1.000 5
    {"attai", "am", "acc", ""},         // 1.000 21
    {"attin", "am", "gen", ""},         // 1.000 22
    {"ttaar", "", "pa", "3pl"},         // 1.000 30
    {"ttana", "", "pa", "neut.pl"},     // 1.000 5
    {"TkaL", "L", "nom", "pl"},         // 1.000 7
    {"voom", "", "fut", "1pl"},         // 1.000 6
    {"Rka", "l", "inf", ""},            // 1.000 4
    {"Tka", "L", "inf", ""},            // 1.000 3
    {"yin", "", "gen", ""},             // 1.000 26
    {"yai", "", "acc", ""},             // 0.980 49
    {"inaar", "u", "pa", "3pl"},        // 0.958 23
    {"vin", "", "gen", ""},             // 0.938 15
    {"yil", "", "loc", ""},             // 0.915 119
    {"attil", "am", "loc", ""},         // 0.865 45
    {"kaLiTam", "", "loc", "pl"},       // 0.833 5
    {"ndtanar", "", "pa", "3pl"},       // 0.833 10
    {"iyatu", "u", "pa", "neut.sg"},    // 0.833 10
    {"kkiRatu", "", "pr", "neut.sg"},   // 0.800 4
    {"va", "vam", "adj", ""},           // 0.800 20
    {"angkaL", "am", "nom", "pl"},      // 0.786 22
    {"angkaLin", "am", "gen", "pl"},    // 0.750 3
    {"angkaLukku", "am", "dat", "pl"},  // 0.714 5
    {"Tin", "u", "gen", ""},            // 0.714 5
    {"vukku", "", "dat", ""},           // 0.706 12
    {"kka", "", "inf", ""},             // 0.701 61
    {"kaLai", "", "acc", "pl"},         // 0.671 47
    {"kiRoom", "", "pr", "1pl"},        // 0.667 4
    {"ndtaar", "", "pa", "3pl"},        // 0.667 6
    {"kaLil", "", "loc", "pl"},         // 0.646 31
    {"Na", "Nam", "adj", ""},           // 0.625 5
    {"kaLaal", "", "inst", "pl"},       // 0.600 3
    {"ndtana", "", "pa", "neut.pl"},    // 0.600 3
    {"ttatu", "", "pa", "neut.sg"},     // 0.600 3
    {"kaL", "", "nom", "pl"},           // 0.578 130
    {"vil", "", "loc", ""},             // 0.571 16
    {"ndtatu", "", "pa", "neut.sg"},    // 0.500 4
    {"Raar", "", "pa", "3pl"},          // 0.500 9
    {"kaLin", "", "gen", "pl"},         // 0.476 10
    {"Til", "u", "loc", ""},            // 0.462 6
    {"la", "lam", "adj", ""},           // 0.447 17
    {"ttu", "", "avp", ""},             // 0.416 42
    {"kaLukku", "", "dat", "pl"},       // 0.412 14
    {"Taar", "u", "pa", "3pl"},         // 0.400 4
    {"yum", "", "fut", "neut.sg"},      // 0.385 5
    {"ca", "cam", "adj", ""},           // 0.368 7
    {"ra", "ram", "adj", ""},           // 0.357 10
    {"kiRatu", "", "pr", "neut.sg"},    // 0.333 10
    {"aamal", "u", "avpneg", ""},       // 0.333 3
    {"ndtu", "", "avp", ""},            // 0.329 23
    {"kku", "", "dat", ""},             // 0.285 39
    {"RRu", "l", "avp", ""},            // 0.273 6
}};

// The conjugation classes, the most frequent first; the count of verb tokens follows.
inline constexpr std::array<std::string_view, 17> class_order = {
    "3",   // 268
    "6",   // 241
    "4",   // 86
    "4a",  // 47
    "2",   // 42
    "7",   // 38
    "1",   // 25
    "2b",  // 20
    "5d",  // 20
    "5g",  // 19
    "2d",  // 15
    "1b",  // 14
    "5c",  // 10
    "5f",  // 10
    "5b",  // 9
    "3b",  // 2
    "5a",  // 1
};

}  // namespace moravil::guess
