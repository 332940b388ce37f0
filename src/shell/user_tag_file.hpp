// The "y" command: loads a user tag file, whose markit records give hand-made analyses for
// words that no rule knows (and whose words records extend the lexicon).
#pragma once

#include "shell/session.hpp"

namespace moravil::shell {

// Asks for the file name and appends every record of the file to the store in file order;
// "q" or Esc returns with nothing loaded. Throws stop with the record reader's error for a
// missing or bad file (the records before a bad line stay stored).
after_command load_user_tag_file(session& s);

}  // namespace moravil::shell
