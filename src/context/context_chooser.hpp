// --context: the readings of a line's words chosen by the trained model, for the outputs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "context/context_model.hpp"
#include "context/reading_lattice.hpp"
#include "output/reading_chooser.hpp"

namespace moravil::context {

// The reading the model chooses for each of the words (see reading_chooser): the reading and
// label of its node on the best path. A word whose node is not its first (the layers' own
// reading with its mapped labels) has the source context; its words always take the node's
// labels.
// index is the model's alternative table as index_alternatives gives it.
std::vector<output::chosen_reading> choose_readings(const lexicon& lex, std::string_view line,
                                                    const std::vector<output::placed_word>& words,
                                                    const context_model& model,
                                                    const alternative_index& index,
                                                    reading_cache* cache = nullptr);

// A chooser with its model, shared by the threads of a run.
class context_chooser final : public output::reading_chooser {
  public:
    explicit context_chooser(context_model model)
        : model_(std::move(model)), index_(index_alternatives(model_.alternatives)) {}
    std::vector<output::chosen_reading> choose(
        const lexicon& lex, std::string_view line,
        const std::vector<output::placed_word>& words) const override {
        return choose_readings(lex, line, words, model_, index_, &cache_);
    }
    const context_model& model() const { return model_; }

  private:
    context_model model_;
    alternative_index index_;
    mutable reading_cache cache_;  // safe to share: it locks its own parts
};

// The model file a run reads: the one named, else context.model among the data files (the
// current directory, MORAVIL_DATA, the installed data directory). Throws model_fault when none
// is found.
std::string model_path(const std::string& named);

}  // namespace moravil::context
