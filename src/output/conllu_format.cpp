// The CoNLL-U format: a sentence per input line in the conventions of the UD Tamil treebank,
// with a multiword token line where a clitic or postposition is a word of its own.
#include <charconv>

#include "output/line_writer.hpp"
#include "output/universal_line.hpp"
#include "output/written_text.hpp"

namespace moravil::output::detail {

namespace {

// A CoNLL-U field: never empty, no tabs or line breaks.
void append_conllu_field(std::string& out, std::string_view text) {
    if (text.empty()) {
        out.push_back('_');
        return;
    }
    append_field(out, text);
}

void conllu_comments(std::string& out, std::uint64_t number, std::string_view line) {
    out.append("# sent_id = ").append(std::to_string(number)).push_back('\n');
    out.append("# text = ");
    // A long line's text is made room for at once: growing out by doubling past it would hold
    // up to twice the line.
    if (line.size() > long_word && out.capacity() - out.size() < line.size() + 1)
        out.reserve(out.size() + line.size() + 1);
    append_field(out, line);
    out.push_back('\n');
}

// Appends the MISC field of a word or a multiword token.
void append_misc(std::string& out, bool space_after, analysis_source source, bool with_source) {
    const bool sourced = with_source && source != analysis_source::rules;
    if (sourced) out.append("Source=").append(source_name(source));
    if (!space_after) {
        if (sourced) out.push_back('|');
        out.append("SpaceAfter=No");
    }
    if (!sourced && space_after) out.push_back('_');
}

void append_number(std::string& out, std::uint64_t n) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
    out.append(digits, end);
}

void append_word_line(std::string& out, std::uint64_t id, const universal_word& w,
                      std::string_view form, std::string_view lemma, bool space_after,
                      analysis_source source, bool with_source) {
    append_number(out, id);
    out.push_back('\t');
    append_conllu_field(out, form);
    out.push_back('\t');
    append_conllu_field(out, lemma);
    out.push_back('\t');
    out.append(w.upos).push_back('\t');
    append_conllu_field(out, w.xpos);
    out.push_back('\t');
    out.append(w.feats).append("\t_\t_\t_\t");
    append_misc(out, space_after, source, with_source);
    out.push_back('\n');
}

// Appends the lines of one token: one word line, or a multiword token line and its words.
void append_token(std::string& out, std::uint64_t& id, const written_token& t) {
    if (t.words.size() == 1) {
        const auto& w = t.words.front();
        append_word_line(out, ++id, w.word, w.form, w.lemma, t.space_after, t.source, true);
        return;
    }
    append_number(out, id + 1);
    out.push_back('-');
    append_number(out, id + t.words.size());
    out.push_back('\t');
    append_conllu_field(out, t.form);
    out.append("\t_\t_\t_\t_\t_\t_\t_\t");
    append_misc(out, t.space_after, t.source, false);
    out.push_back('\n');
    for (std::size_t i = 0; i < t.words.size(); ++i) {
        const auto& w = t.words[i];
        append_word_line(out, ++id, w.word, w.form, w.lemma, true, t.source, i == 0);
    }
}

class conllu_writer final : public line_writer {
  public:
    explicit conllu_writer(const line_start& start)
        : start_(start), universal_(start.lex, start.line, start.unicode, start.cache) {}
    void add(std::uint64_t number, std::string_view token, const sourced_analysis& result,
             source_span at, const universal_labels* labels) override {
        // The comments come with the first word: a sentence of CoNLL-U holds at least one.
        if (number == 1) conllu_comments(start_.out, start_.number, start_.line);
        for (const auto& t : universal_.read(token, result, at, labels))
            append_token(start_.out, id_, t);
    }
    void finish(std::uint64_t words) override {
        if (const auto last = universal_.finish()) append_token(start_.out, id_, *last);
        if (words > 0) start_.out.push_back('\n');
    }

  private:
    line_start start_;
    universal_line universal_;  // the line's tokens as CoNLL-U words
    std::uint64_t id_ = 0;      // the last syntactic word's number
};

}  // namespace

line_writer& make_conllu_writer(const line_start& start, writer_slot& slot) {
    return slot.emplace<conllu_writer>(start);
}

}  // namespace moravil::output::detail
