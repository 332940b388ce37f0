// The trained disambiguator's model: the weights of its features, the table of labels a
// reading may take beside its mapped one, and the fingerprint of what its features depend on
// (the universal mapping table and the reading walk). It is kept in a text file that ends in a
// checksum, so that a damaged or stale file is refused rather than used.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/universal_line.hpp"

namespace moravil::context {

// The name of the model file among the data files.
inline constexpr std::string_view model_file_name = "context.model";

// A model file that cannot be used: the file, the line (0 for none) and what is wrong.
struct model_fault {
    std::string file;
    long line = 0;
    std::string what;
};

// The fingerprint of what a model's features depend on: the text of the universal mapping table
// the program was built with, the version of the reading walk and that of the features.
std::uint64_t current_fingerprint();

// The labels (parts of speech and features of a token's words) a reading may take beside the
// ones it is mapped to, by the reading's key (see reading_key): learnt from the treebank, where
// its convention depends on the context (AUX or VERB, VERB or ADJ, a person's gender).
using alternative_table = std::map<std::string, std::vector<output::universal_labels>, std::less<>>;

// The labels of a token's words as one text: "UPOS FEATS" of each word, joined by " + ".
std::string labels_text(const output::universal_labels& labels);

// The labels a labels_text gives; nothing for a malformed text.
std::optional<output::universal_labels> labels_of_text(std::string_view text);

// The key of a reading for the alternative table: its layer ("nul" for a problem word), a tab
// and the labels_text of its words.
std::string reading_key(std::string_view source, const output::universal_labels& labels);

struct context_model {
    // The weights fold feature keys into 2^hash_bits places; the transition tables of the parts
    // of speech (two and three in a row) follow them.
    static constexpr unsigned hash_bits = 18;
    static constexpr std::size_t hashed_size = std::size_t{1} << hash_bits;
    static constexpr std::size_t weight_count = hashed_size + 19 * 19 + 19 * 19 * 19;

    std::uint64_t fingerprint = current_fingerprint();
    alternative_table alternatives;  // index_alternatives makes the index a lattice reads
    std::vector<float> weights = std::vector<float>(weight_count, 0.0f);
};

// The place of a feature key among the hashed weights.
constexpr std::uint32_t hashed_place(std::uint64_t key) {
    return static_cast<std::uint32_t>(key & (context_model::hashed_size - 1));
}

// The model in its file form: every non-zero weight, exactly (hexadecimal floating point), in
// the order of its place, so that the same model always gives the same bytes.
std::string model_text(const context_model& model);

// Writes the model to the file; throws model_fault when it cannot be written.
void save_model(const context_model& model, const std::string& path);

// Reads a model from its text; throws model_fault (with file as the name given) when the
// text is damaged (its checksum does not match, a line is malformed) or when its fingerprint is
// not the program's: a model trained on another mapping would choose by stale features.
context_model parse_model(std::string_view text, const std::string& file);

// Reads the model file; throws model_fault when it cannot be read or is refused as above.
context_model load_model(const std::string& path);

}  // namespace moravil::context
