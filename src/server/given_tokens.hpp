// Tagging a sentence given as its tokens (input=horizontal, input=conllu): every token is
// analysed whole, as the driver analyses one token it has cut, and never split again. The
// outputs are written by the same writer as a line of raw text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "output/output_format.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/driver/word_cache.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::server {

// A token as given: its form (valid UTF-8, Unicode Tamil or the transliteration) and whether
// a blank follows it in the sentence's text.
struct given_token {
    std::string form;
    bool space_after = true;
};

// Appends the output of the sentence with the given number in the format to out. The
// sentence's text is its tokens, each followed by a blank unless it says otherwise; it is
// read as Unicode Tamil when it holds a character beyond ASCII. A sentence of no tokens gives
// what an empty line gives. The cache must serve the layers.
void write_given_sentence(std::string& out, const lexicon& lex, output::output_format format,
                          const tagging_layers& layers, std::uint64_t number,
                          std::span<const given_token> tokens, word_cache& cache);

}  // namespace moravil::server
