#include "batch/parallel_tagger.hpp"

#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "batch/worker_pool.hpp"

namespace moravil::batch {

namespace {

// A run of input lines with the output made from them.
struct chunk {
    std::uint64_t first_number = 0;
    std::string text;                    // the lines, each followed by "\n"
    std::vector<std::size_t> line_ends;  // end offset of each line in text (before its "\n")
    std::string out;
    std::uint64_t words = 0;
};

// Reads up to the chunk limits. A line longer than a chunk takes is not put in it: it ends the
// chunk and is left in held, valid until the reader is read again. False when nothing was left
// to read.
bool fill_chunk(line_reader& reader, chunk& c, const parallel_options& o,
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

void format_chunk(chunk& c, const line_formatter& format, word_cache& cache) {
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

// Tags a line too long for a chunk, handing its output to the sink as it grows; false when the
// sink refused output.
bool tag_long_line(std::string_view line, run_progress& done, const line_formatter& format,
                   const output_sink& sink, word_cache& cache) {
    bool refused = false;
    const text_spill spill = [&](std::string& text) {
        if (!refused && !sink(text, done)) refused = true;
        text.clear();
    };
    std::string out;
    const auto words = format(out, done.lines + 1, line, cache, spill);
    done.lines += 1;
    done.words += words;
    spill(out);
    return !refused;
}

bool tag_on_this_thread(line_reader& reader, run_progress& done, const line_formatter& format,
                        const output_sink& sink, const parallel_options& o) {
    std::optional<word_cache> own;
    word_cache& cache = o.calling_thread_cache ? *o.calling_thread_cache
                                               : own.emplace(o.cache_entries, o.cache_bytes);
    while (true) {
        chunk c;
        c.first_number = done.lines + 1;
        std::optional<std::string_view> held;
        if (!fill_chunk(reader, c, o, held)) return true;
        format_chunk(c, format, cache);
        done.lines += c.line_ends.size();
        done.words += c.words;
        if (!c.line_ends.empty() && !sink(c.out, done)) return false;
        if (held && !tag_long_line(*held, done, format, sink, cache)) return false;
    }
}

}  // namespace

bool tag_lines(line_reader& reader, run_progress& done, const line_formatter& format,
               const output_sink& sink, const parallel_options& o) {
    if (o.jobs <= 1) return tag_on_this_thread(reader, done, format, sink, o);
    std::optional<worker_pool> own_pool;
    auto& pool = o.pool ? *o.pool : own_pool.emplace(o.jobs, o.cache_entries, o.cache_bytes);
    if (pool.threads() == 0) return tag_on_this_thread(reader, done, format, sink, o);
    std::optional<word_cache> own_cache;
    word_cache& long_line_cache = o.calling_thread_cache
                                      ? *o.calling_thread_cache
                                      : own_cache.emplace(o.cache_entries, o.cache_bytes);
    struct pending {
        std::shared_ptr<chunk> c;
        std::future<void> finished;
    };
    std::deque<pending> in_flight;
    std::uint64_t next = done.lines + 1;
    bool refused = false;
    auto write_front = [&] {
        auto p = std::move(in_flight.front());
        in_flight.pop_front();
        p.finished.get();
        done.lines += p.c->line_ends.size();
        done.words += p.c->words;
        if (!refused && !sink(p.c->out, done)) refused = true;
    };
    while (!refused) {
        auto c = std::make_shared<chunk>();
        c->first_number = next;
        std::optional<std::string_view> held;
        if (!fill_chunk(reader, *c, o, held)) break;
        next += c->line_ends.size();
        if (!c->line_ends.empty()) {
            auto finished =
                pool.submit([c, &format](word_cache& cache) { format_chunk(*c, format, cache); });
            in_flight.push_back({std::move(c), std::move(finished)});
            if (in_flight.size() >= 2 * pool.threads()) write_front();
        }
        if (held) {
            while (!in_flight.empty()) write_front();
            if (!refused && !tag_long_line(*held, done, format, sink, long_line_cache))
                refused = true;
            next += 1;
        }
    }
    while (!in_flight.empty()) write_front();
    return !refused;
}

}  // namespace moravil::batch
