// The threads that serve the server's connections and the bounded queue in front of them. A
// connection accepted while every thread is busy waits in the queue; one accepted when the
// queue is full is refused there and then (the server answers it 503), so that a burst of
// requests can neither grow the server's memory without bound nor make every client wait.
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace moravil::server {

class connection_queue : public httplib::TaskQueue {
  public:
    // threads serve the connections; capacity of them may wait.
    connection_queue(std::size_t threads, std::size_t capacity);
    ~connection_queue() override;

    // Queues the serving of a connection; when the queue is full, runs it on the calling
    // thread with refusing_here() true, for the server to answer it at once.
    void enqueue(std::function<void()> serve) override;
    // Serves every connection queued, then ends the threads.
    void shutdown() override;

    // True on the thread that is running a connection refused because the queue was full.
    bool refusing_here() const { return refusing_on_.load() == std::this_thread::get_id(); }
    // The connections waiting for a thread.
    std::size_t waiting() const;

  private:
    void work();

    std::size_t room_;       // the connections that may be served or wait at once
    std::size_t taken_ = 0;  // the connections being served or waiting
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queued_;
    bool shutting_down_ = false;
    std::atomic<std::thread::id> refusing_on_{};
    std::vector<std::thread> threads_;
};

}  // namespace moravil::server
