// What a run of the tagger is asked for, whichever front end asks: the command line, the
// chunk API under the Python module and moravil-dask, and the server all fill this one struct.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "output/output_format.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/script/input_script.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/line_reader.hpp"

namespace moravil::output {

struct run_options {
    // The lexicon (mywords.dat unless another is named) and the user tag files read after it.
    knowledge_files knowledge{std::string(default_lexicon_file), {}};
    tagging_layers layers;  // as layers_asked decides them from the options
    output_format format = default_format();
    input_script script = input_script::detect;       // which lines are Unicode Tamil
    std::size_t longest_line = default_longest_line;  // the most bytes an input line may have
};

// A number of bytes as --max-line and the server's limits write it: digits with an optional K,
// M or G (binary multiples); nothing for another text, zero, or more than 2^40.
std::optional<std::size_t> parse_byte_count(std::string_view text);

}  // namespace moravil::output
