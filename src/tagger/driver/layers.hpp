// The analysis layers a run of the tagger asks, and which of them gave an analysis. The rules
// are always asked first and the user tags after them; the layers beyond the rules are asked
// only when a run turns them on, and only for a word the earlier ones leave a problem word.
#pragma once

#include <string_view>

#include "tagger/store/values.hpp"

namespace moravil {

// The layers beyond the rules that a run turns on.
struct tagging_layers {
    bool extended = false;  // the extended analysis of modern Tamil forms
    bool guess = false;     // the guess of unknown stems, asked after the extended analysis
};

// The layers a run asks when its options ask for the extended layer and for the guess. The
// guesser is asked after the extended layer, so asking for the guess turns on both.
constexpr tagging_layers layers_asked(bool extended, bool guess) {
    return {.extended = extended || guess, .guess = guess};
}

// The layer that gave a word its analysis. A problem word's marker counts as the rules' own;
// context marks a reading the trained disambiguator chose instead of the layers' first one.
enum class analysis_source { rules, user, extended, guess, context };

// The name of the layer as the tsv and CoNLL-U outputs write it: "rules", "user", "extended",
// "guess", "context".
constexpr std::string_view source_name(analysis_source source) {
    switch (source) {
        case analysis_source::user:
            return "user";
        case analysis_source::extended:
            return "extended";
        case analysis_source::guess:
            return "guess";
        case analysis_source::context:
            return "context";
        default:
            return "rules";
    }
}

// An analysis and the layer that gave it.
struct sourced_analysis {
    word_analysis analysis;
    analysis_source source = analysis_source::rules;
    friend bool operator==(const sourced_analysis&, const sourced_analysis&) = default;
};

}  // namespace moravil
