/*
 * Runs queued tasks on threads that share one queue, guarded by a mutex and signalled through a
 * condition variable. Destruction marks the queue closed, and a thread leaves only once it finds
 * it empty.
 */
#include "pipeline/worker_pool.hpp"

#include <system_error>

namespace moravil::pipeline {

worker_pool::worker_pool(unsigned threads, std::size_t cache_entries, std::size_t cache_bytes) {
    try {
        for (unsigned i = 0; i < threads; ++i)
            threads_.emplace_back(
                [this, cache_entries, cache_bytes] { work(cache_entries, cache_bytes); });
    } catch (const std::system_error&) {
        // No more threads to be had (a limit on processes or on memory): go on with these.
    }
}

worker_pool::~worker_pool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock: otherwise a thread that has tested the flag but is not yet asleep
        // could miss the notification, and the join would hang.
        closing_ = true;
    }
    ready_.notify_all();
    for (auto& t : threads_) t.join();
}

std::future<void> worker_pool::submit(task t) {
    // The packaged task keeps an exception for the future, so a throwing task does not end its
    // thread.
    std::packaged_task<void(word_cache&)> queued(std::move(t));
    auto done = queued.get_future();
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(queued));
    }
    ready_.notify_one();
    return done;
}

void worker_pool::work(std::size_t cache_entries, std::size_t cache_bytes) {
    word_cache cache(cache_entries, cache_bytes);
    while (true) {
        std::packaged_task<void(word_cache&)> task;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
            if (tasks_.empty()) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task(cache);
    }
}

}  // namespace moravil::pipeline
