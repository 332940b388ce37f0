// moravil: with no arguments the interactive tagger; with --tag and the other batch options,
// the batch modes for scripts.
#include <cstdio>
#include <string_view>
#include <vector>

#include "batch/batch.hpp"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (moravil::batch::wants_batch(args)) return moravil::batch::run(args);
    std::fputs("moravil: the interactive tagger is not built yet; use moravil --tag\n", stderr);
    return 2;
}
