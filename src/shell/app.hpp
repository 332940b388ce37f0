// The interactive program: start-up, the three permanent windows and the main command loop.
#pragma once

#include <string>
#include <string_view>

#include "shell/console.hpp"
#include "shell/screen.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"

namespace moravil::shell {

// What the command line asks of the interactive program.
struct program_options {
    tagging_layers layers{};                                  // the layers beyond the rules
    std::string lexicon = std::string(default_lexicon_file);  // found as load_knowledge finds it
};

// Fills the store with its start-up records and the lexicon (mywords.dat of the current
// directory or of the data directories unless another is named), writing the waiting message
// on the bare screen first, makes windows 1 to 3 (window 1 naming in its frame the layers
// beyond the rules that are on) and shows the help window. Throws stop with the record
// reader's error before any window exists.
void start_up(record_store& store, screen& scr, console& keys,
              std::string_view lexicon = default_lexicon_file, const tagging_layers& layers = {});

// Runs passes of the command loop until "q" has removed the windows and cleared the screen.
// Throws stop for the error stops of the commands.
void command_loop(record_store& store, screen& scr, console& keys,
                  const program_options& options = {});

// Start-up and the command loop on the console, with the options' lexicon and layers; returns
// after "q".
void run_program(console& keys, const program_options& options = {});

// The program on the terminal: returns the exit status (0 after "q"; 1 after an error stop,
// reported on standard error once the terminal is restored, or for a terminal that cannot
// serve).
int run_on_terminal(const program_options& options = {});

}  // namespace moravil::shell
