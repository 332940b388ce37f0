/*
 * Turns a stop into report text in two layouts, and errno values into the program's own file
 * codes. stop_file_error builds and throws the stop: it takes the code from file_error_code, then
 * looks at the path to refine the missing-file case.
 */
#include "tagger/store/stop.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace moravil {

std::string stop_message(const stop& s) {
    std::string where;
    // A line number without a file name is left out of this report.
    if (!s.file.empty())
        where = " (" + s.file + (s.line > 0 ? ", line " + std::to_string(s.line) : "") + ")";
    return "error " + std::to_string(s.code) + ": " + s.what + where;
}

std::string stop_message_place_first(const stop& s) {
    std::string where = s.file;
    if (s.line > 0) where += ":" + std::to_string(s.line);
    return where + ": error " + std::to_string(s.code) + " (" + s.what + ")";
}

int file_error_code(int errno_value) {
    switch (errno_value) {
        case ENOENT:
            return error_code::file_error_base + 2;
        case ENOTDIR:
            return error_code::file_error_base + 3;
        case EACCES:
        case EPERM:
        case EISDIR:
            return error_code::file_error_base + 5;
        default:
            // An errno of 24, for example, gives 7024.
            return error_code::file_error_base + errno_value;
    }
}

void stop_file_error(const std::string& file, int errno_value) {
    int code = file_error_code(errno_value);
    // A missing directory on the path is told apart from a missing file.
    if (errno_value == ENOENT) {
        std::error_code ec;
        const auto parent = std::filesystem::path(file).parent_path();
        // With ec, is_directory returns false on an error instead of throwing; a bare file name
        // has no parent and keeps 7002.
        if (!parent.empty() && !std::filesystem::is_directory(parent, ec))
            code = error_code::file_error_base + 3;
    }
    throw stop{code, std::strerror(errno_value), file, 0};
}

}  // namespace moravil
