// The command line of moravil-server:
//   moravil-server [--host ADDRESS] [--port N] [--lexicon FILE] [--user-tags FILE]...
//                  [--threads N] [--queue N] [--timeout SECONDS] [--max-request BYTES]
//                  [--max-line BYTES]
// One table of options serves the parsing and the usage text.
#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/store/knowledge.hpp"

namespace moravil::server {

// A command line as read.
struct server_options {
    std::string host = "127.0.0.1";
    int port = 8001;
    std::string lexicon = std::string(default_lexicon_file);
    std::vector<std::string> user_tags;
    unsigned threads = 0;                             // 0: the number of cores
    std::size_t queue = 64;                           // requests that may wait for a thread
    std::chrono::seconds timeout{30};                 // the most one request may take
    std::size_t max_request = std::size_t{16} << 20;  // the largest request body
    std::size_t max_line = std::size_t{1} << 20;      // the longest line of the data
    bool help = false;
    bool version = false;
};

// A command line the server does not take, and why.
struct usage_error {
    std::string what;
};

// The options of the arguments (the program's name left out). Throws usage_error for an
// unknown option, a missing or wrong value, or an operand.
server_options parse_server_options(std::span<const std::string_view> args);

// The usage: the synopsis and one line or two for each option.
std::string server_usage();

}  // namespace moravil::server
