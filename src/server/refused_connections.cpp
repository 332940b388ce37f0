/*
 * Answers refused connections from one worker thread, fed through a bounded queue. refuse() puts a
 * socket in the queue under the mutex and wakes work(), which takes sockets out in order and hands
 * each to answer_busy(). Every socket passed in is closed here, either after its answer or at once
 * when the queue is full.
 */
#include "server/refused_connections.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <string_view>

#include "server/deadline_stream.hpp"

namespace moravil::server {

namespace {

constexpr std::string_view busy_answer =
    "HTTP/1.1 503 Service Unavailable\r\n"
    "Content-Type: text/plain; charset=utf-8\r\n"
    "Content-Length: 62\r\n"
    "Retry-After: 1\r\n"
    "Connection: close\r\n"
    "\r\n"
    "the server is busy: every thread and place in the queue taken\n";
// The body is written out twice, so a new wording has to change here, in busy_answer and in both
// lengths.
static_assert(std::string_view("the server is busy: every thread and place in the queue taken\n")
                  .size() == 62);

// Reads what the client sends until it waits for an answer, for at most the given time.
void read_what_was_sent(int socket, std::chrono::milliseconds time) {
    std::array<char, 4096> buffer{};
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until &&
           wait_readable(socket, std::chrono::milliseconds(50))) {
        // Zero means the client has ended its side and a negative result an error, so nothing more
        // is worth waiting for.
        if (::recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT) <= 0) return;
    }
}

void answer_busy(int socket) {
    read_what_was_sent(socket, std::chrono::milliseconds(200));
    ::send(socket, busy_answer.data(), busy_answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(socket, SHUT_WR);
    // Closing with received bytes still unread can make TCP send a reset, which may destroy the
    // answer before the client reads it.
    read_what_was_sent(socket, std::chrono::milliseconds(200));
    ::close(socket);
}

}  // namespace

// thread_ is the last member declared, so the mutex, condition, queue and flag exist before work()
// uses them.
refused_connections::refused_connections() : thread_([this] { work(); }) {}

refused_connections::~refused_connections() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, or the worker could test the flag, miss the notification and sleep
        // for good.
        ending_ = true;
    }
    ready_.notify_one();
    thread_.join();
}

void refused_connections::refuse(int socket) {
    {
        const std::lock_guard lock(mutex_);
        if (sockets_.size() < most_waiting) {
            sockets_.push_back(socket);
            ready_.notify_one();
            return;
        }
    }
    ::close(socket);
}

void refused_connections::work() {
    while (true) {
        int socket;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return ending_ || !sockets_.empty(); });
            // An empty queue after the wait means ending_ is set; sockets still queued are
            // answered first.
            if (sockets_.empty()) return;
            socket = sockets_.front();
            sockets_.pop_front();
        }
        // Runs with the mutex released, so refuse() does not wait on a slow client.
        answer_busy(socket);
    }
}

}  // namespace moravil::server
