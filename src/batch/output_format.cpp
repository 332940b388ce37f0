#include "batch/output_format.hpp"

#include <algorithm>
#include <vector>

#include "batch/universal_words.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/text_form.hpp"
#include "tagger/text/tokenizer.hpp"

namespace moravil::batch {

std::optional<output_format> format_named(std::string_view name) {
    if (name == "records") return output_format::records;
    if (name == "tsv") return output_format::tsv;
    if (name == "conllu") return output_format::conllu;
    return std::nullopt;
}

std::string format_header(output_format format) {
    if (format == output_format::tsv)
        return "sentence\tword\ttoken\ttoken_script\ttag\tstem\ttags\tscript\tsource\n";
    return {};
}

upos_feats universal_tags(const lexicon& lex, std::string_view token,
                          const word_analysis& analysis) {
    const auto words = universal_words(lex, token, analysis);
    return {words.front().upos, words.front().feats};
}

namespace {

// A word this long (its token and tags, in bytes) is not held back nor left to the doubling
// growth of the output: each would hold it twice.
constexpr std::size_t long_word = 1 << 12;

std::string join_further(const word_analysis& a, char sep) {
    std::string out;
    for (std::size_t i = 2; i < a.size(); ++i) {
        if (i > 2) out.push_back(sep);
        out.append(a[i]);
    }
    return out;
}

// The stem in Unicode Tamil, or empty when it has no rendering.
std::string script_of(const lexicon& lex, std::string_view stem) {
    if (stem.empty()) return {};
    const auto bytes = render_script(lex, stem);
    return bytes ? font_to_unicode(*bytes) : std::string{};
}

// A text in Unicode Tamil with digits and marks as they are; empty when a letter of it has no
// rendering. Text that is not ASCII (kept from Unicode input) is its own script form.
std::string script_form(const lexicon& lex, std::string_view text) {
    if (std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; }))
        return std::string(text);
    const auto bytes = render_script(lex, text, marks_without_form::pass);
    return bytes ? font_to_unicode(*bytes) : std::string{};
}

// A tab-separated field: tabs and line breaks inside it become blanks.
void append_field(std::string& out, std::string_view text) {
    for (char c : text) out.push_back(c == '\t' || c == '\n' || c == '\r' ? ' ' : c);
}

// The token in Tamil script: as the input has it when that was Unicode Tamil, else rendered
// from the transliteration (digits and marks as they are); empty when it has no rendering.
std::string token_script(const lexicon& lex, std::string_view line, bool unicode,
                         std::string_view token, source_span at) {
    if (unicode) return std::string(line.substr(at.begin, at.end - at.begin));
    return script_form(lex, token);
}

void tsv_row(std::string& out, std::uint64_t number, std::uint64_t k, std::string_view token,
             std::string_view script, const lexicon& lex, const sourced_analysis& result) {
    const auto& a = result.analysis;
    out.append(std::to_string(number)).push_back('\t');
    out.append(std::to_string(k)).push_back('\t');
    append_field(out, token);
    out.push_back('\t');
    append_field(out, script);
    out.push_back('\t');
    append_field(out, a.empty() ? "" : a[0]);
    out.push_back('\t');
    append_field(out, a.size() > 1 ? a[1] : "");
    out.push_back('\t');
    append_field(out, join_further(a, '|'));
    out.push_back('\t');
    append_field(out, a.size() > 1 ? script_of(lex, a[1]) : "");
    out.push_back('\t');
    out.append(source_name(result.source)).push_back('\n');
}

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
    append_field(out, line);
    out.push_back('\n');
}

// The MISC field of a word or a multiword token.
std::string misc_of(bool space_after, analysis_source source, bool with_source) {
    std::string misc;
    if (with_source && source != analysis_source::rules)
        misc.append("Source=").append(source_name(source));
    if (!space_after) {
        if (!misc.empty()) misc.push_back('|');
        misc.append("SpaceAfter=No");
    }
    return misc.empty() ? "_" : misc;
}

void append_word_line(std::string& out, std::uint64_t id, const universal_word& w,
                      std::string_view form, std::string_view lemma, std::string_view misc) {
    out.append(std::to_string(id)).push_back('\t');
    append_conllu_field(out, form);
    out.push_back('\t');
    append_conllu_field(out, lemma);
    out.push_back('\t');
    out.append(w.upos).push_back('\t');
    append_conllu_field(out, w.xpos);
    out.push_back('\t');
    out.append(w.feats).append("\t_\t_\t_\t");
    out.append(misc).push_back('\n');
}

// A word's form or lemma as the output writes it: in Tamil script when the input was.
std::string written_text(const lexicon& lex, bool unicode, std::string_view translit) {
    if (!unicode) return std::string(translit);
    return script_form(lex, translit);
}

// True when a mark that ends a clause, or the end of the line, follows the bytes up to end.
bool clause_ends_after(std::string_view line, std::size_t end) {
    while (end < line.size() && is_blank(static_cast<unsigned char>(line[end]))) ++end;
    return end >= line.size() ||
           std::string_view(".,;:?!").find(line[end]) != std::string_view::npos;
}

// Appends the lines of one token: one word line, or a multiword token line and its words.
void append_token(std::string& out, std::uint64_t& id, const written_token& t) {
    if (t.words.size() == 1) {
        const auto& w = t.words.front();
        append_word_line(out, ++id, w.word, w.form, w.lemma,
                         misc_of(t.space_after, t.source, true));
        return;
    }
    out.append(std::to_string(id + 1)).append("-").append(std::to_string(id + t.words.size()));
    out.push_back('\t');
    append_conllu_field(out, t.form);
    out.append("\t_\t_\t_\t_\t_\t_\t_\t").append(misc_of(t.space_after, t.source, false));
    out.push_back('\n');
    for (std::size_t i = 0; i < t.words.size(); ++i) {
        const auto& w = t.words[i];
        append_word_line(out, ++id, w.word, w.form, w.lemma, misc_of(true, t.source, i == 0));
    }
}

}  // namespace

universal_line::universal_line(const lexicon& lex, std::string_view line, bool unicode)
    : lex_(lex), line_(line), unicode_(unicode) {}

std::vector<written_token> universal_line::read(std::string_view token,
                                                const sourced_analysis& result, source_span at,
                                                const universal_labels* labels) {
    std::vector<written_token> ready;
    const auto& a = result.analysis;
    if (held_) ready.push_back(written(*held_, a.size() > 1 ? std::string_view(a[1]) : ""));
    held_ = held_token{std::string(token), result, at, previous_tag_,
                       labels ? std::optional<universal_labels>(*labels) : std::nullopt};
    previous_tag_ = a.empty() ? std::string() : a[0];
    // A long word is given back at once rather than held beside its copy.
    if (token.size() > long_word) ready.push_back(*finish());
    return ready;
}

std::optional<written_token> universal_line::finish() {
    if (!held_) return std::nullopt;
    auto t = written(*held_, {});
    held_.reset();
    return t;
}

written_token universal_line::written(const held_token& h, std::string_view next_stem) const {
    const auto at = h.at;
    written_token t;
    t.space_after = at.end >= line_.size() || is_blank(static_cast<unsigned char>(line_[at.end]));
    t.form = unicode_ ? token_script(lex_, line_, true, h.token, at) : h.token;
    t.source = h.result.source;
    const word_context context{clause_ends_after(line_, at.end), h.previous_tag, next_stem};
    auto words = universal_words(lex_, h.token, h.result.analysis, context);
    if (h.labels) {
        for (std::size_t k = 0; k < words.size() && k < h.labels->size(); ++k) {
            words[k].upos = (*h.labels)[k].upos;
            words[k].feats = (*h.labels)[k].feats;
        }
    }
    std::vector<std::string> forms;
    for (const auto& u : words) forms.push_back(written_text(lex_, unicode_, u.form));
    const bool split =
        words.size() > 1 &&
        std::none_of(forms.begin(), forms.end(), [](const std::string& f) { return f.empty(); });
    if (!split) {
        forms = {t.form};
        words.resize(1);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto lemma = written_text(lex_, unicode_, words[i].lemma);
        if (lemma.empty()) lemma = forms[i];
        t.words.push_back({std::move(words[i]), std::move(forms[i]), std::move(lemma)});
    }
    return t;
}

sentence_writer::sentence_writer(std::string& out, output_format format, const lexicon& lex,
                                 std::uint64_t number, std::string_view line, bool unicode)
    : out_(out),
      format_(format),
      lex_(lex),
      number_(number),
      line_(line),
      unicode_(unicode),
      universal_(lex, line, unicode) {
    if (format_ == output_format::records) out_.append("mytag([");
}

void sentence_writer::add(std::string_view token, const sourced_analysis& result, source_span at,
                          const universal_labels* labels) {
    const auto& analysis = result.analysis;
    // The text of a long word is made room for at once: growing out by doubling past it would
    // hold up to twice the word.
    std::size_t size = token.size();
    for (const auto& s : analysis) size += s.size();
    if (size > long_word && out_.capacity() - out_.size() < size) out_.reserve(out_.size() + size);
    ++words_;
    switch (format_) {
        case output_format::records:
            if (words_ > 1) out_.push_back(',');
            write_analysis(out_, analysis);
            break;
        case output_format::tsv:
            tsv_row(out_, number_, words_, token, token_script(lex_, line_, unicode_, token, at),
                    lex_, result);
            break;
        case output_format::conllu: {
            // The comments come with the first word: a sentence of CoNLL-U holds at least one.
            if (words_ == 1) conllu_comments(out_, number_, line_);
            for (const auto& t : universal_.read(token, result, at, labels))
                append_token(out_, conllu_id_, t);
            break;
        }
    }
}

void sentence_writer::finish() {
    if (const auto last = universal_.finish()) append_token(out_, conllu_id_, *last);
    if (format_ == output_format::records) out_.append("])\n");
    if (format_ == output_format::conllu && words_ > 0) out_.push_back('\n');
}

}  // namespace moravil::batch
