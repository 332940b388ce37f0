// Tags a stream of lines on several threads and writes the results in input order. Lines are
// read in chunks; at most a few chunks per thread are in flight, so memory stays bounded
// however large the input. A line too long for a chunk is tagged on the calling thread once
// the chunks before it are written, and its output is written as it grows, so such a line
// takes little more memory than the line itself. Every thread keeps its own analysis cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "batch/worker_pool.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/line_reader.hpp"

namespace moravil::batch {

// Takes away the output of a long line made so far (leaving out empty) while the line is
// still being tagged; empty for the lines of a chunk, whose output is held whole.
using text_spill = std::function<void(std::string& out)>;

// Turns one input line (its 1-based number over the whole run) into output text appended to
// out, using the thread's cache; when spill is set it may be handed out between words.
// Returns the number of words tagged.
using line_formatter =
    std::function<std::size_t(std::string& out, std::uint64_t number, std::string_view line,
                              word_cache&, const text_spill& spill)>;

// How far a run has come.
struct run_progress {
    std::uint64_t lines = 0;
    std::uint64_t words = 0;
};

// Receives finished output in input order with the totals so far; returns false when it
// cannot write (the run then stops).
using output_sink = std::function<bool(const std::string& text, const run_progress& done)>;

struct parallel_options {
    unsigned jobs = 1;                    // threads tagging; 1 tags on the calling thread
    std::size_t chunk_lines = 2048;       // lines per chunk
    std::size_t chunk_bytes = 1 << 18;    // also the longest line a chunk takes
    std::size_t cache_entries = 1 << 16;  // per thread
    std::size_t cache_bytes = word_cache::default_byte_budget;  // per thread
    // The cache to tag with on the calling thread (one job, or a line too long for a chunk)
    // instead of a new one: a caller that tags many pieces keeps its cache warm across them.
    // It must serve the run's layers.
    word_cache* calling_thread_cache = nullptr;
    // With several jobs, the threads to tag on instead of new ones (a caller that tags many
    // inputs keeps their caches warm across them); its caches must serve the run's layers.
    worker_pool* pool = nullptr;
};

// Tags every line of the reader, adding to the totals in done (whose line count numbers the
// lines). False when the sink refused output. When the system gives fewer threads than asked
// for, the run goes on with those it gave (on the calling thread when it gave none).
bool tag_lines(line_reader& reader, run_progress& done, const line_formatter& format,
               const output_sink& sink, const parallel_options& options);

}  // namespace moravil::batch
