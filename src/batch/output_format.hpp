// The output formats of batch tagging: the record text form (one mytag line per input line),
// a tab-separated table with one row per word, and a CoNLL-U document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tagger/driver/driver.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::batch {

enum class output_format { records, tsv, conllu };

// The format named on the command line ("records", "tsv", "conllu"); nothing for another name.
std::optional<output_format> format_named(std::string_view name);

// Text written once before the first sentence (the tsv header row), possibly empty.
std::string format_header(output_format format);

// Writes one tagged input line a word at a time, so that a line too long to hold its words can
// be written as it is tagged: the text goes into out, from which the caller may take it away
// between words. What a word's output needs of the rest of the line (the sentence text of
// CoNLL-U, whether a blank follows the word) is read from the line itself.
class sentence_writer {
  public:
    // Begins the output of the line with the given 1-based number over all inputs. line is the
    // line as read (terminator and trailing blanks removed); unicode says it was read as
    // Unicode Tamil (--unicode) rather than the transliteration. out, lex and line must
    // outlive the writer.
    sentence_writer(std::string& out, output_format format, const lexicon& lex,
                    std::uint64_t number, std::string_view line, bool unicode);
    // Appends the next word of the line: the token as the driver gave it, its analysis with
    // the layer that gave it, and the bytes of the line it was cut from.
    void add(std::string_view token, const sourced_analysis& analysis, source_span at);
    // Appends the end of the line's output, once every word is added (a line that could not be
    // tagged has none).
    void finish();

  private:
    // A CoNLL-U token held back until the word after it is known (a quoting word after it
    // decides its mapping).
    struct held_token {
        std::string token;
        std::string form;
        bool space_after = true;
        bool mark_follows = false;
        sourced_analysis result;
        std::string previous_tag;
    };
    // Writes the held token, if any, knowing the stem of the word after it (empty for none).
    void write_held(std::string_view next_stem);

    std::string& out_;
    output_format format_;
    const lexicon& lex_;
    std::uint64_t number_;
    std::string_view line_;
    bool unicode_;
    std::uint64_t words_ = 0;
    std::uint64_t conllu_id_ = 0;  // the last syntactic word's number
    std::string previous_tag_;     // the main tag of the word before, for CoNLL-U
    std::optional<held_token> held_;
};

// The universal part of speech and the morphological features of the first syntactic word of
// a token and its analysis (see universal_words); "_" for no features.
struct upos_feats {
    std::string upos;
    std::string feats;
};
upos_feats universal_tags(const lexicon& lex, std::string_view token,
                          const word_analysis& analysis);

}  // namespace moravil::batch
