// One ending the guesser reads on a word whose stem no lexicon holds.
#pragma once

#include <string_view>

namespace moravil::guess {

// An ending of an inflected word and the reading it gives: the stem is the word less the
// ending followed by stem_ending (marattil less "ttil" with "m": maram), tagged with tag and,
// when it is not empty, the further tag (number or person).
struct guessed_ending {
    std::string_view ending;
    std::string_view stem_ending;
    std::string_view tag;
    std::string_view further;
};

}  // namespace moravil::guess
