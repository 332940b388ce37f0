// Where the Python module finds its data files when it is installed: the data directory
// installed beside it, found from the module's own place (the interpreter's place, which the
// programs use, says nothing about where the module was installed).
#pragma once

#include <string>
#include <vector>

namespace moravil::python {

// The directories looked in after the current directory: MORAVIL_DATA when it is set, then
// the installed data directory relative to the module's file (in the build tree, where none
// is installed, the source tree's data directory).
std::vector<std::string> module_data_directories();

}  // namespace moravil::python
