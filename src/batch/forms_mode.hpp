// The lexicon review mode:
//   moravil --forms [--lexicon FILE] [ROOT...]
// One line per verb (--help: the usage line): root, category, class, past stem, future stem,
// infinitive and verbal participle, separated by tabs, "-" for a form the class cannot build. With
// ROOTs, the first verb record of each root (a root with no verb record gets "-" in every field);
// without, every verb record of the lexicon in stored order.
#pragma once

#include <span>
#include <string_view>

namespace moravil::batch {

// True when the arguments name the --forms mode (the value of --lexicon is not an option).
bool wants_forms(std::span<const std::string_view> args);

// Runs the --forms mode and returns the exit status: 0 done, 1 the lexicon could not be read or
// the output not written (reported on standard error), 2 a wrong option (usage on standard
// error).
int run_forms_mode(std::span<const std::string_view> args);

}  // namespace moravil::batch
