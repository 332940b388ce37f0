#include "batch/output_format.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "batch/universal_words.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/text_form.hpp"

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
std::string token_script(const lexicon& lex, const tagged_line& line, std::size_t k) {
    if (line.unicode) {
        const auto& span = line.words.spans[k];
        return std::string(line.text.substr(span.begin, span.end - span.begin));
    }
    return script_form(lex, line.words.words[k].token);
}

void format_tsv(std::string& out, const lexicon& lex, std::uint64_t number,
                const tagged_line& line) {
    const auto& words = line.words.words;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const auto& w = words[k];
        const auto& a = w.analysis;
        out.append(std::to_string(number)).push_back('\t');
        out.append(std::to_string(k + 1)).push_back('\t');
        append_field(out, w.token);
        out.push_back('\t');
        append_field(out, token_script(lex, line, k));
        out.push_back('\t');
        append_field(out, a.empty() ? "" : a[0]);
        out.push_back('\t');
        append_field(out, a.size() > 1 ? a[1] : "");
        out.push_back('\t');
        append_field(out, join_further(a, '|'));
        out.push_back('\t');
        append_field(out, a.size() > 1 ? script_of(lex, a[1]) : "");
        out.push_back('\t');
        out.append(source_name(w.source)).push_back('\n');
    }
}

// A CoNLL-U field: never empty, no tabs or line breaks.
void append_conllu_field(std::string& out, std::string_view text) {
    if (text.empty()) {
        out.push_back('_');
        return;
    }
    append_field(out, text);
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
std::string written(const lexicon& lex, const tagged_line& line, std::string_view translit) {
    if (!line.unicode) return std::string(translit);
    return script_form(lex, translit);
}

// Appends the lines of one token: one word line, or a multiword token line and its words.
void append_token(std::string& out, std::uint64_t& id, const lexicon& lex, const tagged_line& line,
                  std::size_t k) {
    const auto& w = line.words.words[k];
    const auto& spans = line.words.spans;
    const bool space_after = k + 1 >= spans.size() || spans[k + 1].begin > spans[k].end;
    const auto form = line.unicode ? token_script(lex, line, k) : w.token;
    auto words = universal_words(lex, w.token, w.analysis);
    std::vector<std::string> forms;
    for (const auto& u : words) forms.push_back(written(lex, line, u.form));
    const bool split =
        words.size() > 1 &&
        std::none_of(forms.begin(), forms.end(), [](const std::string& f) { return f.empty(); });
    if (!split) {
        auto lemma = written(lex, line, words.front().lemma);
        if (lemma.empty()) lemma = form;
        append_word_line(out, ++id, words.front(), form, lemma,
                         misc_of(space_after, w.source, true));
        return;
    }
    out.append(std::to_string(id + 1)).append("-").append(std::to_string(id + words.size()));
    out.push_back('\t');
    append_conllu_field(out, form);
    out.append("\t_\t_\t_\t_\t_\t_\t_\t").append(misc_of(space_after, w.source, false));
    out.push_back('\n');
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto lemma = written(lex, line, words[i].lemma);
        if (lemma.empty()) lemma = forms[i];
        append_word_line(out, ++id, words[i], forms[i], lemma, misc_of(true, w.source, i == 0));
    }
}

void format_conllu(std::string& out, const lexicon& lex, std::uint64_t number,
                   const tagged_line& line) {
    if (line.words.words.empty()) return;  // a sentence of CoNLL-U holds at least one word
    out.append("# sent_id = ").append(std::to_string(number)).push_back('\n');
    out.append("# text = ");
    append_field(out, line.text);
    out.push_back('\n');
    std::uint64_t id = 0;
    for (std::size_t k = 0; k < line.words.words.size(); ++k) append_token(out, id, lex, line, k);
    out.push_back('\n');
}

}  // namespace

void format_sentence(std::string& out, output_format format, const lexicon& lex,
                     std::uint64_t number, const tagged_line& line) {
    switch (format) {
        case output_format::records:
            out.append("mytag([");
            for (std::size_t i = 0; i < line.words.words.size(); ++i) {
                if (i) out.push_back(',');
                write_analysis(out, line.words.words[i].analysis);
            }
            out.append("])\n");
            break;
        case output_format::tsv:
            format_tsv(out, lex, number, line);
            break;
        case output_format::conllu:
            format_conllu(out, lex, number, line);
            break;
    }
}

}  // namespace moravil::batch
