/*
 * Puts a time limit on a connection's reads and writes by polling the socket before each transfer.
 * read hands out bytes from a buffer and calls recv only when that is empty, while write sends
 * straight from the caller's bytes. A wait that runs out gives false from the readiness tests and
 * -1 from the transfers.
 */
#include "server/deadline_stream.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace moravil::server {

namespace {

// Waits for the socket to be ready for the events until the deadline; true when it is.
bool wait_for(int socket, short events, deadline_stream::clock::time_point deadline) {
    while (true) {
        const auto now = deadline_stream::clock::now();
        if (now >= deadline) return false;
        // The cast drops fractions of a millisecond, so 1 is added below: with 0.4 ms left poll
        // waits 1 ms instead of returning at once in a busy loop. The cap of 1000 keeps a distant
        // deadline within int, and the loop then reads the clock again.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        pollfd p{socket, events, 0};
        const int n =
            ::poll(&p, 1, static_cast<int>(std::clamp<long long>(left.count() + 1, 1, 1000)));
        // An error or hang-up also makes poll return above 0; the recv or send that follows
        // reports it.
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

void address_of(const sockaddr_storage& addr, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto& a = reinterpret_cast<const sockaddr_in&>(addr);
        inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
        port = ntohs(a.sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto& a = reinterpret_cast<const sockaddr_in6&>(addr);
        inet_ntop(AF_INET6, &a.sin6_addr, text, sizeof text);
        port = ntohs(a.sin6_port);
    }
    // A family other than these two gives an empty ip and leaves port untouched.
    ip = text;
}

}  // namespace

bool wait_readable(int socket, std::chrono::milliseconds time) {
    pollfd p{socket, POLLIN, 0};
    int n;
    do {
        n = ::poll(&p, 1, static_cast<int>(time.count()));
    } while (n < 0 && errno == EINTR);
    return n > 0;
}

bool deadline_stream::is_readable() const {
    // The buffer is asked first because poll knows nothing of bytes already taken from the socket.
    return holds_unread() || wait_for(socket_, POLLIN, deadline_);
}

bool deadline_stream::is_writable() const {
    return wait_for(socket_, POLLOUT, deadline_ + write_grace);
}

ssize_t deadline_stream::read(char* ptr, std::size_t size) {
    if (!holds_unread()) {
        if (!wait_for(socket_, POLLIN, deadline_)) return -1;
        ssize_t n;
        do {
            n = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
        } while (n < 0 && errno == EINTR);
        // 0 means the peer has closed, a negative value an error; the buffer stays empty in both
        // cases.
        if (n <= 0) return n;
        begin_ = 0;
        end_ = static_cast<std::size_t>(n);
    }
    const auto n = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_.data() + begin_, n);
    begin_ += n;
    return static_cast<ssize_t>(n);
}

ssize_t deadline_stream::write(const char* ptr, std::size_t size) {
    if (!wait_for(socket_, POLLOUT, deadline_ + write_grace)) return -1;
    ssize_t n;
    do {
        // MSG_NOSIGNAL makes a closed connection an error here instead of a SIGPIPE. Fewer bytes
        // than size may be sent, so the count is returned.
        n = ::send(socket_, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
}

void deadline_stream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t length = sizeof addr;
    if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
        address_of(addr, ip, port);
}

void deadline_stream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t length = sizeof addr;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&addr), &length) == 0)
        address_of(addr, ip, port);
}

}  // namespace moravil::server
