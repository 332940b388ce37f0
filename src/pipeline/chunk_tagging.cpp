/*
 * Runs the line pipeline over a buffer in memory and gathers the output into one string with its
 * counts. The buffer is wrapped as a stream for the line reader, and tag_lines passes each line
 * through the formatter to a sink that appends. Totals are copied out after the run, so a line
 * over the limit discards the whole result by throwing.
 */
#include "pipeline/chunk_tagging.hpp"

#include <stdexcept>

#include "output/line_formatting.hpp"
#include "pipeline/parallel_tagger.hpp"
#include "tagger/store/file_handle.hpp"

namespace moravil::pipeline {

namespace {

// The piece as a stream, so that it is read by the line reader every input is read with.
file_handle memory_stream(std::string_view data) {
    // Read only: the buffer is never written through the stream.
    return file_handle(fmemopen(const_cast<char*>(data.data()), data.size(), "r"));
}

}  // namespace

chunk_output tag_chunk(const lexicon& lex, std::string_view data, const chunk_options& options,
                       word_cache& cache) {
    chunk_output result;
    // fmemopen may refuse a size of zero, which the check below would report as lack of memory.
    if (data.empty()) return result;
    const auto stream = memory_stream(data);
    if (!stream) throw std::bad_alloc();
    line_reader reader(stream.get(), options.run.longest_line, options.first_line == 1);
    output::unicode_input unicode;
    const output::line_settings settings{lex, options.run, &unicode, options.chooser};
    const line_formatter format = [&](std::string& out, std::uint64_t number, std::string_view line,
                                      word_cache& cache, const text_spill& spill) {
        return output::format_line(out, settings, number, line, cache, spill);
    };
    const output_sink sink = [&](const std::string& text, const run_progress&) {
        result.text.append(text);
        return true;
    };
    // Lines are numbered on from this count: with first_line 101 it starts at 100, the first line
    // gets 101, and subtracting 100 at the end leaves the piece's own lines.
    run_progress done{options.first_line - 1, 0};
    parallel_options on_this_thread;
    on_this_thread.calling_thread_cache = &cache;
    tag_lines(reader, done, format, sink, on_this_thread);
    if (reader.too_long())
        throw std::length_error("line " + std::to_string(done.lines + 1) + " is longer than " +
                                std::to_string(options.run.longest_line) + " bytes");
    result.lines = done.lines - (options.first_line - 1);
    result.words = done.words;
    result.problems = done.problems;
    result.punctuation = done.punctuation;
    result.faults = unicode.take_faults();
    return result;
}

}  // namespace moravil::pipeline
