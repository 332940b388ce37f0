// One tagged line as the Python module keeps it for its Words: each token with its analysis
// and the bytes of the line it was cut from. The line is tagged on a tagging thread; the
// Words read it later, under the GIL: the token's form and analysis at once, its universal
// part of speech, features and lemma (the CoNLL-U mapping, which depends on the tokens around
// it) made for the whole line the first time a Word of it asks.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "output/input_line.hpp"
#include "output/reading_chooser.hpp"
#include "output/universal_line.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/script/input_script.hpp"
#include "tagger/store/records.hpp"

namespace moravil::python {

// The longest sentence tag() and tag_many() take, in bytes: its Words take some forty times its
// size. Longer text is tagged with tag_chunk, whose output is text.
constexpr std::size_t longest_sentence = 1 << 20;

// What is said of a sentence longer than that.
std::string sentence_too_long(std::size_t size);

// The tokens are kept in a few blocks for the whole line (their texts and analyses in one
// string), not in strings and vectors of their own: a line is made on one thread and freed on
// another, and thousands of small blocks a line kept the allocator busy.
class tagged_line {
  public:
    // Set once a Word of any line sharing it has asked for its mapping: the lines made after
    // are mapped at once, on the thread that tags them (the Words of a stream are read alike).
    using mapping_asked = std::shared_ptr<std::atomic<bool>>;

    // Tags one line (terminator removed; its trailing blanks are dropped) as --tag does, the
    // choice of writing deciding whether it is Unicode Tamil; such a line that is not valid
    // UTF-8 gives its fault instead. interrupted, when set, is called every few thousand tokens and
    // may throw to stop the tagging. With a chooser (--context) each token keeps the reading it
    // chooses, and its words the labels chosen with it.
    static std::variant<std::shared_ptr<const tagged_line>, output::line_fault> tag(
        std::shared_ptr<const record_store> knowledge, std::string_view line,
        const tagging_layers& layers, input_script script, word_cache& cache,
        const std::function<void()>& interrupted = {}, mapping_asked asked = {},
        const output::reading_chooser* chooser = nullptr);

    // A line of one word given by its fields (a Word read back from its pickled state).
    tagged_line(std::string_view token, const sourced_analysis& result,
                output::written_word mapped);

    std::size_t size() const { return tokens_.size(); }
    // The token as the driver gave it, in the transliteration.
    std::string_view text(std::size_t i) const { return piece(tokens_[i].text); }
    // The parts of its analysis: the main tag, the stem, the further tags.
    std::size_t parts(std::size_t i) const { return tokens_[i].parts_count; }
    std::string_view part(std::size_t i, std::size_t k) const {
        return piece(parts_[tokens_[i].parts_begin + k]);
    }
    analysis_source source(std::size_t i) const { return tokens_[i].source; }
    sourced_analysis analysis(std::size_t i) const;

    // The token as the output writes it: the input's own characters under unicode.
    std::string form(std::size_t i) const;
    // The token's first syntactic word as the CoNLL-U output writes it (the host of a split
    // token). Not thread-safe: called with the GIL held.
    const output::written_word& mapped(std::size_t i) const;

  private:
    struct span {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
    };
    struct token {
        span text;
        std::uint32_t parts_begin = 0;
        std::uint32_t parts_count = 0;
        analysis_source source = analysis_source::rules;
        source_span at;
    };

    tagged_line(std::shared_ptr<const record_store> knowledge, std::string line, bool unicode);
    void add(std::string_view text, const sourced_analysis& result, source_span at);
    // Adds the words held, with the readings the chooser gives them.
    void add_chosen(const output::reading_chooser& chooser, std::vector<output::placed_word>& held);
    span kept(std::string_view text);
    void map() const;
    std::string_view piece(span s) const { return std::string_view(text_).substr(s.begin, s.size); }

    std::shared_ptr<const record_store> knowledge_;  // none for a line read back from its state
    std::string line_;
    bool unicode_ = false;
    std::string text_;  // the texts of the tokens and of their analyses' parts
    std::vector<span> parts_;
    std::vector<token> tokens_;
    // The labels chosen for each token's words in context; empty when not chosen.
    std::vector<std::optional<output::universal_labels>> labels_;
    mutable std::vector<output::written_word> mapped_;  // empty until asked
    mapping_asked asked_;
};

}  // namespace moravil::python
