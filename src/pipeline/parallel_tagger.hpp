// Tags a stream of lines on several threads and writes the results in input order. Lines are
// read in chunks; at most a few chunks per thread are in flight, so memory stays bounded
// however large the input. A line too long for a chunk is tagged on the calling thread once
// the chunks before it are written, and its output is written as it grows, so such a line
// takes little more memory than the line itself. Every thread keeps its own analysis cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/line_formatting.hpp"
#include "output/text_spill.hpp"
#include "pipeline/worker_pool.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/line_reader.hpp"

namespace moravil::pipeline {

using output::text_spill;

// Turns one input line (its 1-based number over the whole run) into output text appended to
// out, using the thread's cache; when spill is set it may be handed out between words.
// Returns what the line held: its words, problem words and punctuation marks.
using line_formatter =
    std::function<output::line_tally(std::string& out, std::uint64_t number, std::string_view line,
                                     word_cache&, const text_spill& spill)>;

// How far a run has come.
struct run_progress {
    std::uint64_t lines = 0;
    std::uint64_t words = 0;
    std::uint64_t problems = 0;     // words left problem words, punctuation marks not counted
    std::uint64_t punctuation = 0;  // tokens that are punctuation marks
    std::uint64_t bytes = 0;        // of the input lines, one terminator byte each

    // Adds what one line or chunk of the given size in bytes held.
    void add(const output::line_tally& tally, std::uint64_t line_bytes) {
        words += tally.words;
        problems += tally.problems;
        punctuation += tally.punctuation;
        bytes += line_bytes;
    }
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

// Tags the lines of one input after another on the same threads. The chunks of an input are
// queued while those of the inputs before it are still being tagged, so that many small
// inputs keep every thread busy; output reaches the sink in input order. When the system gives
// fewer threads than asked for, the run goes on with those it gave (on the calling thread when
// it gave none).
class line_pipeline {
  public:
    // Numbers the lines on from done.lines. format, sink, options and what they name must
    // outlive the pipeline.
    line_pipeline(const line_formatter& format, const output_sink& sink,
                  const parallel_options& options, const run_progress& done);
    // Waits for the chunks still being tagged; their output is dropped.
    ~line_pipeline();
    line_pipeline(const line_pipeline&) = delete;
    line_pipeline& operator=(const line_pipeline&) = delete;

    // Queues every line of the reader and writes the output that is ready, adding what is
    // written to the totals in done. False once the sink has refused output. Throws
    // std::bad_alloc when a line cannot be held in memory, once every line before it is written.
    bool add(line_reader& reader, run_progress& done);
    // Runs then once the output of every line queued so far has been written.
    void after_written(std::function<void()> then);
    // Writes the output still to come; false when the sink refused output.
    bool finish(run_progress& done);
    // The number of lines queued so far, those before the pipeline included.
    std::uint64_t lines_queued() const { return queued_; }

  private:
    // A run of input lines with the output made from them.
    struct chunk {
        std::uint64_t first_number = 0;
        std::string text;                    // the lines, each followed by "\n"
        std::vector<std::size_t> line_ends;  // end of each line in text (before its "\n")
        std::string out;
        output::line_tally tally;
        std::uint64_t bytes = 0;     // of its lines, with their "\n"
        bool out_of_memory = false;  // the line after its last could not be held
        // Empties the chunk for the next piece of input, keeping the memory of its buffers.
        void reset() {
            text.clear();
            line_ends.clear();
            out.clear();
            tally = {};
            bytes = 0;
            out_of_memory = false;
        }
    };
    // A chunk being tagged, or (without a chunk) what to run once the chunks before are written.
    struct pending {
        std::shared_ptr<chunk> c;
        std::future<void> finished;
        std::function<void()> then;
    };
    static bool fill_chunk(line_reader& reader, chunk& c, const parallel_options& o,
                           std::optional<std::string_view>& held);
    // Tags the chunk's lines into its output; waits: the chunk then waits to be written, so the
    // memory of its lines is given back.
    static void format_chunk(chunk& c, const line_formatter& format, word_cache& cache, bool waits);
    bool add_here(line_reader& reader, run_progress& done);
    // Writes the chunks in flight, then throws std::bad_alloc.
    [[noreturn]] void fail_after_written(run_progress& done);
    void write_front(run_progress& done);
    bool tag_long_line(std::string_view line, run_progress& done);

    const line_formatter& format_;
    const output_sink& sink_;
    const parallel_options& options_;
    std::uint64_t queued_;
    bool refused_ = false;
    chunk here_;  // the chunk of the lines tagged on the calling thread
    std::optional<word_cache> own_cache_;
    word_cache* cache_;  // the calling thread's
    std::deque<pending> in_flight_;
    std::size_t chunks_in_flight_ = 0;
    std::optional<worker_pool> own_pool_;
    worker_pool* pool_ = nullptr;  // none: the lines are tagged on the calling thread
};

// Tags every line of the reader, adding to the totals in done (whose line count numbers the
// lines). False when the sink refused output.
bool tag_lines(line_reader& reader, run_progress& done, const line_formatter& format,
               const output_sink& sink, const parallel_options& options);

}  // namespace moravil::pipeline
