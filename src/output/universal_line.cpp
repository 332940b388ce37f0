#include "output/universal_line.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// Appends a piece of text with its length before it, so that any bytes may stand in it.
void put_piece(std::string& out, std::string_view piece) {
    const auto n = static_cast<std::uint32_t>(piece.size());
    out.append(reinterpret_cast<const char*>(&n), sizeof n).append(piece);
}

std::string_view take_piece(std::string_view& in) {
    std::uint32_t n = 0;
    std::memcpy(&n, in.data(), sizeof n);
    const auto piece = in.substr(sizeof n, n);
    in.remove_prefix(sizeof n + n);
    return piece;
}

void put_count(std::string& out, std::size_t count) {
    const auto n = static_cast<std::uint32_t>(count);
    out.append(reinterpret_cast<const char*>(&n), sizeof n);
}

// The key under which a token's words are kept: everything the mapping reads of the token and
// its context, and the writing the words are written in. The stem of the token after it, known
// last, ends the key and is put there once it is read. Returns where the analysis starts.
std::size_t memo_key(std::string& key, std::string_view token, const word_analysis& analysis,
                     std::string_view form, const word_context& context, bool unicode,
                     const universal_labels* labels) {
    key.assign("u");
    key.push_back(static_cast<char>((context.ends_clause ? 1 : 0) | (context.after_person ? 2 : 0) |
                                    (unicode ? 4 : 0) | (labels != nullptr ? 8 : 0)));
    put_piece(key, token);
    put_piece(key, context.previous_tag);
    if (unicode) put_piece(key, form);
    // The labels chosen in context replace the mapping's own.
    if (labels != nullptr) {
        put_count(key, labels->size());
        for (const auto& l : *labels) {
            put_piece(key, l.upos);
            put_piece(key, l.feats);
        }
    }
    const auto analysis_at = key.size();
    put_count(key, analysis.size());
    for (const auto& s : analysis) put_piece(key, s);
    return analysis_at;
}

// The analysis a key holds from analysis_at, read back over analysis.
void read_analysis(std::string_view key, std::size_t analysis_at, word_analysis& analysis) {
    auto in = key.substr(analysis_at);
    std::uint32_t n = 0;
    std::memcpy(&n, in.data(), sizeof n);
    in.remove_prefix(sizeof n);
    analysis.resize(n);
    for (auto& s : analysis) s = take_piece(in);
}

// The words as one text for the cache, and back.
std::string words_text(const std::vector<written_word>& words) {
    std::string out;
    for (const auto& w : words)
        for (const std::string_view piece :
             {std::string_view(w.word.form), std::string_view(w.word.lemma),
              std::string_view(w.word.upos), std::string_view(w.word.feats),
              std::string_view(w.word.xpos), std::string_view(w.form), std::string_view(w.lemma)})
            put_piece(out, piece);
    return out;
}

// Reads the words back over words, whose strings keep their storage.
void read_words(std::string_view in, std::vector<written_word>& words) {
    std::size_t n = 0;
    for (; !in.empty(); ++n) {
        if (n == words.size()) words.emplace_back();
        auto& w = words[n];
        w.word.form = take_piece(in);
        w.word.lemma = take_piece(in);
        w.word.upos = take_piece(in);
        w.word.feats = take_piece(in);
        w.word.xpos = take_piece(in);
        w.form = take_piece(in);
        w.lemma = take_piece(in);
    }
    words.resize(n);
}

// True when a mark that ends a clause, or the end of the line, follows the bytes up to end.
bool clause_ends_after(std::string_view line, std::size_t end) {
    while (const auto blank = blank_size(line.substr(end))) end += blank;
    return end >= line.size() ||
           std::string_view(".,;:?!").find(line[end]) != std::string_view::npos;
}

}  // namespace

universal_line::universal_line(const lexicon& lex, std::string_view line, bool unicode,
                               word_cache* cache)
    : lex_(lex), cache_(cache), line_(line), unicode_(unicode) {}

std::span<written_token> universal_line::read(std::string_view token,
                                              const sourced_analysis& result, source_span at,
                                              const universal_labels* labels) {
    std::size_t ready = 0;
    const auto& a = result.analysis;
    if (holding_) {
        write(held_, a.size() > 1 ? std::string_view(a[1]) : "", ready_[ready]);
        previous_person_ = names_a_person(ready_[ready].words.back().word);
        ++ready;
    }
    hold(token, result, at, labels);
    previous_tag_ = a.empty() ? std::string_view() : std::string_view(a[0]);
    // A long word is given back at once rather than held beside its copy.
    if (token.size() > long_word) {
        finish();
        std::swap(ready_[ready], ready_[ready_.size() - 1]);
        ++ready;
    }
    return std::span(ready_).first(ready);
}

void universal_line::hold(std::string_view token, const sourced_analysis& result, source_span at,
                          const universal_labels* labels) {
    auto& h = held_;
    h.token.assign(token);
    if (unicode_) h.form = token_script(lex_, line_, true, token, at);
    h.result.source = result.source;
    h.at = at;
    h.ends_clause = clause_ends_after(line_, at.end);
    h.previous_tag.assign(previous_tag_);
    h.after_person = previous_person_;
    if (labels != nullptr)
        h.labels = *labels;
    else
        h.labels.reset();
    h.analysis_in_key = cache_ != nullptr && token.size() <= long_word;
    if (h.analysis_in_key) {
        const word_context context{h.ends_clause, h.previous_tag, {}, h.after_person};
        h.analysis_at = memo_key(h.key, h.token, result.analysis, h.form, context, unicode_,
                                 h.labels ? &*h.labels : nullptr);
        h.key_held = h.key.size();
    } else {
        h.result.analysis.assign(result.analysis.begin(), result.analysis.end());
    }
    holding_ = true;
}

written_token* universal_line::finish() {
    if (!holding_) return nullptr;
    auto& t = ready_.back();
    write(held_, {}, t);
    holding_ = false;
    previous_person_ = names_a_person(t.words.back().word);
    return &t;
}

void universal_line::write(held_token& h, std::string_view next_stem, written_token& t) {
    const auto at = h.at;
    t.space_after = at.end >= line_.size() || blank_size(line_.substr(at.end)) > 0;
    t.form.assign(unicode_ ? h.form : h.token);
    t.source = h.result.source;
    const word_context context{h.ends_clause, h.previous_tag, next_stem, h.after_person};
    if (!h.analysis_in_key) {
        t.words = mapped(h, t.form, context);
        return;
    }
    h.key.resize(h.key_held);
    put_piece(h.key, next_stem);
    if (const auto* known = cache_->find_text(h.key)) {
        read_words(*known, t.words);
        return;
    }
    read_analysis(std::string_view(h.key).substr(0, h.key_held), h.analysis_at, h.result.analysis);
    t.words = mapped(h, t.form, context);
    cache_->store_text(h.key, words_text(t.words));
}

std::vector<written_word> universal_line::mapped(const held_token& h, std::string_view form,
                                                 const word_context& context) const {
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
        forms = {std::string(form)};
        words.resize(1);
    }
    std::vector<written_word> out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto lemma = written_text(lex_, unicode_, words[i].lemma);
        if (lemma.empty()) lemma = forms[i];
        out.push_back({std::move(words[i]), std::move(forms[i]), std::move(lemma)});
    }
    return out;
}

}  // namespace moravil::output
