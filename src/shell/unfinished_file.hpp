// The one file the interactive program is writing beside its target and has not yet put in
// place. A signal that ends the program (interrupt, terminate, hang-up, quit) removes it before
// the program ends as it otherwise would, so that no half-written file is left behind.
#pragma once

#include <string>

namespace moravil::shell {

// Marks the file as the unfinished one (replacing any earlier mark); from now on an ending
// signal removes it, then goes on to the handling that was in place before.
void remove_on_ending_signal(const std::string& path);

// Clears the mark: the file is in place or already removed.
void clear_ending_signal_mark();

}  // namespace moravil::shell
