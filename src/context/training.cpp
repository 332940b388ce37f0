#include "context/training.hpp"

#include <algorithm>
#include <map>
#include <random>

#include "context/best_path.hpp"
#include "context/script_text.hpp"
#include "output/line_words.hpp"
#include "tagger/driver/word_cache.hpp"
#include "tagger/script/script.hpp"

namespace moravil::context {

namespace {

// --context reads every word with the extended layer and the guesser.
constexpr tagging_layers context_layers{.extended = true, .guess = true};

// The byte spans of the tokens in the sentence's text (the tokens follow one another, blanks
// between some); a token not found where it should stand gets an empty span at the end.
std::vector<source_span> token_spans(const gold_sentence& s) {
    std::vector<source_span> out;
    std::size_t at = 0;
    for (const auto& t : s.tokens) {
        while (at < s.text.size() && s.text[at] == ' ') ++at;
        if (s.text.compare(at, t.form.size(), t.form) == 0) {
            out.push_back({at, at + t.form.size()});
            at += t.form.size();
        } else {
            out.push_back({s.text.size(), s.text.size()});
        }
    }
    return out;
}

output::universal_labels gold_labels(const gold_token& gold) {
    output::universal_labels out;
    for (const auto& w : gold.words) out.push_back({w.upos, w.feats});
    return out;
}

// How close a node's words come to the treebank's, compared in order of importance.
int closeness(const lexicon& lex, const lattice_word& word, const lattice_node& node,
              const gold_token& gold) {
    const auto& reading = (*word.readings)[node.reading];
    const auto& host = gold.words.front();
    int score = 0;
    if (node.labels->front().upos == host.upos) score += 32;
    if (node.labels->front().feats == host.feats) score += 16;
    if (reading.words.size() == gold.words.size()) {
        score += 8;
        if (*node.labels == gold_labels(gold)) score += 4;
    }
    if (script_text(lex, reading.words.front().lemma) == host.lemma) score += 2;
    return score;
}

}  // namespace

std::vector<tagged_treebank_sentence> tag_treebank(const lexicon& lex,
                                                   const std::vector<gold_sentence>& treebank) {
    std::vector<tagged_treebank_sentence> out;
    word_cache cache;
    for (const auto& s : treebank) {
        tagged_treebank_sentence t;
        t.line = s.text;
        const auto converted =
            unicode_to_translit_mapped(t.line, static_cast<unicode_error*>(nullptr));
        if (converted) {
            output::tag_unicode_line(
                lex, *converted, &cache, context_layers,
                [&](std::string_view token, const sourced_analysis& a, source_span at) {
                    t.words.push_back({std::string(token), a, at});
                });
        }
        for (const auto& token : s.tokens) t.gold_words += token.words.size();
        const auto spans = token_spans(s);
        for (const auto& w : t.words) {
            const gold_token* found = nullptr;
            for (std::size_t k = 0; k < spans.size(); ++k)
                if (spans[k].begin == w.at.begin && spans[k].end == w.at.end &&
                    !s.tokens[k].words.empty())
                    found = &s.tokens[k];
            t.gold.push_back(found);
        }
        out.push_back(std::move(t));
    }
    return out;
}

alternative_table learn_alternatives(
    const lexicon& lex, const std::vector<const tagged_treebank_sentence*>& sentences) {
    // counts[key][labels]: how often a word whose first reading has the key took the labels.
    std::map<std::string, std::map<std::string, std::uint64_t>> counts;
    const alternative_index no_alternatives;
    for (const auto* s : sentences) {
        const auto lattice = build_lattice(lex, s->line, s->words, no_alternatives);
        for (std::size_t i = 0; i < lattice.size(); ++i) {
            const auto* gold = s->gold[i];
            if (gold == nullptr) continue;
            const auto& nodes = lattice[i].nodes;
            const auto& first = *nodes.front().labels;
            // A token the treebank cuts otherwise keeps the reading's words: only the first
            // word's label is learnt.
            auto wanted = first;
            if (first.size() == gold->words.size())
                wanted = gold_labels(*gold);
            else
                wanted.front() = gold_labels(*gold).front();
            const bool reached =
                std::any_of(nodes.begin(), nodes.end(),
                            [&](const lattice_node& n) { return *n.labels == wanted; });
            if (reached) continue;
            const auto key = reading_key(reading_source(lattice[i].readings->front()), first);
            ++counts[key][labels_text(wanted)];
        }
    }
    alternative_table table;
    for (const auto& [key, labels] : counts) {
        std::vector<std::pair<std::uint64_t, std::string>> ranked;
        for (const auto& [label, n] : labels)
            if (n >= 1) ranked.emplace_back(n, label);
        // The most frequent first; equal counts in the labels' order.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        if (ranked.size() > 8) ranked.resize(8);
        auto& out = table[key];
        for (const auto& [n, labels] : ranked) out.push_back(*labels_of_text(labels));
        if (out.empty()) table.erase(key);
    }
    return table;
}

std::uint32_t closest_node(const lexicon& lex, const lattice_word& word, const gold_token& gold) {
    std::uint32_t best = 0;
    int best_score = -1;
    for (std::uint32_t n = 0; n < word.nodes.size(); ++n) {
        const int s = closeness(lex, word, word.nodes[n], gold);
        if (s > best_score) {
            best_score = s;
            best = n;
        }
    }
    return best;
}

context_model train_model(const lexicon& lex,
                          const std::vector<const tagged_treebank_sentence*>& sentences,
                          const training_settings& settings) {
    context_model model;
    model.alternatives = learn_alternatives(lex, sentences);
    const auto index = index_alternatives(model.alternatives);
    struct example {
        std::vector<lattice_word> lattice;
        std::vector<std::uint32_t> gold;
    };
    std::vector<example> examples;
    for (const auto* s : sentences) {
        example e{build_lattice(lex, s->line, s->words, index), {}};
        if (e.lattice.empty()) continue;
        for (std::size_t i = 0; i < e.lattice.size(); ++i)
            e.gold.push_back(s->gold[i] ? closest_node(lex, e.lattice[i], *s->gold[i]) : 0);
        examples.push_back(std::move(e));
    }
    // The averaged perceptron: weights, and the sum of every update times the step it was
    // made at, from which the average over all steps follows at the end.
    std::vector<double> weights(context_model::weight_count, 0.0);
    std::vector<double> stamped(context_model::weight_count, 0.0);
    double step = 1;
    std::vector<std::size_t> order(examples.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::mt19937_64 random(settings.seed);
    for (unsigned epoch = 0; epoch < settings.epochs; ++epoch) {
        // A shuffle of our own (Fisher-Yates on the fixed generator): the same on every
        // standard library.
        for (std::size_t k = order.size(); k > 1; --k) std::swap(order[k - 1], order[random() % k]);
        for (const auto k : order) {
            const auto& e = examples[k];
            const auto guess = best_path<double>(e.lattice, weights);
            if (guess != e.gold) {
                for (const auto p : path_places(e.lattice, e.gold)) {
                    weights[p] += 1;
                    stamped[p] += step;
                }
                for (const auto p : path_places(e.lattice, guess)) {
                    weights[p] -= 1;
                    stamped[p] -= step;
                }
            }
            ++step;
        }
    }
    for (std::size_t p = 0; p < weights.size(); ++p)
        model.weights[p] = static_cast<float>(weights[p] - stamped[p] / step);
    return model;
}

}  // namespace moravil::context
