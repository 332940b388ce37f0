/*
 * Looks up output formats in one constant table and drives the chosen row's writer over a line. A
 * sentence_writer has the row build that writer inside its own slot, passes it numbered words, and
 * ends with finish, which hands over the word count. Formats travel as pointers to table rows, so
 * they can be copied freely.
 */
#include "output/output_format.hpp"

#include <array>

#include "output/written_text.hpp"

namespace moravil::output {

namespace detail {
// Each format's writer, in a file of its own.
line_writer& make_records_writer(const line_start& start, writer_slot& slot);
line_writer& make_tsv_writer(const line_start& start, writer_slot& slot);
line_writer& make_conllu_writer(const line_start& start, writer_slot& slot);
}  // namespace detail

namespace {

// Row order matters: the first row is the default, and format_choices lists names in this order.
constexpr std::array format_table = {
    format_row{"records", "tag", "one mytag line per input line (the default)", "", false, false,
               detail::make_records_writer},
    format_row{"tsv", "tsv", "one row per word",
               "sentence\tword\ttoken\ttoken_script\ttag\tstem\ttags\tscript\tsource\n", true,
               false, detail::make_tsv_writer},
    format_row{"conllu", "conllu", "a CoNLL-U document", "", true, true,
               detail::make_conllu_writer},
};

}  // namespace

std::span<const format_row> output_formats() { return format_table; }

output_format default_format() { return &format_table.front(); }

std::optional<output_format> format_named(std::string_view name) {
    for (const auto& row : format_table)
        if (row.name == name) return &row;
    return std::nullopt;
}

std::string format_choices() {
    std::string out;
    for (std::size_t i = 0; i < format_table.size(); ++i) {
        // With three rows, i = 1 adds a comma and i = 2, the last, adds " or ".
        if (i > 0) out += i + 1 == format_table.size() ? " or " : ", ";
        out += format_table[i].name;
    }
    return out;
}

std::string format_header(output_format format) { return std::string(format->header); }

// slot_ is declared before writer_, so it exists when the writer is built in it; the line_start is
// a temporary, so a writer must copy what it keeps.
sentence_writer::sentence_writer(std::string& out, output_format format, const lexicon& lex,
                                 std::uint64_t number, std::string_view line, bool unicode,
                                 word_cache* cache)
    : out_(out), writer_(format->make_writer({out, lex, number, line, unicode, cache}, slot_)) {}

void sentence_writer::add(std::string_view token, const sourced_analysis& result, source_span at,
                          const universal_labels* labels) {
    // The text of a long word is made room for at once: growing out by doubling past it would
    // hold up to twice the word.
    std::size_t size = token.size();
    for (const auto& s : result.analysis) size += s.size();
    if (size > long_word && out_.capacity() - out_.size() < size) out_.reserve(out_.size() + size);
    // Incremented before the call, so the first word is number 1.
    writer_.add(++words_, token, result, at, labels);
}

void sentence_writer::finish() { writer_.finish(words_); }

}  // namespace moravil::output
