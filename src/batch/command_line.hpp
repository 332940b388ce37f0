// The command line of the batch modes:
//   moravil --tag [--lexicon FILE] [--user-tags FILE]... [--format F] [--jobs N]
//               [--max-line BYTES] [FILE...]
//   moravil --script [--bytes] [--unicode] [--lexicon FILE] [FILE...]
//   moravil --forms [--lexicon FILE] [ROOT...]
//   moravil --train [--model OUT] [--lexicon FILE] [CONLLU...]
// One table of options serves the parsing, what each mode takes and the usage text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/output_format.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/line_reader.hpp"

namespace moravil::batch {

// The mode a command line asks for; interactive: the options of the interactive program alone.
enum class batch_mode { none, tag, script, forms, train, interactive };

// A command line as read.
struct batch_options {
    batch_mode mode = batch_mode::none;
    std::string lexicon = std::string(default_lexicon_file);
    std::vector<std::string> user_tags;
    std::vector<std::string> operands;  // the input files, or with --forms the roots
    output_format format = output_format::records;
    unsigned jobs = 0;                                // 0: the number of cores
    std::size_t longest_line = default_longest_line;  // the most bytes an input line may have
    bool help = false;
    bool version = false;
    bool unicode = false;
    bool bytes = false;
    bool extended = false;  // the extended analysis layer
    bool guess = false;     // the guess of unknown stems (implies the extended layer)
    bool context = false;   // readings chosen in context by the model (implies --guess)
    std::string model;      // the model file named (--model); empty: context.model

    // The analysis layers the options turn on.
    // --guess asks the extended layer too: the guesser comes after it.
    tagging_layers layers() const {
        return {.extended = extended || guess || context, .guess = guess || context};
    }
};

// A command line no mode takes: why, and the mode whose usage goes with the report.
struct usage_error {
    std::string what;
    batch_mode mode;
};

// The options of the arguments (the program's name left out). Throws usage_error for an unknown
// option, a missing or wrong value, no mode, or options the mode does not take.
batch_options parse_command_line(std::span<const std::string_view> args);

// The usage: for --forms its own synopsis line; for the other modes, and with no mode, every
// mode's synopsis and the options.
std::string usage_text(batch_mode mode);

}  // namespace moravil::batch
