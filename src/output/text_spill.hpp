// Output handed on while a long line is still being written.
#pragma once

#include <functional>
#include <string>

namespace moravil::output {

// Takes away the output of a long line made so far (leaving out empty) while the line is
// still being tagged; empty for the lines of a chunk, whose output is held whole.
using text_spill = std::function<void(std::string& out)>;

}  // namespace moravil::output
