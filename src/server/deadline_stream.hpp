// A connection's socket as the HTTP library reads and writes it, with a deadline: every read
// and write waits only until the request's time is up, so that a client that sends or reads
// slowly, or not at all, is cut off when its request's time is over however it trickles.
#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>

namespace moravil::server {

class deadline_stream : public httplib::Stream {
  public:
    using clock = std::chrono::steady_clock;

    explicit deadline_stream(int socket) : socket_(socket) {}

    // Reads must be done by the deadline; writes may go on for a grace after it, so that an
    // answer made just in time can still be sent.
    void set_deadline(clock::time_point deadline) { deadline_ = deadline; }
    // True when bytes of the next request have been read already (a client that sends its
    // requests without waiting for the answers).
    bool holds_unread() const { return begin_ < end_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, std::size_t size) override;
    ssize_t write(const char* ptr, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return socket_; }

  private:
    static constexpr std::chrono::seconds write_grace{5};

    int socket_;
    clock::time_point deadline_ = clock::time_point::max();
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// Waits until the socket has bytes to read, it is closed, or the time is over; true for the
// first two.
bool wait_readable(int socket, std::chrono::milliseconds time);

}  // namespace moravil::server
