// moravil --train: trains the context model on CoNLL-U treebank files, prints its 10-fold
// cross-validation beside the layers alone, and writes the model.
#pragma once

#include "cli/command_line.hpp"

namespace moravil::cli {

// Reads the treebanks (the operands, in order) with the lexicon, prints the cross-validation on
// standard output and writes the model trained on every sentence to the --model file
// (context.model when none is named). The exit status: 0, or 1 after a report on standard
// error.
int run_train_mode(const command_line& options);

}  // namespace moravil::cli
