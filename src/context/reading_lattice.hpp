// The lattice the disambiguator searches: for every word of a stretch of a line, its readings
// and the nodes it may take (a reading with the label it is mapped to, and the labels the
// model's alternative table adds for it), each with the places of its features' weights.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "context/context_model.hpp"
#include "context/feature_keys.hpp"
#include "context/token_readings.hpp"
#include "output/reading_chooser.hpp"

namespace moravil::context {

// One way to write a word: a reading and the labels of its syntactic words.
struct lattice_node {
    std::uint32_t reading = 0;
    // One for each word of the reading: the reading's own (kept by the word's readings) or an
    // alternative's (kept by the alternative index the lattice was built with).
    const output::universal_labels* labels = nullptr;
    bool alternative = false;  // the labels are not the ones the reading is mapped to
    std::uint64_t label_key = 0;
    std::uint32_t upos = 0;             // the first word's part of speech, numbered
    std::vector<std::uint32_t> places;  // the weights of its features that do not look around
    // Set instead of places when the lattice is built for tagging with known weights: the sum
    // of the weights at those places, added in their order.
    std::optional<double> own_score;
};

struct lattice_word {
    reading_list readings;            // never empty: the first is the layers' own reading
    std::vector<lattice_node> nodes;  // never empty: the first is the layers' own reading
};

// The label key of the start of a sentence, before its first word.
inline constexpr std::uint64_t start_label_key = 0x5354415254ULL;

// The alternative table as the lattice asks it: by the key of a reading's layer and labels
// (reading_index_key), the alternative labels with their label keys.
struct indexed_labels {
    output::universal_labels labels;
    std::uint64_t label_key;
};
using alternative_index = std::unordered_map<std::uint64_t, std::vector<indexed_labels>>;
alternative_index index_alternatives(const alternative_table& table);

// The key of a reading's labels (the text of labels_text), and of its layer and labels.
std::uint64_t label_key_of(const output::universal_labels& labels);
constexpr std::uint64_t reading_index_key(std::string_view source, std::uint64_t label_key) {
    return mix(text_key(source), label_key);
}

// The lattice of the words of a stretch of a line (line: the line their spans index, trailing
// blanks removed), its readings taken from the cache when one is given. Each word's readings are
// mapped in the context of its neighbours' first
// readings, as a run without --context maps them. The lattice points into the alternatives,
// which must outlive it. Given the weights it is tagged with, each
// node keeps the score of its own features rather than their places (tagging reads no more).
std::vector<lattice_word> build_lattice(const lexicon& lex, std::string_view line,
                                        const std::vector<output::placed_word>& words,
                                        const alternative_index& alternatives,
                                        reading_cache* cache = nullptr,
                                        std::span<const float> weights = {});

// The source name of a reading for the alternative table: its layer, or "nul" for a problem
// word.
std::string_view reading_source(const token_reading& reading);

// The places of the weights of the transitions into a node: from the labels of the node
// before (prev_label), from its part of speech (prev_upos), and from the parts of speech of
// the two before (upos_before_prev, prev_upos). The start of a sentence stands for a word
// before the first (start_label_key, sentence_start).
struct transition_places {
    std::uint32_t label_pair;
    std::uint32_t upos_pair;
    std::uint32_t upos_triple;
};
transition_places transitions(std::uint64_t prev_label, std::uint32_t upos_before_prev,
                              std::uint32_t prev_upos, const lattice_node& node);

// The parts of transitions, for a search that scores them separately.
std::uint32_t label_pair_place(std::uint64_t prev_label, std::uint64_t label);
constexpr std::uint32_t upos_pair_place(std::uint32_t prev, std::uint32_t upos) {
    return static_cast<std::uint32_t>(context_model::hashed_size) + prev * upos_values + upos;
}
constexpr std::uint32_t upos_triple_place(std::uint32_t before_prev, std::uint32_t prev,
                                          std::uint32_t upos) {
    return static_cast<std::uint32_t>(context_model::hashed_size) + upos_values * upos_values +
           (before_prev * upos_values + prev) * upos_values + upos;
}

}  // namespace moravil::context
