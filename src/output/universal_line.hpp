// The tokens of one line read as Universal Dependencies words, with what the CoNLL-U output
// writes of each: its form in the input's own characters, whether a blank follows it, the
// layer that analysed it, and its syntactic words.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "output/universal_words.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/driver/word_cache.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::output {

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
    // line is the line as read (terminator and trailing blanks removed); unicode says it was
    // read as Unicode Tamil. lex and line must outlive the reader.
    // cache, when given, is the thread's: a token's words, which depend only on the token, its
    // analysis and the context the mapping reads, are kept there for the next time they come.
    universal_line(const lexicon& lex, std::string_view line, bool unicode,
                   word_cache* cache = nullptr);
    // Reads the next token of the line, as the driver gave it, with its analysis and the bytes
    // of the line it was cut from. Gives back, in order, the tokens whose mapping is now known:
    // the one before it, and this one too when it is long (a long token is not held). labels,
    // when given, are the parts of speech and features its words take instead of the mapped
    // ones (chosen in context), as far as they go. The tokens given back are the reader's own
    // and stay valid until it reads again: their text is kept, to be written over next time.
    std::span<written_token> read(std::string_view token, const sourced_analysis& analysis,
                                  source_span at, const universal_labels* labels = nullptr);
    // The token still held once every token is read; null when none is. Valid as read's.
    written_token* finish();

  private:
    struct held_token {
        std::string token;
        std::string form;  // in Tamil script when the line was read as Unicode Tamil
        sourced_analysis result;
        source_span at;
        bool ends_clause = false;
        std::string previous_tag;   // the main tag of the token before it
        bool after_person = false;  // the token before it names a person
        std::optional<universal_labels> labels;
        // With a cache, the key of the token's words but for the stem of the token after it;
        // the analysis is then read back from the key only when the words are not known.
        std::string key;
        std::size_t key_held = 0;     // the bytes of key that describe the held token
        std::size_t analysis_at = 0;  // where in key the analysis starts
        bool analysis_in_key = false;
    };
    // Writes the held token over t, once the stem of the token after it is known.
    void write(held_token& h, std::string_view next_stem, written_token& t);
    std::vector<written_word> mapped(const held_token& h, std::string_view form,
                                     const word_context& context) const;
    void hold(std::string_view token, const sourced_analysis& result, source_span at,
              const universal_labels* labels);

    const lexicon& lex_;
    word_cache* cache_;
    std::string_view line_;
    bool unicode_;
    std::string previous_tag_;      // the main tag of the last token read
    bool previous_person_ = false;  // the last token written names a person
    // The token read last, not yet given back: its storage is kept from token to token.
    held_token held_;
    bool holding_ = false;
    // The tokens given back by the last read.
    std::array<written_token, 2> ready_;
};

}  // namespace moravil::output
