/*
 * Picks a reading for each word of a line: it builds the lattice, finds its best path under the
 * model's weights and copies out the nodes on it. Words, lattice and path share one index, so
 * entry i is the same word in all three.
 */
#include "context/context_chooser.hpp"

#include "context/best_path.hpp"
#include "context/reading_lattice.hpp"
#include "tagger/store/data_files.hpp"
#include "tagger/store/stop.hpp"

namespace moravil::context {

std::vector<output::chosen_reading> choose_readings(const lexicon& lex, std::string_view line,
                                                    const std::vector<output::placed_word>& words,
                                                    const context_model& model,
                                                    const alternative_index& index,
                                                    reading_cache* cache) {
    const auto lattice = build_lattice(lex, line, words, index, cache, model.weights);
    const auto path = best_path<float>(lattice, model.weights);
    std::vector<output::chosen_reading> out;
    out.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& node = lattice[i].nodes[path[i]];
        output::chosen_reading chosen{(*lattice[i].readings)[node.reading].result, *node.labels};
        // Only the copy is marked; the reading held by the lattice keeps its source.
        if (path[i] != 0) chosen.result.source = analysis_source::context;
        out.push_back(std::move(chosen));
    }
    return out;
}

std::string model_path(const std::string& named) {
    if (!named.empty()) return named;
    try {
        return find_data_file(model_file_name);
    } catch (const stop& s) {
        // Rethrown as model_fault, so a missing default model reaches the same handler as a bad
        // one.
        throw model_fault{std::string(model_file_name), 0, s.what};
    }
}

}  // namespace moravil::context
