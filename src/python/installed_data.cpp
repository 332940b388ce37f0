#include "python/installed_data.hpp"

#include <dlfcn.h>

#include <filesystem>

#include "tagger/store/data_files.hpp"

namespace moravil::python {

namespace {

// The installed data directory relative to the directory of the installed module, set by the
// build from the installation layout.
#ifndef MORAVIL_DATA_FROM_MODULE
#define MORAVIL_DATA_FROM_MODULE "../../../../share/moravil"
#endif
// Where the build puts the module.
#ifndef MORAVIL_MODULE_BUILD_DIR
#define MORAVIL_MODULE_BUILD_DIR ""
#endif

// The directory of the shared object that holds this code; empty when it cannot be told.
std::filesystem::path module_directory() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&module_directory), &info) == 0 ||
        info.dli_fname == nullptr)
        return {};
    std::error_code failed;
    const auto file = std::filesystem::canonical(info.dli_fname, failed);
    return failed ? std::filesystem::path() : file.parent_path();
}

}  // namespace

std::vector<std::string> module_data_directories() {
    const auto here = module_directory();
    std::string installed;
    if (!here.empty())
        installed = data_directory_for({here, MORAVIL_DATA_FROM_MODULE, MORAVIL_MODULE_BUILD_DIR});
    return data_directories(std::move(installed));
}

}  // namespace moravil::python
