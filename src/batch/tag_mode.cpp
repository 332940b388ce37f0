#include "batch/tag_mode.hpp"

#include <algorithm>
#include <new>
#include <optional>
#include <thread>

#include "batch/inputs.hpp"
#include "batch/line_words.hpp"
#include "batch/output_format.hpp"
#include "batch/parallel_tagger.hpp"
#include "batch/progress.hpp"
#include "batch/reports.hpp"
#include "batch/unicode_input.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/records.hpp"

namespace moravil::batch {

namespace {

// Output of a long line is handed on once it has grown to this many bytes.
constexpr std::size_t spill_size = 1 << 16;

// Tags one input line in the chosen format, word by word; returns its number of words.
std::size_t format_line(std::string& out, const lexicon& lex, output_format format,
                        const tagging_layers& layers, std::uint64_t number, std::string_view line,
                        word_cache& cache, const text_spill& spill, unicode_input* unicode) {
    line = without_trailing_blanks(line);
    sentence_writer writer(out, format, lex, number, line, unicode != nullptr);
    std::size_t words = 0;
    const placed_word_visitor write = [&](std::string_view token, const sourced_analysis& result,
                                          source_span at) {
        writer.add(token, result, at);
        ++words;
        if (spill && out.size() >= spill_size) spill(out);
    };
    if (unicode != nullptr) {
        // A line that is not valid UTF-8 is tagged as empty and reported after its file.
        // Only tsv and CoNLL-U write a word's own characters: the records need no places.
        const bool with_source = format != output_format::records;
        if (const auto converted = unicode->convert(number, line, with_source))
            tag_unicode_line(lex, *converted, &cache, layers, write);
    } else {
        tag_translit_line(lex, line, &cache, layers, write);
    }
    writer.finish();
    return words;
}

unsigned jobs_to_use(const batch_options& o) {
    if (o.jobs) return o.jobs;
    return std::max(1u, std::thread::hardware_concurrency());
}

int tag_inputs(const lexicon& lex, const batch_options& o) {
    parallel_options parallel;
    parallel.jobs = jobs_to_use(o);
    unicode_input unicode;
    bool invalid_input = false;
    const line_formatter format = [&](std::string& out, std::uint64_t number, std::string_view line,
                                      word_cache& cache, const text_spill& spill) {
        return format_line(out, lex, o.format, o.layers(), number, line, cache, spill,
                           o.unicode ? &unicode : nullptr);
    };
    progress_report progress(true);
    const output_sink sink = [&](const std::string& text, const run_progress& done) {
        progress.update(done.lines, done.words);
        return write_out(text);
    };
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
    return invalid_input ? 1 : 0;
}

}  // namespace

int run_tag_mode(const batch_options& options) {
    record_store store;
    if (!load_knowledge_or_report(store, {options.lexicon, options.user_tags})) return 1;
    return tag_inputs(store.lex(), options);
}

}  // namespace moravil::batch
