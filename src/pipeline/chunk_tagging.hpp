// Tagging a piece of a file held in memory, for running moravil on the parts of a file (the
// Python module, and through it a cluster): the piece is split into lines and every line is
// tagged and written exactly as --tag does for that line of the whole file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/reading_chooser.hpp"
#include "output/run_options.hpp"
#include "output/unicode_input.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/driver/word_cache.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/line_reader.hpp"

namespace moravil::pipeline {

// How the lines of a piece are tagged: the run's options that shape a line's output (its
// layers, format, Unicode input and longest line; the knowledge is the caller's, loaded once),
// and where the piece stands in its file.
struct chunk_options {
    output::run_options run;
    std::uint64_t first_line = 1;  // the 1-based number of the piece's first line in its file
    // --context: the readings are chosen in context (the chooser outlives the call).
    const output::reading_chooser* chooser = nullptr;
};

// The output of a piece: the bytes --tag writes for its lines (without the tsv header), and
// what they held.
struct chunk_output {
    std::string text;
    std::uint64_t lines = 0;
    std::uint64_t words = 0;
    std::uint64_t problems = 0;     // words with the main tag nul, punctuation marks not counted
    std::uint64_t punctuation = 0;  // tokens that are punctuation marks
    std::vector<output::unicode_input::fault>
        faults;  // lines read as Unicode Tamil, or for CoNLL-U any line, not valid UTF-8
};

// Tags a piece of a file made of whole lines, split by the rule every input is read with (LF
// ends a line, a CR before it belongs to the terminator, the last line may lack its LF), on
// the calling thread with the given cache (which must serve options.layers). Throws
// std::length_error naming the line when a line is longer than options.longest_line.
chunk_output tag_chunk(const lexicon& lex, std::string_view data, const chunk_options& options,
                       word_cache& cache);

}  // namespace moravil::pipeline
