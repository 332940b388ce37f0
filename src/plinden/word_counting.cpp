#include "word_counting.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace plinden {

namespace {

// The most threads that count at once; the reading thread hands them blocks.
constexpr unsigned most_counters = 4;

// Blocks waiting for a counter, at most this many for each: enough to keep them busy while a
// block is read, few enough to bound the memory held.
constexpr std::size_t waiting_per_counter = 2;

// The blocks between the reading thread and the counters.
class block_queue {
  public:
    explicit block_queue(std::size_t capacity) : capacity_(capacity) {}

    // Waits for room and queues the block; false, and the block dropped, once the queue is
    // closed (a counter failed).
    bool push(std::string block) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return queue_.size() < capacity_ || closed_; });
        if (closed_) return false;
        queue_.push_back(std::move(block));
        ready_.notify_one();
        return true;
    }
    // Waits for a block; false once the queue is closed and empty.
    bool pop(std::string& block) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return !queue_.empty() || closed_; });
        if (queue_.empty()) return false;
        block = std::move(queue_.front());
        queue_.pop_front();
        room_.notify_one();
        return true;
    }
    // No more blocks will come; a counter that fails closes it too, so the reader stops waiting.
    void close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        ready_.notify_all();
        room_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable room_;
    std::deque<std::string> queue_;
    std::size_t capacity_;
    bool closed_ = false;
};

// One counting thread with its own table; what stopped it, if anything did.
struct counter {
    word_table table;
    std::uint64_t words = 0;
    std::exception_ptr failure;
};

void run_counter(counter& c, block_queue& queue, const reading_rules& rules) {
    try {
        block_counter blocks(rules);
        std::string block;
        while (queue.pop(block)) c.words += blocks.count(block, c.table);
    } catch (...) {
        c.failure = std::current_exception();
        queue.close();
    }
}

// The counting threads, closed and joined when it goes, however the reading ends.
class counting_threads {
  public:
    counting_threads(const reading_rules& rules, unsigned wanted)
        : queue_(waiting_per_counter * wanted) {
        counters_.reserve(wanted);
        threads_.reserve(wanted);
        for (unsigned i = 0; i < wanted; ++i) {
            counters_.push_back(std::make_unique<counter>());
            try {
                threads_.emplace_back(run_counter, std::ref(*counters_.back()), std::ref(queue_),
                                      std::cref(rules));
            } catch (const std::system_error&) {  // no more threads: count on those there are
                counters_.pop_back();
                break;
            }
        }
    }
    ~counting_threads() { join(); }

    bool started() const { return !threads_.empty(); }
    bool push(std::string block) { return queue_.push(std::move(block)); }

    // Waits for the counters to finish the queued blocks, then adds their tables and word
    // counts; rethrows what stopped a counter.
    void finish(word_table& table, std::uint64_t& total) {
        join();
        for (const auto& c : counters_)
            if (c->failure) std::rethrow_exception(c->failure);
        for (const auto& c : counters_) {
            table.add_counts(c->table);
            total += c->words;
        }
    }

  private:
    void join() {
        queue_.close();
        for (auto& t : threads_)
            if (t.joinable()) t.join();
    }

    block_queue queue_;
    std::vector<std::unique_ptr<counter>> counters_;
    std::vector<std::thread> threads_;
};

unsigned counters_wanted() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, most_counters);
}

}  // namespace

bool count_words(std::FILE* input, const reading_rules& rules, word_table& table,
                 std::uint64_t& total) {
    block_reader reader(input, rules.separators);
    std::string block;
    const bool read = reader.next(block);
    if (!read) return false;
    if (reader.at_end()) {  // one block: no threads for a short input
        total += block_counter(rules).count(block, table);
        return true;
    }
    counting_threads threads(rules, counters_wanted());
    if (!threads.started()) {  // no thread could be started: count here
        block_counter blocks(rules);
        for (;;) {
            total += blocks.count(block, table);
            if (reader.at_end()) return true;
            if (!reader.next(block)) return false;
        }
    }
    bool read_all = true;
    while (threads.push(std::move(block)) && !reader.at_end()) {
        block = std::string();
        if (!reader.next(block)) {
            read_all = false;
            break;
        }
    }
    threads.finish(table, total);
    return read_all;
}

}  // namespace plinden
