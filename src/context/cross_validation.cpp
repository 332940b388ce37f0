#include "context/cross_validation.hpp"

#include <algorithm>
#include <cstdio>

#include "context/best_path.hpp"
#include "context/script_text.hpp"

namespace moravil::context {

namespace {

struct scored_word {
    std::string upos, feats, lemma;
};

struct scored_token {
    source_span at;
    std::vector<scored_word> words;
};

// The words of the token as the CoNLL-U output writes them with the node: the reading's words
// (one when a split word has no written form), taking the node's labels.
scored_token written(const lexicon& lex, const output::placed_word& w, const lattice_word& word,
                     const lattice_node& node) {
    const auto& reading = word.readings[node.reading];
    auto words = reading.words;
    const bool split =
        words.size() > 1 && std::none_of(words.begin(), words.end(), [&](const auto& u) {
            return script_text(lex, u.form).empty();
        });
    if (!split) words.resize(1);
    scored_token t{w.at, {}};
    for (std::size_t k = 0; k < words.size(); ++k) {
        auto lemma = script_text(lex, words[k].lemma);
        if (lemma.empty())
            lemma = words.size() == 1 ? std::string() : script_text(lex, words[k].form);
        t.words.push_back({words[k].upos, words[k].feats, std::move(lemma)});
    }
    for (std::size_t k = 0; k < t.words.size() && k < node.labels.size(); ++k) {
        t.words[k].upos = node.labels[k].upos;
        t.words[k].feats = node.labels[k].feats;
    }
    return t;
}

void compare(const gold_word& g, const scored_word& s, word_counts& c) {
    ++c.words;
    c.upos += g.upos == s.upos;
    c.ufeats += g.feats == s.feats;
    c.lemmas += g.lemma == s.lemma;
}

std::string row(const char* name, const word_counts& g, const word_counts& c) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%-8s %6.2f %6.2f   %6.2f %6.2f   %6.2f %6.2f   %6.2f %6.2f\n",
                  name, f1(g.words, g), f1(c.words, c), f1(g.upos, g), f1(c.upos, c),
                  f1(g.ufeats, g), f1(c.ufeats, c), f1(g.lemmas, g), f1(c.lemmas, c));
    return buf;
}

}  // namespace

word_counts& word_counts::operator+=(const word_counts& o) {
    gold += o.gold;
    system += o.system;
    words += o.words;
    upos += o.upos;
    ufeats += o.ufeats;
    lemmas += o.lemmas;
    return *this;
}

double f1(std::uint64_t agree, const word_counts& counts) {
    const auto all = counts.gold + counts.system;
    return all == 0 ? 0.0 : 200.0 * static_cast<double>(agree) / static_cast<double>(all);
}

word_counts score_sentence(const lexicon& lex, const tagged_treebank_sentence& sentence,
                           const std::vector<lattice_word>& lattice,
                           const std::vector<std::uint32_t>& nodes) {
    word_counts c;
    c.gold = sentence.gold_words;
    for (std::size_t i = 0; i < sentence.words.size(); ++i) {
        const auto t = written(lex, sentence.words[i], lattice[i], lattice[i].nodes[nodes[i]]);
        c.system += t.words.size();
        const auto* gold = sentence.gold[i];
        if (gold == nullptr) continue;
        // Lemmas of a problem word are its form as written: the token's own characters.
        auto words = t.words;
        if (words.size() == 1 && words.front().lemma.empty())
            words.front().lemma = sentence.line.substr(t.at.begin, t.at.end - t.at.begin);
        if (words.size() == gold->words.size()) {
            for (std::size_t k = 0; k < words.size(); ++k) compare(gold->words[k], words[k], c);
        } else {
            compare(gold->words.front(), words.front(), c);
        }
    }
    return c;
}

std::vector<fold_scores> cross_validate(const lexicon& lex,
                                        const std::vector<tagged_treebank_sentence>& sentences,
                                        unsigned folds, const training_settings& settings) {
    std::vector<fold_scores> out(folds);
    for (unsigned f = 0; f < folds; ++f) {
        std::vector<const tagged_treebank_sentence*> train, held_out;
        for (std::size_t k = 0; k < sentences.size(); ++k)
            (k % folds == f ? held_out : train).push_back(&sentences[k]);
        const auto model = train_model(lex, train, settings);
        const auto index = index_alternatives(model.alternatives);
        for (const auto* s : held_out) {
            const auto lattice = build_lattice(lex, s->line, s->words, index);
            const std::vector<std::uint32_t> first(lattice.size(), 0);
            out[f].guess += score_sentence(lex, *s, lattice, first);
            out[f].context +=
                score_sentence(lex, *s, lattice, best_path<float>(lattice, model.weights));
        }
    }
    return out;
}

std::string cross_validation_report(const std::vector<fold_scores>& folds) {
    std::string out =
        "fold      Words            UPOS             UFeats           Lemmas\n"
        "         guess context   guess context   guess context   guess context\n";
    fold_scores total;
    for (std::size_t f = 0; f < folds.size(); ++f) {
        out += row(std::to_string(f + 1).c_str(), folds[f].guess, folds[f].context);
        total.guess += folds[f].guess;
        total.context += folds[f].context;
    }
    out += row("all", total.guess, total.context);
    return out;
}

}  // namespace moravil::context
