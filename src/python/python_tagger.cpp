/*
 * Loads the knowledge once and lends analysis caches to calls that may run on several threads. A
 * lease takes a free cache or makes one, and its destructor puts the cache back for a later call.
 */
#include "python/python_tagger.hpp"

#include <new>

#include "batch/parallel_tagger.hpp"
#include "python/installed_data.hpp"
#include "tagger/store/data_files.hpp"
#include "tagger/store/knowledge.hpp"

namespace moravil::python {

std::string lexicon_name(const tagger_options& options) {
    return options.lexicon.value_or(std::string(default_lexicon_file));
}

python_tagger::python_tagger(const tagger_options& options)
    : layers_{.extended = options.extended || options.guess, .guess = options.guess} {
    load_knowledge(store_, {find_data_file(lexicon_name(options), module_data_directories()),
                            options.user_tags});
}

cache_lease::cache_lease(const python_tagger& tagger) : tagger_(tagger) {
    {
        const std::lock_guard lock(tagger_.caches_mutex_);
        if (!tagger_.free_caches_.empty()) {
            // Taking from the back gives the cache returned last.
            cache_ = std::move(tagger_.free_caches_.back());
            tagger_.free_caches_.pop_back();
        }
    }
    // The bounds of the batch mode's caches (at most 8 MiB each).
    const batch::parallel_options bounds;
    // Built after the lock is released, so other threads need not wait for the allocation.
    if (!cache_) cache_ = std::make_unique<word_cache>(bounds.cache_entries, bounds.cache_bytes);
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
