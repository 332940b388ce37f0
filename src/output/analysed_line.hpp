// The words of one input line with everything the outputs of batch tagging say of each: the
// analysis and its layer, and the word's part of speech, features and lemma as the CoNLL-U
// output gives them. The Python module hands these out as its Word objects.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "output/input_line.hpp"
#include "output/output_format.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::output {

struct analysed_word {
    std::string token;  // as the driver gave it, in the transliteration
    std::string form;   // as CoNLL-U writes it: the input's own characters under unicode
    sourced_analysis result;
    written_word first;  // the token's first syntactic word (the host of a split token)
    std::size_t syntactic_words = 1;
};

// Tags one line (terminator removed) as --tag does; under unicode the line is Unicode Tamil
// and a line that is not valid UTF-8 gives its fault ("byte B: invalid UTF-8 byte XX")
// instead of words.
std::variant<std::vector<analysed_word>, line_fault> analyse_line(const lexicon& lex,
                                                                  std::string_view line,
                                                                  const tagging_layers& layers,
                                                                  bool unicode, word_cache& cache);

}  // namespace moravil::output
