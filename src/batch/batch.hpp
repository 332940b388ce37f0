// The batch modes of moravil, for tagging corpora from scripts:
//   moravil --tag [--lexicon FILE] [--user-tags FILE]... [FILE...]
// Every input line (terminator and trailing blanks removed) is tagged and written as one
// mytag(...) line on standard output, in input order.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace moravil::batch {

// True when the arguments ask for a batch mode rather than the interactive program.
bool wants_batch(std::span<const std::string_view> args);

// Runs the batch mode the arguments name and returns the exit status: 0 done, 1 an input or
// record file failed (reported on standard error), 2 a wrong option (usage on standard error).
int run(std::span<const std::string_view> args);

}  // namespace moravil::batch
