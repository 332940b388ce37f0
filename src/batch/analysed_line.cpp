/*
 * Turns one line into a vector of words: the driver calls a visitor for each token it tags, and
 * the visitor joins the analysis to what a universal_line reader makes of the same token.
 * Transliterated input is tagged directly, while Unicode input is converted first, and a failed
 * conversion returns its fault before any word is tagged.
 */
#include "batch/analysed_line.hpp"

#include "batch/inputs.hpp"
#include "batch/line_words.hpp"
#include "batch/unicode_input.hpp"

namespace moravil::batch {

std::variant<std::vector<analysed_word>, line_fault> analyse_line(const lexicon& lex,
                                                                  std::string_view line,
                                                                  const tagging_layers& layers,
                                                                  bool unicode, word_cache& cache) {
    line = without_trailing_blanks(line);
    universal_line reader(lex, line, unicode);
    std::vector<analysed_word> words;
    const placed_word_visitor add = [&](std::string_view token, const sourced_analysis& result,
                                        source_span at) {
        auto written = reader.read(token, result, at);
        // Taking size() after front() is moved from is sound, since moving an element leaves the
        // vector's length alone.
        words.push_back({std::string(token), std::move(written.form), result,
                         std::move(written.words.front()), written.words.size()});
    };
    if (!unicode) {
        tag_translit_line(lex, line, &cache, layers, add);
        return words;
    }
    unicode_input input;
    const auto converted = input.convert(1, line, true);
    if (!converted) return line_fault{input.take_faults().front().message};
    tag_unicode_line(lex, *converted, &cache, layers, add);
    return words;
}

}  // namespace moravil::batch
