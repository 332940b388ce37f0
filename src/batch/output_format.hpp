// The output formats of batch tagging: the record text form (one mytag line per input line),
// a tab-separated table with one row per word, and a CoNLL-U document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/line_words.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::batch {

enum class output_format { records, tsv, conllu };

// The format named on the command line ("records", "tsv", "conllu"); nothing for another name.
std::optional<output_format> format_named(std::string_view name);

// Text written once before the first sentence (the tsv header row), possibly empty.
std::string format_header(output_format format);

// One input line as the outputs see it: the line as read (terminator and trailing blanks
// removed), its tagged words with where each stands in it, and whether it was read as Unicode
// Tamil (--unicode) rather than the transliteration.
struct tagged_line {
    std::string_view text;
    line_words words;
    bool unicode = false;
};

// Appends one tagged input line. number is the 1-based line number over all inputs; a line
// that could not be tagged has no words.
void format_sentence(std::string& out, output_format format, const lexicon& lex,
                     std::uint64_t number, const tagged_line& line);

// The universal part of speech and the morphological features of the first syntactic word of
// a token and its analysis (see universal_words); "_" for no features.
struct upos_feats {
    std::string upos;
    std::string feats;
};
upos_feats universal_tags(const lexicon& lex, std::string_view token,
                          const word_analysis& analysis);

}  // namespace moravil::batch
