/*
 * Turns the tokens of a line into a lattice of choices for a search to score. build_lattice first
 * takes the readings of all words and only then makes nodes, because a word's features look at the
 * first readings on both sides. The features are hashed keys; make_node crosses each with the
 * node's labels and either stores the places of the weights or, given weights, sums them at once.
 * Transitions between nodes are not in that sum: the functions at the end give their places. Nodes
 * only point at their labels, so the readings and the alternative index must outlive them.
 */
#include "context/reading_lattice.hpp"

#include <algorithm>
#include <string>

#include "context/feature_keys.hpp"
#include "tagger/text/text.hpp"
#include "tagger/text/tokenizer.hpp"

namespace moravil::context {

namespace {

// The templates of the features: each key starts from its template's number, so that equal
// texts in different roles are different features.
enum feature_template : std::uint64_t {
    // The numbers go into the hashed keys, and so decide which weights a feature uses. Inserting
    // or reordering a template renumbers those after it, and weights trained before the change
    // would no longer belong to their features.
    bias = 1,
    form,
    suffix,
    prefix,
    previous_form,
    next_form,
    previous_tag,
    next_tag,
    previous_upos,
    next_upos,
    previous_choices,
    next_choices,
    own_choices,
    clause_end,
    reading_tag,
    reading_lemma,
    reading_source_name,
    reading_label,
    reading_rank,
    alternative_label,
    reading_words,
    reading_further,
    label_pair,
    with_upos,
    previous_suffix,
    next_suffix,
    second_previous_form,
    second_next_form,
};

constexpr std::uint64_t key(feature_template t, std::string_view text) {
    return mix(t, text_key(text));
}

// True when a mark that ends a clause, or the end of the line, follows the bytes up to end (as
// the universal mapping reads a token's context).
bool clause_ends_after(std::string_view line, std::size_t end) {
    while (end < line.size() && is_blank(static_cast<unsigned char>(line[end]))) ++end;
    return end >= line.size() ||
           std::string_view(".,;:?!").find(line[end]) != std::string_view::npos;
}

// An analysis holds its main tag first, its stem second and any further parts from index 2 on. A
// missing part reads as empty text.
std::string_view main_tag(const word_analysis& a) {
    return a.empty() ? std::string_view() : std::string_view(a[0]);
}
std::string_view stem(const word_analysis& a) {
    return a.size() > 1 ? std::string_view(a[1]) : std::string_view();
}

// The features of a word that hold for each of its nodes: its form and affixes, its
// neighbours' forms and first readings, and what every reading of theirs and its own could be.
std::vector<std::uint64_t> word_keys(const std::vector<output::placed_word>& words,
                                     const std::vector<lattice_word>& lattice, std::size_t i,
                                     bool ends_clause) {
    const auto& token = words[i].token;
    const auto word = strip_final_mark(token);
    std::vector<std::uint64_t> keys = {mix(bias, 0), key(form, token)};
    // Affixes are counted in bytes and taken without the final mark, while the form key above
    // keeps the token whole. A word abcde gives the suffixes e, de, cde, bcde and the prefixes ab,
    // abc; the length bounds keep short words from being cut past their start.
    for (std::size_t n = 1; n <= 4 && n <= word.size(); ++n)
        keys.push_back(mix(key(suffix, word.substr(word.size() - n)), n));
    for (std::size_t n = 2; n <= 3 && n <= word.size(); ++n)
        keys.push_back(mix(key(prefix, word.substr(0, n)), n));
    const auto neighbour = [&](std::size_t j, feature_template f, feature_template tag,
                               feature_template upos, feature_template choices) {
        // This one test covers both ends of the words: for i = 0 the unsigned i - 1 wraps to the
        // largest value, which is also beyond the size. A missing neighbour leaves a single key
        // that marks the edge, in place of the four below.
        if (j >= words.size()) {
            keys.push_back(mix(f, 0));
            return;
        }
        keys.push_back(key(f, words[j].token));
        keys.push_back(key(tag, main_tag(words[j].result.analysis)));
        keys.push_back(key(upos, lattice[j].readings->front().words.front().upos));
        keys.push_back(mix(choices, lattice[j].readings->front().choices_key));
    };
    neighbour(i - 1, previous_form, previous_tag, previous_upos, previous_choices);
    neighbour(i + 1, next_form, next_tag, next_upos, next_choices);
    keys.push_back(mix(own_choices, lattice[i].readings->front().choices_key));
    keys.push_back(mix(clause_end, ends_clause));
    // The endings of the neighbours: the case or verb form of the word a word depends on.
    const auto ending = [&](std::size_t j, feature_template f) {
        // No key is needed for a missing neighbour here, as the edge is already marked above.
        if (j >= words.size()) return;
        const auto w = strip_final_mark(words[j].token);
        keys.push_back(key(f, w.substr(w.size() - std::min<std::size_t>(w.size(), 3))));
    };
    ending(i - 1, previous_suffix);
    ending(i + 1, next_suffix);
    return keys;
}

// The features of one reading of a word, whatever label it takes.
std::vector<std::uint64_t> reading_keys(const token_reading& r, std::size_t rank) {
    // The rank key below stops at 2, so a fourth reading, of rank 3, shares it with the third.
    const auto& a = r.result.analysis;
    const auto& host = r.words.front();
    std::vector<std::uint64_t> keys = {
        key(reading_tag, main_tag(a)),
        key(reading_lemma, host.lemma),
        key(reading_source_name, reading_source(r)),
        mix(reading_label, r.label_key),
        mix(reading_rank, std::min<std::size_t>(rank, 2)),
        mix(reading_words, r.words.size()),
    };
    for (std::size_t k = 2; k < a.size(); ++k) keys.push_back(key(reading_further, a[k]));
    return keys;
}

lattice_node make_node(std::uint32_t reading, const output::universal_labels& labels,
                       std::uint64_t label_key, bool alternative,
                       const std::vector<std::uint64_t>& word,
                       const std::vector<std::uint64_t>& own, std::span<const float> weights) {
    lattice_node n;
    n.reading = reading;
    n.label_key = label_key;
    const bool scored = !weights.empty();
    // Each key gives three places, and the 1 counts the alternative_label key added last: 20 word
    // keys and 7 of the reading make 3 * 28 = 84 places.
    if (!scored) n.places.reserve(3 * (word.size() + own.size() + 1));
    n.upos = upos_number(labels.front().upos);
    // The first word's label alone, so that what is learnt of a host holds whatever follows it.
    const auto host_key = mix(text_key(labels.front().upos), text_key(labels.front().feats));
    n.labels = &labels;
    n.alternative = alternative;
    const auto upos_key = mix(with_upos, n.upos);
    double score = 0;
    const auto place = [&](std::uint32_t p) {
        if (scored)
            score += weights[p];
        else
            n.places.push_back(p);
    };
    // Each feature is weighed at three grains: with the labels of all the words, with the first
    // word's labels and with its part of speech alone. A rare label thus still draws on weights
    // that commoner labels share with it.
    const auto add = [&](std::uint64_t k) {
        place(hashed_place(mix(k, n.label_key)));
        place(hashed_place(mix(k, host_key)));
        place(hashed_place(mix(k, upos_key)));
    };
    for (auto k : word) add(k);
    for (auto k : own) add(k);
    add(mix(alternative_label, alternative));
    if (scored) n.own_score = score;
    return n;
}

}  // namespace

std::uint64_t label_key_of(const output::universal_labels& labels) {
    return text_key(labels_text(labels));
}

alternative_index index_alternatives(const alternative_table& table) {
    alternative_index index;
    for (const auto& [key, alternatives] : table) {
        // The text before the tab is the layer, the text after it the labels. The labels are
        // parsed and keyed anew by label_key_of, so that the entry is found under the key a
        // reading with those labels asks for; an entry that does not parse is skipped.
        const auto tab = key.find('\t');
        const auto labels = labels_of_text(std::string_view(key).substr(tab + 1));
        if (!labels) continue;
        auto& out =
            index[reading_index_key(std::string_view(key).substr(0, tab), label_key_of(*labels))];
        for (const auto& l : alternatives) out.push_back({l, label_key_of(l)});
    }
    return index;
}

std::string_view reading_source(const token_reading& reading) {
    // Tested before the layer, so a problem word goes under "nul" whichever layer gave it.
    if (main_tag(reading.result.analysis) == "nul") return "nul";
    return source_name(reading.result.source);
}

std::vector<lattice_word> build_lattice(const lexicon& lex, std::string_view line,
                                        const std::vector<output::placed_word>& words,
                                        const alternative_index& alternatives, reading_cache* cache,
                                        std::span<const float> weights) {
    std::vector<lattice_word> lattice(words.size());
    std::vector<bool> ends_clause(words.size());
    // This pass runs from left to right because after_person needs the readings of the word
    // before. The tag before and the stem after come from the results passed in, so no word's
    // mapping depends on the node a search picks later.
    for (std::size_t i = 0; i < words.size(); ++i) {
        ends_clause[i] = clause_ends_after(line, words[i].at.end);
        // A name after a word that names a person is a person's, as the mapping reads it.
        const bool after_person =
            i > 0 && output::names_a_person(lattice[i - 1].readings->front().words.back());
        const output::word_context context{
            ends_clause[i], i > 0 ? main_tag(words[i - 1].result.analysis) : std::string_view(),
            i + 1 < words.size() ? stem(words[i + 1].result.analysis) : std::string_view(),
            after_person};
        lattice[i].readings = token_readings(lex, words[i].token, words[i].result, context, cache);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto& w = lattice[i];
        const auto shared = word_keys(words, lattice, i, ends_clause[i]);
        // Alternatives already added are seen as well, so when two readings offer the same new
        // labels, only the earlier reading gets a node for them.
        const auto has_labels = [&](std::uint64_t label_key) {
            return std::any_of(w.nodes.begin(), w.nodes.end(),
                               [&](const lattice_node& n) { return n.label_key == label_key; });
        };
        const auto& readings = *w.readings;
        std::vector<std::vector<std::uint64_t>> own(readings.size());
        w.nodes.reserve(readings.size() + 2);
        // One node per reading, in order, even when two readings share their labels: node r
        // belongs to reading r, which the lookup below relies on, and node 0 stays the layers' own
        // reading.
        for (std::uint32_t r = 0; r < readings.size(); ++r) {
            own[r] = reading_keys(readings[r], r);
            w.nodes.push_back(make_node(r, readings[r].labels, readings[r].label_key, false, shared,
                                        own[r], weights));
        }
        // The alternatives come after every reading's own labels: labels a reading is mapped
        // to are taken with that reading's lemma and words.
        for (std::uint32_t r = 0; r < readings.size(); ++r) {
            const auto found = alternatives.find(
                reading_index_key(reading_source(readings[r]), w.nodes[r].label_key));
            if (found == alternatives.end()) continue;
            // Labels go one to each word, so an alternative with two labels cannot be put on a
            // reading of one word.
            for (const auto& alternative : found->second)
                if (alternative.labels.size() == readings[r].words.size() &&
                    !has_labels(alternative.label_key))
                    w.nodes.push_back(make_node(r, alternative.labels, alternative.label_key, true,
                                                shared, own[r], weights));
        }
    }
    return lattice;
}

std::uint32_t label_pair_place(std::uint64_t prev_label, std::uint64_t label) {
    // The nested mix keeps the order, so A before B has another key than B before A. The place
    // lies among the hashed weights, which other features share.
    return hashed_place(mix(mix(label_pair, prev_label), label));
}

// The part-of-speech places lie in their own tables after the 262144 hashed weights, with 19
// values to a side. For a sentence that starts with a NOUN (7), both earlier numbers are 18: the
// pair is at 262144 + 18 * 19 + 7 = 262493, the triple at 262144 + 361 + (18 * 19 + 18) * 19 + 7 =
// 269352.
transition_places transitions(std::uint64_t prev_label, std::uint32_t upos_before_prev,
                              std::uint32_t prev_upos, const lattice_node& node) {
    return {label_pair_place(prev_label, node.label_key), upos_pair_place(prev_upos, node.upos),
            upos_triple_place(upos_before_prev, prev_upos, node.upos)};
}

}  // namespace moravil::context
