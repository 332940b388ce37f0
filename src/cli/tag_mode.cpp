#include "cli/tag_mode.hpp"

#include <algorithm>
#include <deque>
#include <new>
#include <optional>
#include <thread>
#include <utility>

#include "cli/inputs.hpp"
#include "cli/progress.hpp"
#include "cli/reports.hpp"
#include "context/context_chooser.hpp"
#include "output/line_formatting.hpp"
#include "output/output_format.hpp"
#include "output/unicode_input.hpp"
#include "pipeline/parallel_tagger.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/records.hpp"

namespace moravil::cli {

namespace {

unsigned jobs_to_use(const command_line& o) {
    if (o.jobs) return o.jobs;
    return std::max(1u, std::thread::hardware_concurrency());
}

// An input whose output is not all written yet, with the number of lines before it.
using unwritten_input = std::pair<std::string, std::uint64_t>;

// "FILE, line N" for the line with the given number over all inputs, of the inputs unwritten.
std::string place_of_line(const std::deque<unwritten_input>& begun, std::uint64_t number) {
    auto input = begun.rbegin();
    while (input != begun.rend() && input->second >= number) ++input;
    if (input == begun.rend()) return "line " + std::to_string(number);
    return input->first + ", line " + std::to_string(number - input->second);
}

int tag_inputs(const lexicon& lex, const command_line& o, const output::reading_chooser* chooser) {
    pipeline::parallel_options parallel;
    parallel.jobs = jobs_to_use(o);
    // A word written with readings chosen in context is kept in the cache under its chosen
    // labels too, so its words take about twice the room: with the usual budget the cache of a
    // run over a vocabulary of a few thousand words fills and empties again and again.
    if (chooser != nullptr) parallel.cache_bytes *= 2;
    output::unicode_input unicode;
    bool invalid_input = false;
    const output::line_settings settings{lex, o.run, &unicode, chooser};
    const pipeline::line_formatter format = [&](std::string& out, std::uint64_t number,
                                                std::string_view line, word_cache& cache,
                                                const output::text_spill& spill) {
        return output::format_line(out, settings, number, line, cache, spill);
    };
    progress_report progress(o.progress, size_of_inputs(o.operands));
    const pipeline::output_sink sink = [&](const std::string& text,
                                           const pipeline::run_progress& done) {
        progress.update(done);
        return write_out(text);
    };
    // The threads and their caches serve every input, so that many small files tag as fast as
    // one. The pool is made after what its tasks use, so that it ends before them.
    word_cache calling_thread_cache(parallel.cache_entries, parallel.cache_bytes);
    parallel.calling_thread_cache = &calling_thread_cache;
    std::optional<pipeline::worker_pool> pool;
    if (parallel.jobs > 1)
        parallel.pool = &pool.emplace(parallel.jobs, parallel.cache_entries, parallel.cache_bytes);
    bool written = write_out(output::format_header(o.run.format));
    pipeline::run_progress done;
    std::optional<input_failure> failure;
    // Each input begun whose output is not all written, in order: the inputs of the lines
    // still being tagged.
    std::deque<unwritten_input> begun;
    try {
        pipeline::line_pipeline pipeline(format, sink, parallel, done);
        if (written) {
            failure = for_each_input(
                o.operands,
                [&](line_reader& lines, std::string_view name) {
                    begun.emplace_back(name, pipeline.lines_queued());
                    written = pipeline.add(lines, done);
                    // Its faults are reported once its output is written, before the next's;
                    // the inputs are written in the order they were begun.
                    pipeline.after_written([&, last = pipeline.lines_queued()] {
                        const auto& [file, lines_before] = begun.front();
                        if (report_unicode_faults(unicode, file, lines_before, last))
                            invalid_input = true;
                        begun.pop_front();
                    });
                    return written;
                },
                o.run.longest_line);
        }
        written = pipeline.finish(done) && written;
    } catch (const std::bad_alloc&) {
        // The lines before the one being tagged have been written whole.
        progress.clear();
        finish_output(written);
        report_out_of_memory(place_of_line(begun, done.lines + 1));
        return 1;
    }
    if (failure) {
        progress.clear();
        finish_output(written);
        report(*failure);
        return 1;
    }
    if (!finish_output(written)) {
        progress.clear();
        return 1;
    }
    progress.finish(done);
    return invalid_input ? 1 : 0;
}

}  // namespace

int run_tag_mode(const command_line& options) {
    if (const auto clash = input_that_is_the_output(options.operands)) {
        report_input_is_the_output(*clash);
        return 1;
    }
    record_store store;
    if (!load_knowledge_or_report(store, options.run.knowledge)) return 1;
    if (!options.context) return tag_inputs(store.lex(), options, nullptr);
    try {
        const context::context_chooser chooser(
            context::load_model(context::model_path(options.model)));
        return tag_inputs(store.lex(), options, &chooser);
    } catch (const context::model_fault& f) {
        report(f.file + (f.line > 0 ? ":" + std::to_string(f.line) : std::string()) + ": " +
               f.what);
        return 1;
    }
}

}  // namespace moravil::cli
