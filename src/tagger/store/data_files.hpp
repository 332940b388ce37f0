// Where the program finds its data files (the lexicon and the tables and texts the commands
// show): the current directory first, as it always has, then the directory that MORAVIL_DATA
// names, then the data directory installed beside the program; a program run from the build
// tree, which has no installed data beside it, reads the source tree's data directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace moravil {

// The directories looked in after the current directory, in order: MORAVIL_DATA when it is
// set and not empty, then the data directory for the running program's place (none when that
// place cannot be read).
std::vector<std::string> data_directories();

// Where a binary (a program or a loaded module) in the given directory finds its data files.
struct binary_place {
    std::filesystem::path directory;      // the binary's own directory
    std::string_view installed_relative;  // the installed data directory, relative to it
    std::string_view build_directory;     // where the build puts it (before it is installed)
};

// The data directory of a binary: the installed one; or, when that does not exist and the
// binary runs from where the build put it, the source tree's data directory.
std::string data_directory_for(const binary_place& binary);

// The directories looked in after the current directory by a binary other than the running
// program (a library loaded into another program) whose installed data directory is given:
// MORAVIL_DATA when it is set and not empty, then that directory when it is not empty.
std::vector<std::string> data_directories(std::string installed);

// The path to read the data file from: the name itself when it has a directory part or exists
// in the current directory, else the first data directory that holds it. Throws stop (error
// 7002, the file named) listing every place looked in when none holds it.
std::string find_data_file(std::string_view name);

// find_data_file, looking in the given directories after the current directory.
std::string find_data_file(std::string_view name, const std::vector<std::string>& directories);

// The path find_data_file gives, or the name itself when no place holds the file.
std::string find_data_file_or_name(std::string_view name);

}  // namespace moravil
