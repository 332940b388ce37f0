// moravil-server: tags Tamil text over HTTP for programs (the REST interface of the UD pipeline
// servers) and for people (a web page), with the lexicon loaded once. SIGTERM or SIGINT stops
// it: the requests in flight are finished, and it exits 0.
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include "server/server_options.hpp"
#include "server/tagging_server.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/stop.hpp"

namespace {

using namespace moravil;

int serve(const server::server_options& o) {
    record_store store;
    try {
        load_knowledge(store, {o.lexicon, o.user_tags});
    } catch (const stop& s) {
        std::cerr << "moravil-server: " << stop_message_place_first(s) << "\n";
        return 1;
    }
    server::server_limits limits;
    limits.threads = o.threads ? o.threads : std::max(1u, std::thread::hardware_concurrency());
    limits.queue = o.queue;
    limits.timeout = o.timeout;
    limits.max_request = o.max_request;
    limits.max_line = o.max_line;
    server::tagging_server http(store.lex(), limits);
    if (!http.bind(o.host, o.port)) {
        std::cerr << "moravil-server: cannot listen on " << o.host << " port " << o.port << "\n";
        return 1;
    }
    std::cerr << "moravil-server: listening on http://" << o.host << ":" << o.port << "/\n";
    // The signals are taken by a thread of their own (they are blocked in every other thread):
    // a stop asked for there lets the requests in flight finish.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stops, &signal);
        http.stop();
    });
    const bool listened = http.listen_after_bind();
    // Ended otherwise than by a signal: the signal thread is woken to end as well.
    if (http.is_running() || !listened) pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    if (!listened) {
        std::cerr << "moravil-server: the server failed while listening\n";
        return 1;
    }
    std::cerr << "moravil-server: stopped\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Blocked before any thread starts, so that every thread inherits it. A client that closes
    // its connection early must not end the server with SIGPIPE either.
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGINT);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        const auto o = server::parse_server_options(args);
        if (o.help) {
            std::cout << server::server_usage();
            return 0;
        }
        if (o.version) {
            std::cout << "moravil-server " << MORAVIL_VERSION << "\n";
            return 0;
        }
        return serve(o);
    } catch (const server::usage_error& e) {
        std::cerr << "moravil-server: " << e.what << " (moravil-server --help for the usage)\n";
        return 2;
    }
}
