// moravil: with no arguments (or only the options it takes) the interactive tagger; with --tag
// and the other batch options, the batch modes for scripts.
#include <string_view>
#include <vector>

#include "batch/batch.hpp"
#include "shell/app.hpp"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const auto o = moravil::batch::interactive_command_line(args))
        return moravil::shell::run_on_terminal({o->layers(), o->lexicon});
    return moravil::batch::run(args);
}
