// moravil --train: trains the context model on CoNLL-U treebank files, prints its 10-fold
// cross-validation beside the layers alone, and writes the model.
#pragma once

#include <string>
#include <vector>

namespace moravil::context {

// Reads the treebanks (in order) with the lexicon, prints the cross-validation on standard
// output and writes the model trained on every sentence to model_out (context.model when
// empty). The exit status: 0, or 1 after a report on standard error.
int run_train_mode(const std::string& lexicon, const std::vector<std::string>& treebanks,
                   const std::string& model_out);

}  // namespace moravil::context
