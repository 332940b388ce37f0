// The tagger a Python program holds: the knowledge loaded once (the lexicon and the user tag
// files, as the command line loads them) and the layers its analyses ask. It is only read
// once loaded, so several threads may tag with it at once.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "output/reading_chooser.hpp"
#include "output/run_options.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/driver/word_cache.hpp"
#include "tagger/store/records.hpp"

namespace moravil::python {

class python_tagger;

// An analysis cache borrowed from a tagger for one call, given back when the call ends: each
// thread tagging at a time has a cache of its own, and the next call finds it warm.
class cache_lease {
  public:
    explicit cache_lease(const python_tagger& tagger);
    ~cache_lease();
    cache_lease(const cache_lease&) = delete;
    cache_lease& operator=(const cache_lease&) = delete;
    word_cache& cache() { return *cache_; }

  private:
    const python_tagger& tagger_;
    std::unique_ptr<word_cache> cache_;
};

class python_tagger {
  public:
    // Loads the knowledge the options name (their lexicon and user tag files) for tagging
    // with their layers; throws stop as load_knowledge does. A lexicon named without a
    // directory and not in the current directory is read from the data directories, those of
    // the module included.
    // With a model (a model file's path), the readings are chosen in context with it, as
    // --context --model does; throws context::model_fault for a model it refuses.
    explicit python_tagger(const output::run_options& options,
                           const std::optional<std::string>& model = std::nullopt);

    const lexicon& lex() const { return store_->lex(); }
    // The knowledge, shared with the tagged lines that its Words read.
    std::shared_ptr<const record_store> knowledge() const { return store_; }
    tagging_layers layers() const { return options_.layers; }
    // The options a call runs with: the tagger's knowledge and layers, with the call's format
    // and choice of which lines are Unicode Tamil.
    output::run_options run_options(output::output_format format, input_script script) const;
    // --context: the chooser every call tags with, or nullptr.
    const output::reading_chooser* chooser() const { return chooser_.get(); }
    // The lexicon holds no words records (every word would be a problem word).
    bool without_words() const { return holds_no_words(*store_); }

  private:
    friend class cache_lease;
    std::shared_ptr<record_store> store_;
    output::run_options options_;
    std::shared_ptr<const output::reading_chooser> chooser_;
    // The caches not lent out; as many are made as calls run at once.
    mutable std::mutex caches_mutex_;
    mutable std::vector<std::unique_ptr<word_cache>> free_caches_;
};

}  // namespace moravil::python
