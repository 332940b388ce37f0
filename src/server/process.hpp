// The work of /process: a request's parameters, as the UD pipeline servers take them, turned into
// the JSON answer {"model": ..., "acknowledgements": [...], "result": ...} or a one-line error.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "server/cache_pool.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::server {

// The parameters of a request by name (data, model, tokenizer, tagger, parser, input,
// output); a parameter given with an empty value is present.
using process_params = std::map<std::string, std::string, std::less<>>;

// What a request may use.
struct process_limits {
    std::size_t max_line = std::size_t{1} << 20;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    std::chrono::seconds timeout{30};  // for the message when the deadline passes
};

// An answer: the HTTP status, its content type and body.
struct process_answer {
    int status = 200;
    std::string content_type;
    std::string body;
};

// Tags the data of the request and answers as the interface does: 200 with the JSON answer;
// 400 with one line of text for an unknown model, input or output, data that is not valid
// UTF-8, a line too long or CoNLL-U that cannot be read; 503 when the deadline passes first.
// Raw text (the tokenizer asked for, or input=translit) gives exactly what moravil --tag gives
// for the same lines with the model's options, --unicode when the text is Unicode.
process_answer process(const lexicon& lex, const process_params& params,
                       const process_limits& limits, cache_pool& caches);

}  // namespace moravil::server
