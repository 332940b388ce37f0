// A set of threads taking tasks from one queue, each with its own analysis cache: the threads
// a batch run tags on. It has as many threads as the system gave, up to the number asked for.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "tagger/driver/word_cache.hpp"

namespace moravil::pipeline {

class worker_pool {
  public:
    // A task, run on one of the threads with that thread's cache.
    using task = std::function<void(word_cache& cache)>;

    // Starts up to the number of threads asked for, each with a cache of the given bounds.
    worker_pool(unsigned threads, std::size_t cache_entries, std::size_t cache_bytes);
    // Runs the tasks still queued, then ends the threads.
    ~worker_pool();
    worker_pool(const worker_pool&) = delete;
    worker_pool& operator=(const worker_pool&) = delete;

    // The number of threads the system gave (0 when it gave none).
    std::size_t threads() const { return threads_.size(); }

    // Queues the task; the future is ready once it has run, and holds what it threw.
    std::future<void> submit(task t);

  private:
    void work(std::size_t cache_entries, std::size_t cache_bytes);

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::packaged_task<void(word_cache&)>> tasks_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace moravil::pipeline
