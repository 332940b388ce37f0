#include "pipeline/parallel_tagger.hpp"

#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "pipeline/worker_pool.hpp"

namespace moravil::pipeline {

// Reads up to the chunk limits. A line longer than a chunk takes is not put in it: it ends the
// chunk and is left in held, valid until the reader is read again. False when nothing was left
// to read.
bool line_pipeline::fill_chunk(line_reader& reader, chunk& c, const parallel_options& o,
                               std::optional<std::string_view>& held) {
    std::string_view line;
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
    return !c.line_ends.empty() || held;
}

void line_pipeline::format_chunk(chunk& c, const line_formatter& format, word_cache& cache) {
    static const text_spill held_whole;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < c.line_ends.size(); ++i) {
        const std::string_view line(c.text.data() + begin, c.line_ends[i] - begin);
        c.words += format(c.out, c.first_number + i, line, cache, held_whole);
        begin = c.line_ends[i] + 1;
    }
    c.text.clear();
    c.text.shrink_to_fit();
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
        if (!c->line_ends.empty()) {
            auto finished = pool_->submit(
                [c, &format = format_](word_cache& cache) { format_chunk(*c, format, cache); });
            in_flight_.push_back({std::move(c), std::move(finished), {}});
            ++chunks_in_flight_;
            while (chunks_in_flight_ >= 2 * pool_->threads()) write_front(done);
        }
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
        chunk c;
        c.first_number = queued_ + 1;
        std::optional<std::string_view> held;
        if (!fill_chunk(reader, c, options_, held)) break;
        queued_ += c.line_ends.size();
        format_chunk(c, format_, *cache_);
        done.lines += c.line_ends.size();
        done.words += c.words;
        if (!c.line_ends.empty() && !sink_(c.out, done)) refused_ = true;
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
    done.words += p.c->words;
    if (!refused_ && !sink_(p.c->out, done)) refused_ = true;
}

// Tags a line too long for a chunk on the calling thread, handing its output to the sink as it
// grows.
bool line_pipeline::tag_long_line(std::string_view line, run_progress& done) {
    const text_spill spill = [&](std::string& text) {
        if (!refused_ && !sink_(text, done)) refused_ = true;
        text.clear();
    };
    std::string out;
    queued_ += 1;
    const auto words = format_(out, queued_, line, *cache_, spill);
    done.lines += 1;
    done.words += words;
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
