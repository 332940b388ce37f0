/*
 * Tests the raw token, not the word, and copies the mark unchanged into the analysis after its
 * tag.
 */
#include "tagger/extended/punctuation.hpp"

#include <string>

#include "tagger/text/punctuation.hpp"

namespace moravil::extended {

std::optional<word_analysis> punctuation_mark(const lexicon&, const word_in_token& w) {
    if (!is_punctuation_mark(w.raw_token)) return std::nullopt;
    return word_analysis{"punc", std::string(w.raw_token)};
}

}  // namespace moravil::extended
