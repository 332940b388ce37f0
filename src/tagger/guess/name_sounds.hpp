// The sounds that mark a name, derived by tools/guess_names.py from the names of the
// lexicon and its other words (regenerate it with that script; do not edit by hand). A
// sound is a letter sequence, "^" marking the start of a word and "$" its end; the
// comment gives how many names and other words hold it.
#pragma once

#include <array>
#include <string_view>

namespace moravil::guess {

inline constexpr std::array<std::string_view, 66> name_sounds = {
    "hN",    // 17 0
    "^sr",   // 17 0
    "sr",    // 22 1
    "ur$",   // 129 7
    "jay",   // 16 1
    "tm",    // 14 1
    "Nan$",  // 11 1
    "jaa$",  // 11 1
    "oh",    // 9 1
    "apu",   // 40 5
    "yaa$",  // 95 12
    "ah",    // 23 3
    "sv",    // 28 4
    "vij",   // 13 2
    "can$",  // 23 4
    "ask",   // 11 2
    "ris",   // 11 2
    "koo$",  // 16 3
    "rl",    // 10 2
    "raa$",  // 40 8
    "aj$",   // 9 2
    "urk",   // 9 2
    "tr",    // 13 3
    "ace",   // 8 2
    "pie",   // 8 2
    "naa$",  // 32 8
    "us",    // 39 11
    "tan$",  // 14 4
    "^raa",  // 65 19
    "shi",   // 22 7
    "je",    // 50 16
    "ija",   // 15 5
    "aaj",   // 60 21
    "sh$",   // 17 6
    "pan$",  // 14 5
    "ova",   // 11 4
    "ska",   // 11 4
    "ull",   // 11 4
    "laa$",  // 38 14
    "^sh",   // 24 9
    "Tl",    // 8 3
    "kka$",  // 8 3
    "ies",   // 10 4
    "ia",    // 15 6
    "taa$",  // 32 13
    "anc",   // 14 6
    "aas$",  // 14 6
    "gko",   // 16 7
    "rko",   // 9 4
    "^civ",  // 9 4
    "v$",    // 11 5
    "^ven",  // 11 5
    "kaa$",  // 37 17
    "luu",   // 26 12
    "aja",   // 37 18
    "har",   // 14 7
    "Luu",   // 8 4
    "joo",   // 12 6
    "^joo",  // 12 6
    "paa$",  // 19 10
    "arj",   // 15 8
    "oov",   // 24 13
    "ven",   // 11 6
    "caa$",  // 11 6
    "uja",   // 9 5
    "^ha",   // 34 19
};

}  // namespace moravil::guess
