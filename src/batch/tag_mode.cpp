/*
 * Loads the lexicon and user tags, then tags the inputs in order and turns the outcome into exit
 * status 0 or 1. The inputs share one formatter, one output sink, the worker threads and the
 * caches. The counts in the run progress carry on from one input to the next, so a line number
 * within a file is found by subtracting the count at that file's start. Once tagging has started,
 * each way out ends the progress display first, then finishes the output, then gives its status.
 */
#include "batch/tag_mode.hpp"

#include <algorithm>
#include <new>
#include <optional>
#include <thread>

#include "batch/inputs.hpp"
#include "batch/line_formatting.hpp"
#include "batch/output_format.hpp"
#include "batch/parallel_tagger.hpp"
#include "batch/progress.hpp"
#include "batch/reports.hpp"
#include "batch/unicode_input.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/records.hpp"

namespace moravil::batch {

namespace {

// Zero means no number was chosen. The standard library may also answer 0 when it can't tell the
// core count, so the maximum keeps at least one job.
unsigned jobs_to_use(const batch_options& o) {
    if (o.jobs) return o.jobs;
    return std::max(1u, std::thread::hardware_concurrency());
}

int tag_inputs(const lexicon& lex, const batch_options& o) {
    parallel_options parallel;
    parallel.jobs = jobs_to_use(o);
    unicode_input unicode;
    bool invalid_input = false;
    const line_settings settings{lex, o.format, o.layers(), o.unicode ? &unicode : nullptr};
    const line_formatter format = [&](std::string& out, std::uint64_t number, std::string_view line,
                                      word_cache& cache, const text_spill& spill) {
        return format_line(out, settings, number, line, cache, spill).words;
    };
    progress_report progress(true);
    const output_sink sink = [&](const std::string& text, const run_progress& done) {
        progress.update(done.lines, done.words);
        return write_out(text);
    };
    // The threads and their caches serve every input, so that many small files tag as fast as
    // one. The pool is made after what its tasks use, so that it ends before them.
    word_cache calling_thread_cache(parallel.cache_entries, parallel.cache_bytes);
    parallel.calling_thread_cache = &calling_thread_cache;
    std::optional<worker_pool> pool;
    if (parallel.jobs > 1)
        parallel.pool = &pool.emplace(parallel.jobs, parallel.cache_entries, parallel.cache_bytes);
    // The header is written once for the whole run. If that fails, no input is opened.
    bool written = write_out(format_header(o.format));
    run_progress done;
    std::optional<input_failure> failure;
    std::string current_input;
    std::uint64_t lines_before = 0;
    try {
        if (written) {
            failure = for_each_input(
                o.operands,
                [&](line_reader& lines, std::string_view name) {
                    current_input = name;
                    lines_before = done.lines;
                    written = tag_lines(lines, done, format, sink, parallel);
                    if (unicode.report(name, lines_before)) invalid_input = true;
                    return written;
                },
                o.longest_line);
        }
    } catch (const std::bad_alloc&) {
        // The lines before the one being tagged have been written whole.
        progress.finish();
        finish_output(written);
        report_out_of_memory(current_input + ", line " +
                             std::to_string(done.lines - lines_before + 1));
        return 1;
    }
    progress.finish();
    if (failure) {
        finish_output(written);
        report(*failure);
        return 1;
    }
    if (!finish_output(written)) return 1;
    // Invalid Unicode doesn't stop the run; it only changes the status at the end.
    return invalid_input ? 1 : 0;
}

}  // namespace

int run_tag_mode(const batch_options& options) {
    record_store store;
    if (!load_knowledge_or_report(store, {options.lexicon, options.user_tags})) return 1;
    return tag_inputs(store.lex(), options);
}

}  // namespace moravil::batch
