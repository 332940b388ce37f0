// Every reading of a token: beside the first reading the layers give (the analysis a run
// without --context writes), the readings each other layer would give it on its own, each with
// its words in Universal Dependencies.
#pragma once

#include <string_view>
#include <vector>

#include "batch/universal_words.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::context {

// The version of the walk below: a model's features depend on which readings it gives, so a
// change to the walk makes earlier models stale.
inline constexpr int reading_walk_version = 1;

// One reading of a token: its analysis with the layer that gives it, and its syntactic words as
// the universal mapping gives them in the token's context.
struct token_reading {
    sourced_analysis result;
    std::vector<batch::universal_word> words;
};

// The readings of a token in a fixed order: first the one given (the first-match reading of the
// layers), then those of the rules, the user tags, the extended layer and the guesser, each
// that differs from every reading before it. A quoted literal, a lone character the
// transliteration kept whole and a token the extended layer keeps whole have only the reading
// given: no layer reads them otherwise.
std::vector<token_reading> token_readings(const lexicon& lex, std::string_view token,
                                          const sourced_analysis& first,
                                          const batch::word_context& context);

}  // namespace moravil::context
