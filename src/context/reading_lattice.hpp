// The lattice the disambiguator searches: for every word of a stretch of a line, its readings
// and the nodes it may take (a reading with the label it is mapped to, and the labels the
// model's alternative table adds for it), each with the places of its features' weights.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "batch/reading_chooser.hpp"
#include "context/context_model.hpp"
#include "context/token_readings.hpp"

namespace moravil::context {

// One way to write a word: a reading and the label of its first syntactic word.
struct lattice_node {
    std::uint32_t reading = 0;
    batch::upos_feats label;
    bool alternative = false;  // the label is not the one the reading is mapped to
    std::uint64_t label_key = 0;
    std::uint32_t upos = 0;             // the label's part of speech, numbered (feature_keys)
    std::vector<std::uint32_t> places;  // the weights of its features that do not look around
};

struct lattice_word {
    std::vector<token_reading> readings;
    std::vector<lattice_node> nodes;  // never empty: the first is the layers' own reading
};

// The label key of the start of a sentence, before its first word.
inline constexpr std::uint64_t start_label_key = 0x5354415254ULL;

// The lattice of the words of a stretch of a line (line: the line their spans index, trailing
// blanks removed). Each word's readings are mapped in the context of its neighbours' first
// readings, as a run without --context maps them.
std::vector<lattice_word> build_lattice(const lexicon& lex, std::string_view line,
                                        const std::vector<batch::placed_word>& words,
                                        const alternative_table& alternatives);

// The source name of a reading for the alternative table: its layer, or "nul" for a problem
// word.
std::string_view reading_source(const token_reading& reading);

// The places of the weights of the transition features from the node before (prev; nullptr at
// the start) to the node (node) with the part of speech two before (upos_before_prev).
struct transition_places {
    std::uint32_t label_pair;
    std::uint32_t upos_pair;
    std::uint32_t upos_triple;
};
transition_places transitions(std::uint64_t prev_label, std::uint32_t upos_before_prev,
                              std::uint32_t prev_upos, const lattice_node& node);

}  // namespace moravil::context
