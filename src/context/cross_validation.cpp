/*
 * Measures how well a trained model picks readings for sentences it was not trained on. For each
 * fold, cross_validate trains on the other sentences, builds one lattice per held-out sentence and
 * has score_sentence count it twice, with the first node of each word and with the nodes best_path
 * picks. Labels come from the chosen node, forms and lemmas from its reading. Folds keep and add
 * up plain counts; f1 turns them into percentages only when the report is laid out.
 */
#include "context/cross_validation.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "context/best_path.hpp"
#include "context/script_text.hpp"

namespace moravil::context {

namespace {

struct scored_word {
    std::string form, upos, feats, lemma;
};

struct scored_token {
    source_span at;
    std::vector<scored_word> words;
};

// The words of the token as the CoNLL-U output writes them with the node: the reading's words
// (one when a split word has no written form), taking the node's labels.
scored_token written(const lexicon& lex, const output::placed_word& w, const lattice_word& word,
                     const lattice_node& node) {
    const auto& reading = (*word.readings)[node.reading];
    auto words = reading.words;
    // A reading of several words is written as several only when each of their forms can be
    // rendered. One empty form collapses the token to its first word, which then takes only the
    // first of the node's labels.
    const bool split =
        words.size() > 1 && std::none_of(words.begin(), words.end(), [&](const auto& u) {
            return script_text(lex, u.form).empty();
        });
    if (!split) words.resize(1);
    scored_token t{w.at, {}};
    for (std::size_t k = 0; k < words.size(); ++k) {
        auto lemma = script_text(lex, words[k].lemma);
        // A single word whose lemma has no rendering keeps it empty, for score_sentence to fill
        // from the line; a word of a split token falls back on its own form. A single word's form
        // is left empty too, and compare_split sets it where forms matter.
        if (lemma.empty())
            lemma = words.size() == 1 ? std::string() : script_text(lex, words[k].form);
        auto form = words.size() == 1 ? std::string() : script_text(lex, words[k].form);
        t.words.push_back({std::move(form), words[k].upos, words[k].feats, std::move(lemma)});
    }
    for (std::size_t k = 0; k < t.words.size() && k < node.labels->size(); ++k) {
        t.words[k].upos = (*node.labels)[k].upos;
        t.words[k].feats = (*node.labels)[k].feats;
    }
    return t;
}

void compare(const gold_word& g, const scored_word& s, word_counts& c);

// The words of a token that either side writes as several, lined up as the UD scorer does: by
// the longest common subsequence of their forms (a single word's form is the token's).
void compare_split(const gold_token& gold, std::vector<scored_word> words, word_counts& c) {
    if (words.size() == 1) words.front().form = gold.form;
    const auto& g = gold.words;
    const auto gold_form = [&](std::size_t k) { return g.size() == 1 ? gold.form : g[k].form; };
    const auto n = g.size(), m = words.size();
    // common[a][b] is the length of the longest common subsequence of the gold words from a on and
    // the system's from b on. The extra row and column of zeros stand for a side that is used up.
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t a = n; a-- > 0;)
        for (std::size_t b = m; b-- > 0;)
            common[a][b] = gold_form(a) == words[b].form
                               ? common[a + 1][b + 1] + 1
                               : std::max(common[a + 1][b], common[a][b + 1]);
    // Only words with matching forms are compared; otherwise the side whose loss costs less is
    // skipped. With gold forms x, y and the system's y alone, common[1][0] is 1 and common[0][1]
    // is 0, so x is skipped and y meets y.
    for (std::size_t a = 0, b = 0; a < n && b < m;) {
        if (gold_form(a) == words[b].form) {
            compare(g[a++], words[b++], c);
        } else if (common[a + 1][b] >= common[a][b + 1]) {
            ++a;
        } else {
            ++b;
        }
    }
}

// The features of the universal inventory (those the UD scorer compares as UFeats), in order.
constexpr std::array<std::string_view, 21> universal_features = {
    "PronType", "NumType", "Poss",  "Reflex",   "Foreign",  "Abbr",     "Gender",
    "Animacy",  "Number",  "Case",  "Definite", "Degree",   "VerbForm", "Mood",
    "Tense",    "Aspect",  "Voice", "Evident",  "Polarity", "Person",   "Polite",
};

// The features of the universal inventory among feats ("A=x|B=y"), sorted.
std::vector<std::string_view> universal_part(std::string_view feats) {
    std::vector<std::string_view> out;
    while (!feats.empty()) {
        const auto bar = feats.find('|');
        const auto feat = feats.substr(0, bar);
        const auto name = feat.substr(0, feat.find('='));
        if (std::find(universal_features.begin(), universal_features.end(), name) !=
            universal_features.end())
            out.push_back(feat);
        // Without a bar the feature just read was the last one, and the empty rest ends the loop.
        feats = bar == std::string_view::npos ? std::string_view() : feats.substr(bar + 1);
    }
    // Sorting lets compare treat the same features in another order as equal.
    std::sort(out.begin(), out.end());
    return out;
}

void compare(const gold_word& g, const scored_word& s, word_counts& c) {
    ++c.words;
    c.upos += g.upos == s.upos;
    c.ufeats += universal_part(g.feats) == universal_part(s.feats);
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
    // With 8 words agreeing, 10 gold and 10 of the system, the result is 200 * 8 / 20 = 80. Two
    // empty sides give 0 instead of a division by zero.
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
        // Counted before the gold token is looked at, so a token without one still adds to the
        // system's total, and so lowers F1.
        c.system += t.words.size();
        const auto* gold = sentence.gold[i];
        if (gold == nullptr) continue;
        // Lemmas of a problem word are its form as written: the token's own characters.
        auto words = t.words;
        if (words.size() == 1 && words.front().lemma.empty())
            words.front().lemma = sentence.line.substr(t.at.begin, t.at.end - t.at.begin);
        if (words.size() == 1 && gold->words.size() == 1)
            compare(gold->words.front(), words.front(), c);
        else
            compare_split(*gold, words, c);
    }
    return c;
}

std::vector<fold_scores> cross_validate(const lexicon& lex,
                                        const std::vector<tagged_treebank_sentence>& sentences,
                                        unsigned folds, const training_settings& settings) {
    std::vector<fold_scores> out(folds);
    for (unsigned f = 0; f < folds; ++f) {
        std::vector<const tagged_treebank_sentence*> train, held_out;
        // With 5 folds, sentence 7 is held out when f is 2, which the report prints as fold 3.
        for (std::size_t k = 0; k < sentences.size(); ++k)
            (k % folds == f ? held_out : train).push_back(&sentences[k]);
        const auto model = train_model(lex, train, settings);
        // Nodes of the lattices below may point at labels inside this index, so it has to live
        // until the fold is scored.
        const auto index = index_alternatives(model.alternatives);
        for (const auto* s : held_out) {
            const auto lattice = build_lattice(lex, s->line, s->words, index);
            // Node 0 of a word is its first reading with the labels it is mapped to. Both scores
            // use the same lattice, so they differ only by the nodes chosen.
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
        // Adding counts makes a fold with more words weigh more in the last row, which an average
        // of percentages would not do.
        total.guess += folds[f].guess;
        total.context += folds[f].context;
    }
    out += row("all", total.guess, total.context);
    return out;
}

}  // namespace moravil::context
