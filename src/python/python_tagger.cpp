#include "python/python_tagger.hpp"

#include <new>

#include "pipeline/parallel_tagger.hpp"
#include "python/installed_data.hpp"
#include "tagger/store/data_files.hpp"
#include "tagger/store/knowledge.hpp"

namespace moravil::python {

python_tagger::python_tagger(const output::run_options& options)
    : store_(std::make_shared<record_store>()), options_(options) {
    load_knowledge(
        *store_, {find_data_file(options.knowledge.lexicon.value_or(""), module_data_directories()),
                  options.knowledge.user_tags});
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
    const pipeline::parallel_options bounds;
    if (!cache_) cache_ = std::make_unique<word_cache>(bounds.cache_entries, bounds.cache_bytes);
}

cache_lease::~cache_lease() {
    const std::lock_guard lock(tagger_.caches_mutex_);
    try {
        tagger_.free_caches_.push_back(std::move(cache_));
    } catch (const std::bad_alloc&) {
        // Not kept: the next call makes a new cache.
    }
}

}  // namespace moravil::python
