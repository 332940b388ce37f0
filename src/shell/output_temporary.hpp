// The new file that an output is written into beside its target before it takes the target's
// place: its name, and the clean-up of those that writers killed before they finished (a
// SIGKILL leaves no chance to remove them) left behind.
//
// A temporary file is named "." + the target's file name + ".moravil-" + a digest of that
// name + "-" + the writer's process id + "-" + six letters: the name and its digest tell whose
// target it is, the process id whether its writer still runs. A target's name too long to fit
// in a file name so is cut; the digest of the whole name keeps two cut names apart.
#pragma once

#include <filesystem>
#include <string>

namespace moravil::shell {

// The mkstemp pattern of a new temporary file of this process for the target, in the target's
// directory: its last six letters are "XXXXXX", and its file name fits in a file name
// (255 bytes) whatever the length of the target's.
std::string temporary_pattern(const std::filesystem::path& target);

// Removes the temporary files of the target whose writer no longer runs. Another target's
// temporary files, and those of a writer that still runs (this process included), are left;
// a directory that cannot be read is left as it is.
void remove_abandoned_temporaries(const std::filesystem::path& target);

}  // namespace moravil::shell
