// Connections refused because the queue is full: each is answered 503 on a thread of its own
// (the thread that accepts connections must not wait on a client), after what the client has
// already sent is read, so that it reads the answer rather than a reset connection.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

namespace moravil::server {

class refused_connections {
  public:
    refused_connections();
    // Answers every connection handed over, then ends its thread.
    ~refused_connections();
    refused_connections(const refused_connections&) = delete;
    refused_connections& operator=(const refused_connections&) = delete;

    // Takes the socket over: it is answered 503 and closed. When too many wait already, it is
    // closed at once.
    void refuse(int socket);

  private:
    void work();

    static constexpr std::size_t most_waiting = 256;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<int> sockets_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace moravil::server
