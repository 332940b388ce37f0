// The plinden command line: options and document names taken from left to right.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace plinden {

// The streams a run reads and writes.
struct run_streams {
    std::FILE* in;   // read by the "-" argument
    std::FILE* out;  // listings, summary and usage text
    std::FILE* err;  // messages
};

// Runs plinden on the arguments that follow the program name and returns the exit status:
// 0 after the common listing (and summary) or the usage text that --help asks for, 1 for the
// usage text shown for no arguments or any error, whose message is written to streams.err. Throws
// std::bad_alloc when memory runs out.
int run(std::span<const std::string_view> args, const run_streams& streams);

// Writes the message for running out of memory.
void report_no_memory(std::FILE* err);

}  // namespace plinden
