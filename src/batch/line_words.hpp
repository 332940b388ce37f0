// The words of one input line and where each stands in the line as it was read, so that the
// outputs can give a word's own characters and whether a blank follows it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tagger/driver/driver.hpp"
#include "tagger/script/script.hpp"

namespace moravil::batch {

// The tagged words of a line with the bytes of the line each was cut from.
struct line_words {
    std::vector<tagged_word> words;
    std::vector<source_span> spans;  // one per word, in the line as read
};

// Tags a line of the transliteration; the spans index the line itself. Nothing when the
// driver cannot tag the line (it ends in blanks).
std::optional<line_words> tag_translit_line(const lexicon& lex, std::string_view line,
                                            word_cache* cache, const tagging_layers& layers);

// Tags a line read from Unicode Tamil, given as its transliteration with the source of each
// byte; the spans index the Unicode line. A character the transliteration kept as it was (not
// ASCII, not Tamil: quotation marks, dashes, currency signs, accented letters) is a word of
// its own, whole; the stretches between such characters are tagged as the driver tags text.
line_words tag_unicode_line(const lexicon& lex, const translit_text& line, word_cache* cache,
                            const tagging_layers& layers);

}  // namespace moravil::batch
