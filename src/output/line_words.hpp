// The words of one input line and where each stands in the line as it was read, handed out one
// at a time, so that the outputs can give a word's own characters and whether a blank follows
// it without holding the line's words.
#pragma once

#include <functional>
#include <string_view>

#include "tagger/driver/driver.hpp"
#include "tagger/script/script.hpp"

namespace moravil::output {

// Receives one word of a line: the token as the driver gave it (in the transliteration), its
// analysis with the layer that gave it, and the bytes of the line as read that it was cut from.
using placed_word_visitor =
    std::function<void(std::string_view token, const sourced_analysis& analysis, source_span at)>;

// Tags a line of the transliteration word by word; the spans index the line itself. False,
// before any word is handed out, when the driver cannot tag the line (it ends in blanks).
bool tag_translit_line(const lexicon& lex, std::string_view line, word_cache* cache,
                       const tagging_layers& layers, const placed_word_visitor& visit);

// Tags a line read from Unicode Tamil, given as its transliteration with the source of each
// byte, word by word; the spans index the Unicode line (all are empty when the line comes
// without its sources). A character the transliteration kept
// as it was (not ASCII, not Tamil: quotation marks, dashes, currency signs, accented letters)
// is a word of its own, whole; the stretches between such characters are tagged as the driver
// tags text.
void tag_unicode_line(const lexicon& lex, const translit_text& line, word_cache* cache,
                      const tagging_layers& layers, const placed_word_visitor& visit);

}  // namespace moravil::output
