// plinden: lists the distinct words of documents, alone or with their counts.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "command_line.hpp"

namespace {

// Checks that everything written to the standard output reached it; a listing that was not
// written must not end with success.
int finish_output(int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "plinden: cannot write the listing: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : argc), argv + argc);
        return finish_output(plinden::run(args, {stdin, stdout, stderr}));
    } catch (const std::bad_alloc&) {
        std::fflush(stdout);
        plinden::report_no_memory(stderr);
        return 1;
    }
}
