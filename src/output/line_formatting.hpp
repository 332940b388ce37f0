// One input line of batch tagging turned into the text of its output format: the one place
// where the command line (--tag) and the Python module make a line's output, so that both
// give the same bytes for the same line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "output/output_format.hpp"
#include "output/reading_chooser.hpp"
#include "output/run_options.hpp"
#include "output/text_spill.hpp"
#include "output/unicode_input.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/script/input_script.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::output {

// What every line of a run is tagged with: the knowledge loaded, the run's options (its
// layers, format and which lines are Unicode Tamil) and the keeper of the faults of lines
// that are not valid UTF-8, which converts the Unicode lines (it may be left out only when no
// line is read as Unicode Tamil).
struct line_settings {
    const lexicon& lex;
    const run_options& run;
    unicode_input* unicode = nullptr;
    const reading_chooser* chooser = nullptr;  // --context: the readings are chosen in context
};

// The words of a line, how many of them are problem words (main tag nul; a punctuation mark
// is none) and how many are punctuation marks.
struct line_tally {
    std::size_t words = 0;
    std::size_t problems = 0;
    std::size_t punctuation = 0;
};

// True when the analysis marks a problem word (its main tag is nul).
bool is_problem_word(const word_analysis& analysis);

// Tags one input line (terminator removed; its trailing blanks are dropped here) with the
// given 1-based number and appends its output to out, word by word, using the thread's cache;
// when spill is set the output may be handed out between words. The line is written in
// canonical composition (NFC). A line read as Unicode Tamil that is not valid UTF-8, and for
// CoNLL-U any line that is not, is tagged as empty and its fault kept by settings.unicode.
line_tally format_line(std::string& out, const line_settings& settings, std::uint64_t number,
                       std::string_view line, word_cache& cache, const text_spill& spill);

}  // namespace moravil::output
