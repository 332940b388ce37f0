#include "server/tagging_server.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "server/deadline_stream.hpp"
#include "server/form_data.hpp"
#include "server/models.hpp"
#include "server/page.hpp"

namespace moravil::server {

namespace {

// The requests one connection may send before it is closed, and how long it may stay open
// between them.
constexpr std::size_t requests_per_connection = 100;
constexpr std::chrono::seconds keep_alive{5};

// What the page and the answers allow a browser: nothing from elsewhere, no inline script, no
// framing by another site; and no guessing of content types.
const httplib::Headers safety_headers = {
    {"Content-Security-Policy",
     "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; "
     "img-src 'self'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
};

void set_text(httplib::Response& res, int status, const std::string& line) {
    res.status = status;
    res.set_content(line + "\n", "text/plain; charset=utf-8");
}

// The parameters of the query string (GET, or POST besides its body).
process_params query_params(const httplib::Request& req) {
    process_params params;
    for (const auto& [name, value] : req.params) params.insert_or_assign(name, value);
    return params;
}

}  // namespace

tagging_server::tagging_server(const lexicon& lex, const server_limits& limits)
    : lex_(lex), limits_(limits), caches_(models().size()) {
    new_task_queue = [this] {
        auto queue = std::make_unique<connection_queue>(limits_.threads, limits_.queue);
        queue_ = queue.get();
        return queue.release();  // the library owns the queue from here
    };
    set_payload_max_length(limits_.max_request);
    // What the answers' Keep-Alive header says; the connection's loop keeps to it.
    set_keep_alive_max_count(requests_per_connection);
    set_keep_alive_timeout(keep_alive.count());
    set_default_headers(safety_headers);
    add_routes();
}

bool tagging_server::bind(const std::string& host, int port) {
    if (!bind_to_port(host, port)) return false;
    // The library listens with a backlog of 5: a burst of clients connecting at once would see
    // their connections dropped and retried a second later. Listening again widens it.
    constexpr int backlog = 512;
    ::listen(svr_sock_, backlog);
    return true;
}

bool tagging_server::process_and_close_socket(int socket) {
    if (queue_ != nullptr && queue_->refusing_here()) {
        refused_.refuse(socket);
        return true;
    }
    deadline_stream stream(socket);
    for (std::size_t served = 0; served < requests_per_connection; ++served) {
        if (served > 0 && !stream.holds_unread()) {
            // Waits for the next request in short steps, to close at once when the server
            // stops; a connection is not kept waiting while others queue for a thread.
            bool ready = false;
            const auto until = std::chrono::steady_clock::now() + keep_alive;
            while (!ready && is_running() && std::chrono::steady_clock::now() < until &&
                   queue_->waiting() == 0)
                ready = wait_readable(socket, std::chrono::milliseconds(100));
            if (!ready) break;
        }
        stream.set_deadline(std::chrono::steady_clock::now() + limits_.timeout);
        const bool close =
            served + 1 == requests_per_connection || !is_running() || queue_->waiting() > 0;
        bool closed = false;
        const httplib::Request* request = nullptr;
        const bool served_well =
            process_request(stream, close, closed, [&](httplib::Request& r) { request = &r; });
        if (!served_well || closed || close || closing(request)) break;
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return true;
}

void tagging_server::answer_process(const process_params& params, httplib::Response& res) {
    process_limits limits;
    limits.max_line = limits_.max_line;
    limits.timeout = limits_.timeout;
    limits.deadline = std::chrono::steady_clock::now() + limits_.timeout;
    auto answer = process(lex_, params, limits, caches_);
    res.status = answer.status;
    res.set_content(std::move(answer.body), answer.content_type.c_str());
}

void tagging_server::close_after(const httplib::Request& req) {
    const std::lock_guard lock(closing_mutex_);
    closing_.push_back(&req);
}

bool tagging_server::closing(const httplib::Request* req) {
    const std::lock_guard lock(closing_mutex_);
    const auto it = std::find(closing_.begin(), closing_.end(), req);
    if (it == closing_.end()) return false;
    closing_.erase(it);
    return true;
}

std::string tagging_server::too_large() const {
    return "the request is larger than " + std::to_string(limits_.max_request) + " bytes";
}

void tagging_server::add_routes() {
    for (const auto& file : page_files()) {
        Get(std::string(file.path), [&file](const httplib::Request&, httplib::Response& res) {
            res.set_content(file.content.data(), file.content.size(),
                            std::string(file.content_type).c_str());
        });
    }
    const auto models_answer = [](const httplib::Request&, httplib::Response& res) {
        res.set_content(models_json(), "application/json");
    };
    Get("/models", models_answer);
    Post("/models", models_answer);
    Get("/process", [this](const httplib::Request& req, httplib::Response& res) {
        answer_process(query_params(req), res);
    });
    Post("/process", [this](const httplib::Request& req, httplib::Response& res,
                            const httplib::ContentReader& read) {
        auto params = query_params(req);
        // A body over the limit is read and dropped, within the request's time, so that the
        // client, still sending it, reads the 413 rather than a connection broken under it.
        if (req.get_header_value<std::uint64_t>("Content-Length") > limits_.max_request) {
            close_after(req);
            read([](const char*, std::size_t) { return true; });
            return set_text(res, 413, too_large());
        }
        // A body sent in chunks says its size only as it comes: its reading stops at the limit.
        std::size_t received = 0;
        const auto keep = [&](std::string& into, const char* data, std::size_t size) {
            received += size;
            if (received > limits_.max_request) return false;
            into.append(data, size);
            return true;
        };
        bool whole = false;
        if (req.is_multipart_form_data()) {
            std::string name;
            whole = read(
                [&](const httplib::MultipartFormData& field) {
                    name = field.name;
                    params.insert_or_assign(name, std::string());
                    return true;
                },
                [&](const char* data, std::size_t size) { return keep(params[name], data, size); });
        } else {
            std::string body;
            whole =
                read([&](const char* data, std::size_t size) { return keep(body, data, size); });
            if (whole) read_form(body, params);
        }
        if (!whole) {
            // Over the limit, or cut short by the client or by the request's time.
            close_after(req);
            if (received > limits_.max_request) return set_text(res, 413, too_large());
            return set_text(res, 400, "the request's body could not be read whole");
        }
        answer_process(params, res);
    });
    // A client that asks before it sends its body (Expect: 100-continue) is told at once when
    // the body would be too large, and sends nothing more.
    set_expect_100_continue_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (req.get_header_value<std::uint64_t>("Content-Length") <= limits_.max_request)
            return 100;
        close_after(req);
        set_text(res, 413, too_large());
        return 413;
    });
    set_error_handler([this](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        if (res.status == 404) set_text(res, 404, "no such page: try / or /models");
        if (res.status == 413) set_text(res, 413, too_large());
    });
    set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::bad_alloc&) {
                set_text(res, 503, "the server has no memory left for this request");
            } catch (const std::exception& x) {
                set_text(res, 500, std::string("the request failed: ") + x.what());
            }
        });
}

}  // namespace moravil::server
