#include "batch/output_format.hpp"

#include <algorithm>
#include <array>
#include <cctype>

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
    if (format == output_format::tsv) return "sentence\tword\ttoken\ttag\tstem\ttags\tscript\n";
    return {};
}

namespace {

// Main tags and the universal part of speech and features they stand for. A main tag is matched
// whole first, then by its part before "_pn_" (participial nouns such as "nom_pn_mas.sg"), then
// by the longest entry it starts with.
struct tag_mapping {
    std::string_view tag;
    std::string_view upos;
    std::string_view feats;  // in alphabetical order of feature names
};
constexpr tag_mapping tag_mappings[] = {
    {"nom", "NOUN", "Case=Nom"},
    {"acc", "NOUN", "Case=Acc"},
    {"dat", "NOUN", "Case=Dat"},
    {"inst", "NOUN", "Case=Ins"},
    {"purp", "NOUN", "Case=Ben"},
    {"soc", "NOUN", "Case=Com"},
    {"gen", "NOUN", "Case=Gen"},
    {"abl", "NOUN", "Case=Abl"},
    {"habl", "NOUN", "Animacy=Anim|Case=Abl"},
    {"loc", "NOUN", "Case=Loc"},
    {"hloc", "NOUN", "Animacy=Anim|Case=Loc"},
    {"equat", "NOUN", "Case=Equ"},
    {"compar", "NOUN", "Case=Cmp"},
    {"noun", "NOUN", ""},
    {"dt", "NOUN", ""},
    {"hr", "NOUN", ""},
    {"mt", "NOUN", ""},
    {"yr", "NOUN", ""},
    {"pron", "PRON", ""},
    {"adj", "ADJ", ""},
    {"adv", "ADV", ""},
    {"num", "NUM", ""},
    {"postp", "ADP", ""},
    {"conj", "CCONJ", ""},
    {"part", "PART", ""},
    {"intj", "INTJ", ""},
    {"spl", "X", "Foreign=Yes"},
    {"nul", "X", ""},
    {"pr", "VERB", "Mood=Ind|Tense=Pres|VerbForm=Fin"},
    {"pa", "VERB", "Mood=Ind|Tense=Past|VerbForm=Fin"},
    {"fut", "VERB", "Mood=Ind|Tense=Fut|VerbForm=Fin"},
    {"pr_ajp", "VERB", "Tense=Pres|VerbForm=Part"},
    {"pa_ajp", "VERB", "Tense=Past|VerbForm=Part"},
    {"fut_ajp", "VERB", "Tense=Fut|VerbForm=Part"},
    {"neg.ajp", "VERB", "Polarity=Neg|VerbForm=Part"},
    {"neg_ajp", "ADJ", "Polarity=Neg"},
    {"neg_avp", "ADV", "Polarity=Neg"},
    {"avp", "VERB", "VerbForm=Conv"},
    {"inf", "VERB", "VerbForm=Inf"},
    {"imp.imp", "VERB", "Mood=Imp|VerbForm=Fin"},
    {"pol.imp", "VERB", "Mood=Imp|Polite=Form|VerbForm=Fin"},
    {"cond", "VERB", "Mood=Cnd|VerbForm=Fin"},
    {"concess", "VERB", "Mood=Cnd|VerbForm=Conv"},
    {"nec", "VERB", "Mood=Nec"},
    {"capab", "VERB", "Mood=Pot"},
    {"possib", "VERB", "Mood=Pot"},
    {"disside", "VERB", "Mood=Opt"},
    {"oblineg", "VERB", "Polarity=Neg"},
    {"verb", "VERB", ""},
    {"tr", "VERB", ""},
    {"intr", "VERB", ""},
};

// Person, number and gender tags of finite verbs as features.
struct person_mapping {
    std::string_view tag;
    std::string_view feats;
};
constexpr person_mapping person_mappings[] = {
    {"1sg", "Number=Sing|Person=1"},
    {"1pl", "Number=Plur|Person=1"},
    {"1hon", "Person=1|Polite=Form"},
    {"2sg", "Number=Sing|Person=2"},
    {"2pl", "Number=Plur|Person=2"},
    {"3mas.sg", "Gender=Masc|Number=Sing|Person=3"},
    {"3fem.sg", "Gender=Fem|Number=Sing|Person=3"},
    {"3pl", "Number=Plur|Person=3"},
    {"neut.sg", "Gender=Neut|Number=Sing|Person=3"},
    {"neut.pl", "Gender=Neut|Number=Plur|Person=3"},
};

// The pronominal endings of participial nouns and adjectives ("nom_pn_mas.sg") as features.
constexpr person_mapping pronominal_mappings[] = {
    {"mas.sg", "Gender=Masc|Number=Sing"},
    {"fem.sg", "Gender=Fem|Number=Sing"},
    {"neut.sg", "Gender=Neut|Number=Sing"},
    {"neut.pl", "Gender=Neut|Number=Plur"},
    {"hum.pl", "Number=Plur"},
    {"humpl", "Number=Plur"},
};

// Where the pronominal ending of a tag begins ("_pn_" or "_0pn_"), or npos.
std::size_t pronominal_at(std::string_view tag) {
    const auto pn = tag.find("_pn_");
    return pn != std::string_view::npos ? pn : tag.find("_0pn_");
}

const tag_mapping* mapping_of(std::string_view tag) {
    for (const auto& m : tag_mappings)
        if (m.tag == tag) return &m;
    if (const auto pn = pronominal_at(tag); pn != std::string_view::npos)
        return mapping_of(tag.substr(0, pn));
    const tag_mapping* best = nullptr;
    for (const auto& m : tag_mappings)
        if (tag.starts_with(m.tag) && (!best || m.tag.size() > best->tag.size())) best = &m;
    return best;
}

bool is_punctuation(std::string_view token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 128 && !std::isalnum(u);
    });
}

// Joins feature strings, keeping the features sorted by name and each name once.
std::string join_features(std::vector<std::string_view> parts) {
    std::vector<std::string_view> items;
    for (auto p : parts) {
        while (!p.empty()) {
            const auto bar = p.find('|');
            items.push_back(p.substr(0, bar));
            p = bar == std::string_view::npos ? std::string_view{} : p.substr(bar + 1);
        }
    }
    std::stable_sort(items.begin(), items.end(), [](std::string_view a, std::string_view b) {
        return a.substr(0, a.find('=')) < b.substr(0, b.find('='));
    });
    std::string out;
    std::string_view last_name;
    for (auto item : items) {
        const auto name = item.substr(0, item.find('='));
        if (!out.empty() && name == last_name) continue;
        if (!out.empty()) out.push_back('|');
        out.append(item);
        last_name = name;
    }
    return out.empty() ? "_" : out;
}

// The tail of a participial-noun tag ("mas.sg" of "nom_pn_mas.sg") as features.
std::string_view pronominal_feats(std::string_view tag) {
    const auto pn = pronominal_at(tag);
    if (pn == std::string_view::npos) return {};
    const auto tail = tag.substr(tag.find("pn_", pn) + 3);
    for (const auto& p : pronominal_mappings)
        if (p.tag == tail) return p.feats;
    return {};
}

}  // namespace

upos_feats universal_tags(std::string_view token, const word_analysis& analysis) {
    if (analysis.empty()) return {is_punctuation(token) ? "PUNCT" : "X", "_"};
    const auto* m = mapping_of(analysis[0]);
    std::vector<std::string_view> feats;
    if (m && !m->feats.empty()) feats.push_back(m->feats);
    if (const auto pn = pronominal_feats(analysis[0]); !pn.empty()) feats.push_back(pn);
    bool negative = analysis[0].find("neg") != std::string::npos;
    for (std::size_t i = 2; i < analysis.size(); ++i) {
        for (const auto& p : person_mappings)
            if (analysis[i] == p.tag) feats.push_back(p.feats);
        if (analysis[i].find("neg") != std::string::npos) negative = true;
    }
    if (negative) feats.push_back("Polarity=Neg");
    return {std::string(m ? m->upos : "X"), join_features(feats)};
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

// A tab-separated field: tabs and line breaks inside it become blanks.
void append_field(std::string& out, std::string_view text) {
    for (char c : text) out.push_back(c == '\t' || c == '\n' || c == '\r' ? ' ' : c);
}

void tsv_row(std::string& out, const lexicon& lex, std::uint64_t number, std::uint64_t k,
             std::string_view token, const word_analysis& a) {
    out.append(std::to_string(number)).push_back('\t');
    out.append(std::to_string(k)).push_back('\t');
    append_field(out, token);
    out.push_back('\t');
    append_field(out, a.empty() ? "" : a[0]);
    out.push_back('\t');
    append_field(out, a.size() > 1 ? a[1] : "");
    out.push_back('\t');
    append_field(out, join_further(a, '|'));
    out.push_back('\t');
    append_field(out, a.size() > 1 ? script_of(lex, a[1]) : "");
    out.push_back('\n');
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

void conllu_row(std::string& out, std::uint64_t k, std::string_view token, const word_analysis& a) {
    const auto u = universal_tags(token, a);
    std::string xpos = a.empty() ? "" : a[0];
    if (a.size() > 2) xpos += "|" + join_further(a, '|');
    out.append(std::to_string(k)).push_back('\t');
    append_conllu_field(out, token);
    out.push_back('\t');
    append_conllu_field(out, a.size() > 1 ? std::string_view(a[1]) : std::string_view{});
    out.push_back('\t');
    out.append(u.upos).push_back('\t');
    append_conllu_field(out, xpos);
    out.push_back('\t');
    out.append(u.feats).append("\t_\t_\t_\t_\n");
}

}  // namespace

sentence_writer::sentence_writer(std::string& out, output_format format, const lexicon& lex,
                                 std::uint64_t number, std::string_view line)
    : out_(out), format_(format), lex_(lex), number_(number), line_(line) {
    if (format_ == output_format::records) out_.append("mytag([");
}

void sentence_writer::add(std::string_view token, const word_analysis& analysis) {
    // The text of a long word is made room for at once: growing out by doubling past it would
    // hold up to twice the word.
    constexpr std::size_t long_word = 1 << 12;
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
            tsv_row(out_, lex_, number_, words_, token, analysis);
            break;
        case output_format::conllu:
            // The comments come with the first word: a sentence of CoNLL-U holds at least one.
            if (words_ == 1) conllu_comments(out_, number_, line_);
            conllu_row(out_, words_, token, analysis);
            break;
    }
}

void sentence_writer::finish() {
    if (format_ == output_format::records) out_.append("])\n");
    if (format_ == output_format::conllu && words_ > 0) out_.push_back('\n');
}

void format_sentence(std::string& out, output_format format, const lexicon& lex,
                     std::uint64_t number, std::string_view line,
                     const std::vector<tagged_word>& words) {
    sentence_writer writer(out, format, lex, number, line);
    for (const auto& w : words) writer.add(w.token, w.analysis);
    writer.finish();
}

}  // namespace moravil::batch
