// The lexicon review mode:
//   moravil --forms [--lexicon FILE] [ROOT...]
// One line per verb: root, category, class, past stem, future stem, infinitive and verbal
// participle, separated by tabs, "-" for a form the class cannot build. With ROOTs, the first
// verb record of each root (a root with no verb record gets "-" in every field); without, every
// verb record of the lexicon in stored order.
#pragma once

#include "cli/command_line.hpp"

namespace moravil::cli {

// Loads the lexicon and writes the lines of the roots named as operands (of every verb record
// without). Returns the exit status: 0 done, 1 the lexicon could not be read or the output not
// written (reported on standard error).
int run_forms_mode(const command_line& options);

}  // namespace moravil::cli
