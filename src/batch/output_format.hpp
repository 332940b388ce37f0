// The output formats of batch tagging: the record text form (one mytag line per input line),
// a tab-separated table with one row per word, and a CoNLL-U document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/driver/driver.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::batch {

enum class output_format { records, tsv, conllu };

// The format named on the command line ("records", "tsv", "conllu"); nothing for another name.
std::optional<output_format> format_named(std::string_view name);

// Text written once before the first sentence (the tsv header row), possibly empty.
std::string format_header(output_format format);

// Appends one tagged input line. number is the 1-based line number over all inputs; line is
// the text that was tagged; words are its tagged words (an untaggable line has none).
void format_sentence(std::string& out, output_format format, const lexicon& lex,
                     std::uint64_t number, std::string_view line,
                     const std::vector<tagged_word>& words);

// Writes one tagged input line a word at a time, as format_sentence does for all its words at
// once, so that a line too long to hold its words can be written as it is tagged: the text
// goes into out, from which the caller may take it away between words.
class sentence_writer {
  public:
    // Begins the line's output; out, lex and line must outlive the writer.
    sentence_writer(std::string& out, output_format format, const lexicon& lex,
                    std::uint64_t number, std::string_view line);
    // Appends the next word of the line.
    void add(std::string_view token, const word_analysis& analysis);
    // Appends the end of the line's output, once every word is added.
    void finish();

  private:
    std::string& out_;
    output_format format_;
    const lexicon& lex_;
    std::uint64_t number_;
    std::string_view line_;
    std::uint64_t words_ = 0;
};

// The universal part of speech and the morphological features of an analysis, by its main tag
// and further tags; "_" for no features.
struct upos_feats {
    std::string upos;
    std::string feats;
};
upos_feats universal_tags(std::string_view token, const word_analysis& analysis);

}  // namespace moravil::batch
