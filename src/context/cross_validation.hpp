// Honest figures for the disambiguator: k-fold cross-validation on a treebank. Sentence n
// (counting from 0 in file order) is held out in fold n mod k; each fold's model is trained on
// the other folds alone, and the held-out sentences are scored twice, as the layers' first
// readings give them (--guess) and as the model chooses (--context), with F1 of the syntactic
// words, their parts of speech, features and lemmas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "context/training.hpp"

namespace moravil::context {

// Counts for F1: the treebank's words, the tagger's, and the words aligned by their place in
// the text (the same token, the same number of words, or the first word of each) that agree.
struct word_counts {
    std::uint64_t gold = 0;
    std::uint64_t system = 0;
    std::uint64_t words = 0;
    std::uint64_t upos = 0;
    std::uint64_t ufeats = 0;
    std::uint64_t lemmas = 0;
    word_counts& operator+=(const word_counts& o);
};

// F1 in percent of aligned agreeing words (2 * agree / (gold + system)).
double f1(std::uint64_t agree, const word_counts& counts);

// The counts of one sentence written with the given node of each word of its lattice, with the
// words lined up and compared as the UD shared-task scorer does (multiword tokens by the forms
// of their words, UFeats by the features of the universal inventory).
word_counts score_sentence(const lexicon& lex, const tagged_treebank_sentence& sentence,
                           const std::vector<lattice_word>& lattice,
                           const std::vector<std::uint32_t>& nodes);

struct fold_scores {
    word_counts guess;    // the first readings, as a run without --context writes them
    word_counts context;  // the readings the fold's model chooses
};

// The scores of each fold.
std::vector<fold_scores> cross_validate(const lexicon& lex,
                                        const std::vector<tagged_treebank_sentence>& sentences,
                                        unsigned folds, const training_settings& settings);

// The report the training tool prints: a line per fold and the totals, Words, UPOS, UFeats and
// Lemmas F1 for --guess and --context side by side.
std::string cross_validation_report(const std::vector<fold_scores>& folds);

}  // namespace moravil::context
