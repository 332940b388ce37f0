// moravil: with no arguments (or only the options it takes) the interactive tagger; with --tag
// and the other batch options, the batch modes for scripts.
#include <string_view>
#include <vector>

#include "batch/batch.hpp"
#include "shell/app.hpp"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const auto layers = moravil::batch::interactive_layers(args))
        return moravil::shell::run_on_terminal(*layers);
    return moravil::batch::run(args);
}
