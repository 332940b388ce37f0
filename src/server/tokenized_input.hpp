// Data given already cut into tokens: horizontal text (a sentence a line, its tokens between
// blanks) and CoNLL-U (its sentences' tokens: a multiword token's surface form, not its words).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/given_tokens.hpp"

namespace moravil::server {

// A sentence of the data and the number it is written under: for horizontal text its line,
// for CoNLL-U its place among the sentences.
struct given_sentence {
    std::uint64_t number = 0;
    std::vector<given_token> tokens;
};

// Data that is not the CoNLL-U it claims to be: "line N: what is wrong".
struct input_error {
    std::string what;
};

// The sentences of horizontal text; an empty line is no sentence.
std::vector<given_sentence> horizontal_sentences(std::string_view data);

// The sentences of a CoNLL-U document: comments are skipped, a blank line ends a sentence, a
// multiword token line gives its token and its words are skipped, empty nodes are skipped;
// MISC SpaceAfter=No says that no blank follows. Throws input_error for a word line without
// its ten fields or with an ID that is not a number, a range or an empty node.
std::vector<given_sentence> conllu_sentences(std::string_view data);

// The tokens of every sentence of our CoNLL-U output, a sentence a line, between blanks.
std::string horizontal_of(std::string_view conllu);

// The text of every sentence of our CoNLL-U output (its "# text" comment), a sentence a line.
std::string plaintext_of(std::string_view conllu);

}  // namespace moravil::server
