// What every command works with: the record store of the program, the screen model and the
// console that shows it and gives the keys.
#pragma once

#include <string>
#include <vector>

#include "shell/console.hpp"
#include "shell/screen.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"

namespace moravil::shell {

// The shared state of the interactive program, handed to every command.
struct session {
    record_store& store;
    screen& scr;
    console& keys;
    tagging_layers layers{};  // the analysis layers beyond the rules this run asks
    std::string lexicon = std::string(default_lexicon_file);  // the lexicon the run started from
    std::vector<std::string> tag_files;  // the user tag files "y" loaded, as they were read
};

// What the command loop does after a command.
enum class after_command { next_pass, quit };

}  // namespace moravil::shell
