// moravil: the command line is read once; with no arguments (or only the options it takes)
// it starts the interactive tagger, with --tag and the other batch options a batch mode.
#include <string_view>
#include <vector>

#include "cli/program.hpp"
#include "shell/app.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto line = moravil::cli::read_command_line(args);
    if (!line) return moravil::cli::wrong_usage_status;
    if (line->mode == moravil::cli::program_mode::interactive)
        return moravil::shell::run_on_terminal(
            {line->run.layers, line->run.knowledge.lexicon.value_or("")});
    return moravil::cli::run(*line);
}
