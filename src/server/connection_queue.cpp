/*
 * Runs connections on a fixed set of threads and counts each one it takes from queueing until its
 * serving returns. One that finds no room is served by the thread that called enqueue.
 */
#include "server/connection_queue.hpp"

namespace moravil::server {

// With 4 threads and a capacity of 16, a connection arriving while 20 are taken is refused.
connection_queue::connection_queue(std::size_t threads, std::size_t capacity)
    : room_(threads + capacity) {
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

connection_queue::~connection_queue() { shutdown(); }

void connection_queue::enqueue(std::function<void()> serve) {
    {
        const std::lock_guard lock(mutex_);
        if (taken_ < room_) {
            ++taken_;
            queued_.push_back(std::move(serve));
            ready_.notify_one();
            return;
        }
    }
    // The lock is released by now, so the workers go on while this thread answers the refusal.
    refusing_on_ = std::this_thread::get_id();
    serve();
    refusing_on_ = std::thread::id{};
}

void connection_queue::shutdown() {
    {
        const std::lock_guard lock(mutex_);
        shutting_down_ = true;
    }
    ready_.notify_all();
    for (auto& t : threads_)
        if (t.joinable()) t.join();
}

std::size_t connection_queue::waiting() const {
    const std::lock_guard lock(mutex_);
    return queued_.size();
}

void connection_queue::work() {
    while (true) {
        std::function<void()> serve;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return shutting_down_ || !queued_.empty(); });
            // Shutdown alone does not end a thread: it leaves only once nothing is queued.
            if (queued_.empty()) return;
            serve = std::move(queued_.front());
            queued_.pop_front();
        }
        serve();
        const std::lock_guard lock(mutex_);
        --taken_;
    }
}

}  // namespace moravil::server
