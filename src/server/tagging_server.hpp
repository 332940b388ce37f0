// moravil-server's HTTP side: the routes of the REST interface and of the web page over one
// loaded lexicon, each connection served by a bounded set of threads with a bounded queue,
// every request within its time.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "server/cache_pool.hpp"
#include "server/connection_queue.hpp"
#include "server/process.hpp"
#include "server/refused_connections.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::server {

// What the server allows each connection and request.
struct server_limits {
    std::size_t threads = 1;
    std::size_t queue = 64;
    std::chrono::seconds timeout{30};
    std::size_t max_request = std::size_t{16} << 20;
    std::size_t max_line = std::size_t{1} << 20;
};

class tagging_server : public httplib::Server {
  public:
    // The lexicon must outlive the server.
    tagging_server(const lexicon& lex, const server_limits& limits);

    // Binds to the address and port, with room for a burst of connections waiting to be
    // accepted; false when the address cannot be bound.
    bool bind(const std::string& host, int port);

  private:
    // Serves the requests of one connection in turn (a client may keep it open for more), each
    // within its time; a connection refused by the queue is answered 503.
    bool process_and_close_socket(int socket) override;
    void add_routes();
    // Marks the connection of the request being answered to be closed after the answer; the
    // connection's loop asks with closing() once the request is done (true once for a request
    // so marked).
    void close_after(const httplib::Request& req);
    bool closing(const httplib::Request* req);
    // The one line that answers a request over the size limit.
    std::string too_large() const;
    void answer_process(const process_params& params, httplib::Response& res);

    const lexicon& lex_;
    server_limits limits_;
    cache_pool caches_;
    connection_queue* queue_ = nullptr;  // owned by the HTTP library once listening
    refused_connections refused_;
    std::mutex closing_mutex_;
    std::vector<const httplib::Request*> closing_;
};

}  // namespace moravil::server
