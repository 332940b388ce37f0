// The "n" command: writes every problem word (an analysis ["nul", word]) of a tagged file to a
// plain text file, one word per line, and tells how to reduce the list with plinden. With the
// guesser on, the guessed words (analyses ending in "guess") are written too, by their guessed
// stem, and the closing message says how many of the words were guessed.
#pragma once

#include "shell/session.hpp"

namespace moravil::shell {

// Asks for the tagged file, reads its records into the store, asks for the output file and
// writes the problem words of every mytag record in stored order, removing each record as it
// is done. "q" at the first prompt or Esc at either returns with nothing done (the mytag
// records of an abandoned run are removed again). Throws stop with the record reader's error
// for a missing or bad tagged file, with the file error when the output cannot be created or
// written, and 1031 when the counter passes 32767.
after_command extract_problem_words(session& s);

}  // namespace moravil::shell
