// moravil: with no arguments the interactive tagger; with --tag and the other batch options,
// the batch modes for scripts.
#include <string_view>
#include <vector>

#include "batch/batch.hpp"
#include "shell/app.hpp"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (moravil::batch::wants_batch(args)) return moravil::batch::run(args);
    return moravil::shell::run_on_terminal();
}
