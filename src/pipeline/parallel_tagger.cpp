#include "pipeline/parallel_tagger.hpp"

#include <deque>
#include <future>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "pipeline/worker_pool.hpp"

namespace moravil::pipeline {

// Reads up to the chunk limits. A line longer than a chunk takes is not put in it: it ends the
// chunk and is left in held, valid until the reader is read again. Running out of memory while
// a line is read (a long line) ends the chunk after the lines read before it, marked so. False
// when nothing was left to read.
bool line_pipeline::fill_chunk(line_reader& reader, chunk& c, const parallel_options& o,
                               std::optional<std::string_view>& held) {
    std::string_view line;
    try {
        while (c.line_ends.size() < o.chunk_lines && c.text.size() < o.chunk_bytes &&
               reader.next(line)) {
            if (line.size() > o.chunk_bytes) {
                held = line;
                break;
            }
            c.text.append(line);
            c.line_ends.push_back(c.text.size());
            c.text.push_back('\n');
        }
    } catch (const std::bad_alloc&) {
        // A line half appended is taken out: the chunk holds whole lines.
        c.text.resize(c.line_ends.empty() ? 0 : c.line_ends.back() + 1);
        c.out_of_memory = true;
    }
    return !c.line_ends.empty() || held || c.out_of_memory;
}

void line_pipeline::fail_after_written(run_progress& done) {
    while (!in_flight_.empty()) write_front(done);
    throw std::bad_alloc();
}

void line_pipeline::format_chunk(chunk& c, const line_formatter& format, word_cache& cache,
                                 bool waits) {
    static const text_spill held_whole;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < c.line_ends.size(); ++i) {
        const std::string_view line(c.text.data() + begin, c.line_ends[i] - begin);
        const auto tally = format(c.out, c.first_number + i, line, cache, held_whole);
        c.tally.words += tally.words;
        c.tally.problems += tally.problems;
        c.tally.punctuation += tally.punctuation;
        begin = c.line_ends[i] + 1;
    }
    c.bytes = c.text.size();
    c.text.clear();
    // A chunk waiting its turn to be written holds its output alone.
    if (waits) c.text.shrink_to_fit();
}

line_pipeline::line_pipeline(const line_formatter& format, const output_sink& sink,
                             const parallel_options& options, const run_progress& done)
    : format_(format), sink_(sink), options_(options), queued_(done.lines) {
    cache_ = options.calling_thread_cache
                 ? options.calling_thread_cache
                 : &own_cache_.emplace(options.cache_entries, options.cache_bytes);
    if (options.jobs <= 1) return;
    pool_ = options.pool
                ? options.pool
                : &own_pool_.emplace(options.jobs, options.cache_entries, options.cache_bytes);
    if (pool_->threads() == 0) pool_ = nullptr;
}

line_pipeline::~line_pipeline() {
    for (auto& p : in_flight_)
        if (p.finished.valid()) p.finished.wait();
}

bool line_pipeline::add(line_reader& reader, run_progress& done) {
    if (!pool_) return add_here(reader, done);
    while (!refused_) {
        auto c = std::make_shared<chunk>();
        c->first_number = queued_ + 1;
        std::optional<std::string_view> held;
        if (!fill_chunk(reader, *c, options_, held)) break;
        queued_ += c->line_ends.size();
        const bool out_of_memory = c->out_of_memory;
        if (!c->line_ends.empty()) {
            auto finished = pool_->submit([c, &format = format_](word_cache& cache) {
                format_chunk(*c, format, cache, true);
            });
            in_flight_.push_back({std::move(c), std::move(finished), {}});
            ++chunks_in_flight_;
            while (chunks_in_flight_ >= 2 * pool_->threads()) write_front(done);
        }
        // The lines read before the one that could not be held are written first.
        if (out_of_memory) fail_after_written(done);
        if (held) {
            while (!in_flight_.empty()) write_front(done);
            if (!refused_) tag_long_line(*held, done);
        }
    }
    return !refused_;
}

// Without threads: each chunk is tagged and written before the next is read.
bool line_pipeline::add_here(line_reader& reader, run_progress& done) {
    while (!refused_) {
        // One chunk serves every piece of the input, its buffers kept: a new chunk for each
        // would ask the system for its memory again and again.
        chunk& c = here_;
        c.reset();
        c.first_number = queued_ + 1;
        std::optional<std::string_view> held;
        if (!fill_chunk(reader, c, options_, held)) break;
        queued_ += c.line_ends.size();
        format_chunk(c, format_, *cache_, false);
        done.lines += c.line_ends.size();
        done.add(c.tally, c.bytes);
        if (!c.line_ends.empty() && !sink_(c.out, done)) refused_ = true;
        if (c.out_of_memory) throw std::bad_alloc();
        if (held && !refused_) tag_long_line(*held, done);
    }
    return !refused_;
}

void line_pipeline::after_written(std::function<void()> then) {
    if (in_flight_.empty()) {
        then();
        return;
    }
    in_flight_.push_back({nullptr, {}, std::move(then)});
}

bool line_pipeline::finish(run_progress& done) {
    while (!in_flight_.empty()) write_front(done);
    return !refused_;
}

void line_pipeline::write_front(run_progress& done) {
    auto p = std::move(in_flight_.front());
    in_flight_.pop_front();
    if (!p.c) {
        p.then();
        return;
    }
    --chunks_in_flight_;
    p.finished.get();
    done.lines += p.c->line_ends.size();
    done.add(p.c->tally, p.c->bytes);
    if (!refused_ && !sink_(p.c->out, done)) refused_ = true;
}

// Tags a line too long for a chunk on the calling thread, handing its output to the sink as it
// grows.
bool line_pipeline::tag_long_line(std::string_view line, run_progress& done) {
    const text_spill spill = [&](std::string& text) {
        if (!refused_ && !sink_(text, done)) refused_ = true;
        text.clear();
        // What was handed out may have been large (a long line's sentence text): its room is
        // given back rather than held for the rest of the line.
        if (text.capacity() > 1 << 20) text.shrink_to_fit();
    };
    std::string out;
    queued_ += 1;
    const auto tally = format_(out, queued_, line, *cache_, spill);
    done.lines += 1;
    done.add(tally, line.size() + 1);
    spill(out);
    return !refused_;
}

bool tag_lines(line_reader& reader, run_progress& done, const line_formatter& format,
               const output_sink& sink, const parallel_options& options) {
    line_pipeline pipeline(format, sink, options, done);
    const bool added = pipeline.add(reader, done);
    return pipeline.finish(done) && added;
}

}  // namespace moravil::pipeline
