// The word caches of the threads that tag requests. A cache serves one set of layers, so each
// model has its own; a request borrows one for its model while it is tagged and gives it back,
// so that the next request of that model finds the words already analysed.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "tagger/driver/word_cache.hpp"

namespace moravil::server {

class cache_pool {
  public:
    // A cache borrowed for one model; given back when the lease ends.
    class lease {
      public:
        lease(cache_pool& pool, std::size_t model, std::unique_ptr<word_cache> cache)
            : pool_(pool), model_(model), cache_(std::move(cache)) {}
        lease(const lease&) = delete;
        lease& operator=(const lease&) = delete;
        ~lease() { pool_.give_back(model_, std::move(cache_)); }
        word_cache& cache() { return *cache_; }

      private:
        cache_pool& pool_;
        std::size_t model_;
        std::unique_ptr<word_cache> cache_;
    };

    explicit cache_pool(std::size_t models) : idle_(models) {}

    // A cache of the model (its index in the model table): one given back before, or a new one.
    lease borrow(std::size_t model) {
        std::unique_ptr<word_cache> cache;
        {
            const std::lock_guard lock(mutex_);
            auto& idle = idle_.at(model);
            if (!idle.empty()) {
                cache = std::move(idle.back());
                idle.pop_back();
            }
        }
        if (!cache) cache = std::make_unique<word_cache>();
        return lease(*this, model, std::move(cache));
    }

  private:
    void give_back(std::size_t model, std::unique_ptr<word_cache> cache) {
        const std::lock_guard lock(mutex_);
        idle_.at(model).push_back(std::move(cache));
    }

    std::mutex mutex_;
    std::vector<std::vector<std::unique_ptr<word_cache>>> idle_;
};

}  // namespace moravil::server
