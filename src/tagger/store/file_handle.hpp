// A C stream that closes itself: the one way the programs hold an open file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace moravil {

// Closes the stream it is handed.
struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// A file opened with std::fopen, closed when the handle goes away or is reset.
using file_handle = std::unique_ptr<std::FILE, file_closer>;

// Opens the file in the std::fopen mode; an empty handle, with errno telling why, when it
// cannot.
inline file_handle open_file(const std::string& name, const char* mode) {
    return file_handle(std::fopen(name.c_str(), mode));
}

}  // namespace moravil
