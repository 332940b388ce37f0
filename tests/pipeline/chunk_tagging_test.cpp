// Tagging pieces of a file and tagging lines on several threads: the bytes of a file's output
// do not depend on how the file is cut or on how many threads tag it.
#include "pipeline/chunk_tagging.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "output/line_formatting.hpp"
#include "pipeline/parallel_tagger.hpp"
#include "tagger/store/file_handle.hpp"
#include "tagger/store/knowledge.hpp"

namespace moravil::pipeline {
namespace {

// Compares tag_chunk and tag_lines over one generated text held in memory. The fixture loads the
// word list into store_ for each test, and tag() sends a stretch of text through tag_chunk,
// starting at a given line number. Joined pieces are held against one call over the whole text;
// tag_lines on one thread is held against that same call, and its output on 2 and 5 threads
// against the output on one.
class ChunkTagging : public ::testing::Test {
  protected:
    ChunkTagging() { load_knowledge(store_, {MORAVIL_SOURCE_DIR "/data/mywords.dat", {}}); }

    // Lines of known and unknown words, some ending in blanks or CR LF, one empty.
    static std::string text() {
        std::string out;
        for (int i = 0; i < 300; ++i) {
            out += "avan vandtaan " + std::to_string(i) + " maramum paTittaan";
            // Multiples of 7 are tested first, so 0 and 77 end in CR LF. The 24 other multiples of
            // 11 add an empty line each, which makes 324 lines in all.
            out += i % 7 == 0 ? " \r\n" : i % 11 == 0 ? "\n\n" : " kuzhxy .\n";
        }
        return out;
    }

    chunk_output tag(std::string_view data, output::output_format format, std::uint64_t first) {
        chunk_options options;
        options.run.format = format;
        options.run.layers = layers_asked(false, true);
        options.first_line = first;
        // A new cache for each call keeps a piece from starting with anything an earlier piece
        // left behind.
        word_cache cache(1 << 10, 1 << 20);
        return tag_chunk(store_.lex(), data, options, cache);
    }

    record_store store_;
};

TEST_F(ChunkTagging, PiecesCutAtLineEndsGiveTheWholeFilesOutput) {
    const auto data = text();
    for (const auto& format : output::output_formats()) {
        SCOPED_TRACE(std::string(format.name));
        const auto whole = tag(data, &format, 1);
        EXPECT_GT(whole.lines, 300u);
        std::string joined;
        std::uint64_t first = 1;
        std::uint64_t words = 0;
        // The search starts at the last byte at the latest, and text() ends in LF, so find
        // succeeds. A miss would give npos + 1, which is 0, and the loop would never end.
        for (std::size_t begin = 0; begin < data.size();) {
            // Pieces of about a thousand bytes, each ending after an LF.
            auto end = data.find('\n', std::min(data.size() - 1, begin + 1000)) + 1;
            const auto piece =
                tag(std::string_view(data).substr(begin, end - begin), &format, first);
            joined += piece.text;
            // The next piece is numbered from where this one ended, as in the whole file.
            first += piece.lines;
            words += piece.words;
            begin = end;
        }
        EXPECT_EQ(joined, whole.text);
        EXPECT_EQ(words, whole.words);
        EXPECT_EQ(first - 1, whole.lines);
    }
}

TEST_F(ChunkTagging, ALineLongerThanTheBoundIsRefusedByItsNumber) {
    chunk_options options;
    options.run.longest_line = 16;
    options.first_line = 41;
    word_cache cache(1 << 10, 1 << 20);
    try {
        tag_chunk(store_.lex(), "avan\nmaram maram maram maram\n", options, cache);
        ADD_FAILURE() << "a line over the bound was tagged";
    } catch (const std::length_error& e) {
        EXPECT_EQ(std::string(e.what()), "line 42 is longer than 16 bytes");
    }
}

TEST_F(ChunkTagging, EveryNumberOfThreadsWritesTheSameBytes) {
    const auto data = text();
    output::run_options run;
    run.format = *output::format_named("conllu");
    run.layers = layers_asked(false, true);
    const output::line_settings settings{store_.lex(), run, nullptr};
    const line_formatter format = [&](std::string& out, std::uint64_t number, std::string_view line,
                                      word_cache& cache, const output::text_spill& spill) {
        return output::format_line(out, settings, number, line, cache, spill);
    };
    const auto tagged_on = [&](unsigned jobs) {
        std::string out;
        const output_sink sink = [&](const std::string& text, const run_progress&) {
            out += text;
            return true;
        };
        const file_handle stream(fmemopen(const_cast<char*>(data.data()), data.size(), "r"));
        line_reader reader(stream.get());
        parallel_options options;
        options.jobs = jobs;
        options.chunk_lines = 7;  // many chunks in flight
        run_progress done;
        EXPECT_TRUE(tag_lines(reader, done, format, sink, options));
        return out;
    };
    const auto one = tagged_on(1);
    // Ties the threaded path to tag_chunk; without it, the thread counts could agree on the same
    // wrong bytes.
    EXPECT_EQ(one, tag(data, run.format, 1).text);
    for (const unsigned jobs : {2u, 5u}) EXPECT_EQ(tagged_on(jobs), one) << jobs;
}

}  // namespace
}  // namespace moravil::pipeline
