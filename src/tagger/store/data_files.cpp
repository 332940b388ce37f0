/*
 * Resolves a data file's name to a path by trying places in order. The running program's location
 * yields an installed directory, the environment may put another before it, and the search returns
 * the first hit or throws with the places it tried. The outcome depends on the current directory
 * and environment at the time of each call.
 */
#include "tagger/store/data_files.hpp"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "tagger/store/stop.hpp"

namespace moravil {

namespace {

// The installed data directory relative to the directory of the installed program, set by the
// build from the installation layout.
#ifndef MORAVIL_DATA_FROM_PROGRAM
#define MORAVIL_DATA_FROM_PROGRAM "../share/moravil"
#endif

// Where the build puts the program, and the source tree's data directory, set by the build.
#ifndef MORAVIL_PROGRAM_BUILD_DIR
#define MORAVIL_PROGRAM_BUILD_DIR ""
#endif
#ifndef MORAVIL_SOURCE_DATA
#define MORAVIL_SOURCE_DATA ""
#endif

// The error_code overload makes a failed check count as absent instead of throwing. A directory of
// that name counts as present.
bool is_file_there(const std::filesystem::path& p) {
    std::error_code failed;
    return std::filesystem::exists(p, failed);
}

// Relies on Linux's /proc; the empty result on failure is left out of the search list.
std::string program_data_directory() {
    std::error_code failed;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    return data_directory_for(
        {program.parent_path(), MORAVIL_DATA_FROM_PROGRAM, MORAVIL_PROGRAM_BUILD_DIR});
}

}  // namespace

std::string data_directory_for(const binary_place& binary) {
    // Normalising works on the text alone, without resolving links: /usr/bin with ../share/moravil
    // gives /usr/share/moravil.
    const auto installed = (binary.directory / binary.installed_relative).lexically_normal();
    const std::string_view source_data = MORAVIL_SOURCE_DATA;
    if (!is_file_there(installed) && !binary.build_directory.empty() && !source_data.empty() &&
        binary.directory.lexically_normal() ==
            std::filesystem::path(binary.build_directory).lexically_normal())
        return std::string(source_data);
    // Returned even when it does not exist, so a failed search can still name it.
    return installed.string();
}

std::vector<std::string> data_directories() { return data_directories(program_data_directory()); }

std::vector<std::string> data_directories(std::string installed) {
    std::vector<std::string> out;
    // An empty value is skipped because joining it to a file name would only repeat the current
    // directory.
    if (const char* named = std::getenv("MORAVIL_DATA"); named != nullptr && *named != '\0')
        out.emplace_back(named);
    if (!installed.empty()) out.push_back(std::move(installed));
    return out;
}

std::string find_data_file(std::string_view name) {
    return find_data_file(name, data_directories());
}

std::string find_data_file(std::string_view name, const std::vector<std::string>& directories) {
    const std::filesystem::path file(name);
    // A name with a directory part comes back unchecked, so a missing file there surfaces only
    // when the caller opens it.
    if (file.has_parent_path() || is_file_there(file)) return std::string(name);
    std::string places = "not in the current directory";
    for (const auto& d : directories) {
        const auto there = std::filesystem::path(d) / file;
        if (is_file_there(there)) return there.string();
        // Comparing addresses finds the last element even if two directories have equal text; with
        // A and B the message reads "not in the current directory, in A nor in B".
        places += (&d == &directories.back() ? " nor in " : ", in ") + d;
    }
    throw stop{file_error_code(ENOENT),
               places + "; MORAVIL_DATA may name the directory that holds it", std::string(name)};
}

std::string find_data_file_or_name(std::string_view name) {
    try {
        // Only stop is absorbed; other exceptions still reach the caller.
        return find_data_file(name);
    } catch (const stop&) {
        return std::string(name);
    }
}

}  // namespace moravil
