// One input line of batch tagging turned into the text of its output format: the one place
// where the command line (--tag) and the Python module make a line's output, so that both
// give the same bytes for the same line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "batch/output_format.hpp"
#include "batch/parallel_tagger.hpp"
#include "batch/reading_chooser.hpp"
#include "batch/unicode_input.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::batch {

// What every line of a run is tagged with. unicode is set when the lines are Unicode Tamil
// (--unicode); it converts them and keeps the faults of lines that are not valid UTF-8.
struct line_settings {
    const lexicon& lex;
    output_format format = output_format::records;
    tagging_layers layers;
    unicode_input* unicode = nullptr;
    const reading_chooser* chooser = nullptr;  // --context: the readings are chosen in context
};

// The words of a line and how many of them are problem words (main tag nul).
struct line_tally {
    std::size_t words = 0;
    std::size_t problems = 0;
};

// True when the analysis marks a problem word (its main tag is nul).
bool is_problem_word(const word_analysis& analysis);

// Tags one input line (terminator removed; its trailing blanks are dropped here) with the
// given 1-based number and appends its output to out, word by word, using the thread's cache;
// when spill is set the output may be handed out between words. A line that is not valid
// UTF-8 under unicode is tagged as empty and its fault kept by settings.unicode.
line_tally format_line(std::string& out, const line_settings& settings, std::uint64_t number,
                       std::string_view line, word_cache& cache, const text_spill& spill);

}  // namespace moravil::batch
