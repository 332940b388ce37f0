// The "f" command: tags every line of a text file, one sentence per line, into a file of
// mytag records, showing the number of sentences processed and the time taken.
#pragma once

#include <cstdint>

#include "shell/session.hpp"
#include "shell/stopwatch.hpp"

namespace moravil::shell {

// Asks for the input and output file names and tags the file. "q" at the first prompt or Esc
// at either returns with nothing done (no file left open); a missing input file is reported in
// window 3. A line that cannot be tagged ends the run there: the records of the lines before it
// are kept and the closing message names the line. Throws stop with the file error when a file
// cannot be opened, created or written, and 1031 when the sentence counter passes 32767.
after_command tag_file(session& s);

// Writes the running display into rows 4 and 5 of the active window (window 3): the number of
// sentences processed and the hours, minutes and seconds of the stopwatch; the rest of the time
// row is blanked and the cursor is left right after the time.
void show_progress(screen& scr, std::int16_t sentences, const stopwatch_reading& t);

}  // namespace moravil::shell
