/*
 * Tags one line and pairs each token's analysis with its CoNLL-U form and first syntactic word.
 * The tagging driver calls back per token, which stores the analysis at once and passes the token
 * to a universal_line. The written words come back later, in token order, and complete the entries
 * already stored.
 */
#include "output/analysed_line.hpp"

#include "output/input_line.hpp"
#include "output/line_words.hpp"
#include "output/unicode_input.hpp"

namespace moravil::output {

std::variant<std::vector<analysed_word>, line_fault> analyse_line(const lexicon& lex,
                                                                  std::string_view line,
                                                                  const tagging_layers& layers,
                                                                  bool unicode, word_cache& cache) {
    line = without_trailing_blanks(line);
    universal_line reader(lex, line, unicode);
    std::vector<analysed_word> words;
    // The reader gives a token's universal words back once it has read the token after it.
    std::size_t written_words = 0;
    const auto fill = [&](written_token&& written) {
        auto& w = words[written_words++];
        w.form = std::move(written.form);
        w.syntactic_words = written.words.size();
        w.first = std::move(written.words.front());
    };
    const placed_word_visitor add = [&](std::string_view token, const sourced_analysis& result,
                                        source_span at) {
        // The entry is stored before the reader runs, so fill has a place for whatever read gives
        // back.
        words.push_back({std::string(token), {}, result, {}, 1});
        for (auto& written : reader.read(token, result, at)) fill(std::move(written));
    };
    if (!unicode) {
        tag_translit_line(lex, line, &cache, layers, add);
    } else {
        unicode_input input;
        const auto converted = input.convert(1, line, true);
        if (!converted) return line_fault{input.take_faults().front().message};
        tag_unicode_line(lex, *converted, &cache, layers, add);
    }
    // The last token has none after it to release it, so without this call its form and first word
    // would stay empty.
    if (auto last = reader.finish()) fill(std::move(*last));
    return words;
}

}  // namespace moravil::output
