// Training the disambiguator on a treebank: its sentences are tagged by the layers (the
// extended layer and the guesser on, as --context runs them), the words lined up with the
// treebank's tokens, and an averaged structured perceptron learns, sentence by sentence in a
// fixed order, to take the path of the lattice that the treebank's words follow.
#pragma once

#include <cstdint>
#include <vector>

#include "context/context_model.hpp"
#include "context/reading_lattice.hpp"
#include "context/treebank.hpp"
#include "output/reading_chooser.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::context {

// A treebank sentence as the tagger reads it: its text, its words as the layers tag them, and
// for each word the treebank token whose characters it covers exactly (nullptr where the two
// cut the text differently).
struct tagged_treebank_sentence {
    std::string line;
    std::vector<output::placed_word> words;
    std::vector<const gold_token*> gold;
    std::uint64_t gold_words = 0;  // the syntactic words of the treebank's sentence
};

// The sentences tagged and lined up (they point into the treebank, which must outlive them).
// A sentence whose text is not valid UTF-8 gives no words.
std::vector<tagged_treebank_sentence> tag_treebank(const lexicon& lex,
                                                   const std::vector<gold_sentence>& treebank);

// The labels a reading may take beside its own, learnt from the sentences: for each reading key,
// the labels of the treebank's words that no reading of theirs gave, when the word's first
// reading had that key, seen at least twice, the most frequent first (at most four).
alternative_table learn_alternatives(const lexicon& lex,
                                     const std::vector<const tagged_treebank_sentence*>& sentences);

// The node of a lattice word that comes closest to the treebank's words for it (its first
// word's part of speech, then its features, its number of words, its lemma; the first node of
// the closest), by the written lemmas in Tamil script.
std::uint32_t closest_node(const lexicon& lex, const lattice_word& word, const gold_token& gold);

struct training_settings {
    unsigned epochs = 12;
    std::uint64_t seed = 20270104;
};

// The model trained on the sentences, with the alternatives learnt from them: the same
// sentences in the same order always give the same model.
context_model train_model(const lexicon& lex,
                          const std::vector<const tagged_treebank_sentence*>& sentences,
                          const training_settings& settings = {});

}  // namespace moravil::context
