#include "python/python_tagger.hpp"

#include <new>

#include "context/context_chooser.hpp"
#include "pipeline/parallel_tagger.hpp"
#include "python/installed_data.hpp"
#include "tagger/store/data_files.hpp"
#include "tagger/store/knowledge.hpp"

namespace moravil::python {

python_tagger::python_tagger(const output::run_options& options,
                             const std::optional<std::string>& model)
    : store_(std::make_shared<record_store>()), options_(options) {
    load_knowledge(
        *store_, {find_data_file(options.knowledge.lexicon.value_or(""), module_data_directories()),
                  options.knowledge.user_tags});
    if (model)
        chooser_ = std::make_shared<const context::context_chooser>(context::load_model(*model));
}

output::run_options python_tagger::run_options(output::output_format format,
                                               input_script script) const {
    auto options = options_;
    options.format = format;
    options.script = script;
    return options;
}

cache_lease::cache_lease(const python_tagger& tagger) : tagger_(tagger) {
    {
        const std::lock_guard lock(tagger_.caches_mutex_);
        if (!tagger_.free_caches_.empty()) {
            cache_ = std::move(tagger_.free_caches_.back());
            tagger_.free_caches_.pop_back();
        }
    }
    // The bounds of the batch mode's caches (at most 8 MiB each).
    // A tagger choosing in context keeps each word under its chosen labels too, and has twice
    // the room, as the command line gives it.
    const pipeline::parallel_options bounds;
    const auto bytes = bounds.cache_bytes * (tagger_.chooser() ? 2 : 1);
    if (!cache_) cache_ = std::make_unique<word_cache>(bounds.cache_entries, bytes);
}

// An exception leaving a destructor would end the program, so a failed push_back is swallowed;
// cache_ then still owns the cache and frees it.
cache_lease::~cache_lease() {
    const std::lock_guard lock(tagger_.caches_mutex_);
    try {
        tagger_.free_caches_.push_back(std::move(cache_));
    } catch (const std::bad_alloc&) {
        // Not kept: the next call makes a new cache.
    }
}

}  // namespace moravil::python
