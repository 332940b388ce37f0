// The output formats of batch tagging: the record text form (one mytag line per input line),
// a tab-separated table with one row per word, and a CoNLL-U document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/universal_words.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::batch {

enum class output_format { records, tsv, conllu };

// The format named on the command line ("records", "tsv", "conllu"); nothing for another name.
std::optional<output_format> format_named(std::string_view name);

// Text written once before the first sentence (the tsv header row), possibly empty.
std::string format_header(output_format format);

// The universal part of speech and the features of a syntactic word; "_" for no features.
struct upos_feats {
    std::string upos;
    std::string feats;
    friend bool operator==(const upos_feats&, const upos_feats&) = default;
};

// The parts of speech and features of the syntactic words of a token, in order.
using universal_labels = std::vector<upos_feats>;

// One syntactic word of a token as the CoNLL-U output writes it: its form and lemma in Tamil
// script when the input was Unicode Tamil, else in the transliteration.
struct written_word {
    universal_word word;
    std::string form;
    std::string lemma;
};

// A token as the CoNLL-U output writes it: its form (the input's own characters), whether a
// blank follows it, the layer that analysed it, and its syntactic words: one, or the host
// and each clitic the treebank writes as a word of its own.
struct written_token {
    std::string form;
    bool space_after = true;
    analysis_source source = analysis_source::rules;
    std::vector<written_word> words;
};

// Reads the tokens of one line, in order, as Universal Dependencies words. A token's mapping
// depends on the tokens around it (the main tag of the one before it, whether a clause ends
// after it, the word after it: a quoting word ends the clause too), so a token is given back
// once the token after it is read, or at the end of the line.
class universal_line {
  public:
    // line and unicode as for sentence_writer; lex and line must outlive the reader.
    universal_line(const lexicon& lex, std::string_view line, bool unicode);
    // Reads the next token of the line, as the driver gave it, with its analysis and the bytes
    // of the line it was cut from. Gives back, in order, the tokens whose mapping is now known:
    // the one before it, and this one too when it is long (a long token is not held). labels,
    // when given, are the parts of speech and features its words take instead of the mapped
    // ones (chosen in context), as far as they go.
    std::vector<written_token> read(std::string_view token, const sourced_analysis& analysis,
                                    source_span at, const universal_labels* labels = nullptr);
    // The token still held once every token is read; nothing when none is.
    std::optional<written_token> finish();

  private:
    struct held_token {
        std::string token;
        sourced_analysis result;
        source_span at;
        std::string previous_tag;  // the main tag of the token before it
        std::optional<universal_labels> labels;
    };
    written_token written(const held_token& t, std::string_view next_stem) const;

    const lexicon& lex_;
    std::string_view line_;
    bool unicode_;
    std::string previous_tag_;  // the main tag of the last token read
    std::optional<held_token> held_;
};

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
    // the layer that gave it, and the bytes of the line it was cut from; labels as for
    // universal_line::read.
    void add(std::string_view token, const sourced_analysis& analysis, source_span at,
             const universal_labels* labels = nullptr);
    // Appends the end of the line's output, once every word is added (a line that could not be
    // tagged has none).
    void finish();

  private:
    std::string& out_;
    output_format format_;
    const lexicon& lex_;
    std::uint64_t number_;
    std::string_view line_;
    bool unicode_;
    std::uint64_t words_ = 0;
    std::uint64_t conllu_id_ = 0;  // the last syntactic word's number
    universal_line universal_;     // the line's tokens as CoNLL-U words
};

// The universal part of speech and the morphological features of the first syntactic word of
// a token and its analysis (see universal_words); "_" for no features.
upos_feats universal_tags(const lexicon& lex, std::string_view token,
                          const word_analysis& analysis);

}  // namespace moravil::batch
