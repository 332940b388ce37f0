// The command line of moravil:
//   moravil [--extended] [--guess] [--lexicon FILE]         the interactive program
//   moravil --tag [--lexicon FILE] [--user-tags FILE]... [--format F] [--jobs N]
//               [--extended] [--guess] [--max-line BYTES] [--unicode] [--translit] [FILE...]
//   moravil --script [--bytes] [--unicode] [--translit] [--lexicon FILE] [FILE...]
//   moravil --forms [--lexicon FILE] [ROOT...]
//   moravil --train [--model OUT] [--lexicon FILE] [CONLLU...]
// One table of options serves the parsing, what each mode takes and the usage text; the
// formats' names and help come from the format table.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/progress.hpp"
#include "output/run_options.hpp"

namespace moravil::cli {

// The mode a command line asks for; interactive: the options of the interactive program alone
// (or no arguments at all).
enum class program_mode { none, tag, script, forms, train, interactive };

// A command line as read.
struct command_line {
    program_mode mode = program_mode::none;
    output::run_options run;            // the knowledge, layers, format and input it asks for
    std::vector<std::string> operands;  // the input files, or with --forms the roots
    unsigned jobs = 0;                  // 0: the number of cores
    bool help = false;
    bool version = false;
    bool bytes = false;        // --script writes the font bytes
    progress_choice progress;  // what --tag says on standard error while and after it runs
    bool context = false;      // --context: readings chosen in context by the model
    std::string model;         // --model: the model to read (--tag) or write (--train)
};

// A command line no mode takes: why, and the mode whose usage goes with the report.
struct usage_error {
    std::string what;
    program_mode mode;
};

// The options of the arguments (the program's name left out). Throws usage_error for an unknown
// option, a missing or wrong value, no mode, or options the mode does not take.
command_line parse_command_line(std::span<const std::string_view> args);

// The usage: for --forms its own synopsis line; for the other modes, and with no mode, every
// mode's synopsis and the options.
std::string usage_text(program_mode mode);

}  // namespace moravil::cli
