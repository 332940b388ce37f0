#include "output/universal_line.hpp"

#include <algorithm>

#include "output/written_text.hpp"
#include "tagger/text/characters.hpp"
#include "tagger/text/tokenizer.hpp"

namespace moravil::output {

namespace {

// A word's form or lemma as the output writes it: in Tamil script when the input was. The
// screen font has no aaytam, which its rendering leaves as the transliteration's "q": a word
// of the CoNLL-U output is written with the aaytam itself.
std::string written_text(const lexicon& lex, bool unicode, std::string_view translit) {
    if (!unicode) return std::string(translit);
    auto text = script_form(lex, translit);
    if (std::any_of(translit.begin(), translit.end(), [](char c) { return c & 0x80; })) return text;
    for (auto q = text.find('q'); q != std::string::npos; q = text.find('q', q))
        text.replace(q, 1, "\u0B83");
    return text;
}

// True when a mark that ends a clause, or the end of the line, follows the bytes up to end.
bool clause_ends_after(std::string_view line, std::size_t end) {
    while (const auto blank = blank_size(line.substr(end))) end += blank;
    return end >= line.size() ||
           std::string_view(".,;:?!").find(line[end]) != std::string_view::npos;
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
    if (!ready.empty()) previous_person_ = names_a_person(ready.back().words.back().word);
    held_ = held_token{std::string(token),
                       result,
                       at,
                       previous_tag_,
                       previous_person_,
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
    previous_person_ = names_a_person(t.words.back().word);
    return t;
}

written_token universal_line::written(const held_token& h, std::string_view next_stem) const {
    const auto at = h.at;
    written_token t;
    t.space_after = at.end >= line_.size() || blank_size(line_.substr(at.end)) > 0;
    t.form = unicode_ ? token_script(lex_, line_, true, h.token, at) : h.token;
    t.source = h.result.source;
    const word_context context{clause_ends_after(line_, at.end), h.previous_tag, next_stem,
                               h.after_person};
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

}  // namespace moravil::output
