// The output formats of tagging, as one table: the record text form (one mytag line per input
// line), a tab-separated table with one row per word, and a CoNLL-U document. Every front end
// (the command line's --format, the Python module's format=, moravil-dask's --format) names
// and describes a format from its row; adding a format is a file with its writer and a row.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "output/line_writer.hpp"
#include "output/universal_line.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::output {

// One output format.
struct format_row {
    std::string_view name;       // as --format and the Python module name it
    std::string_view extension;  // of a file that holds it, without the dot
    std::string_view help;       // its line in the usage, after its name
    std::string_view header;     // written once before the first line (the tsv header row)
    // It writes a word's own characters of Unicode input, so that the transliteration of a
    // line must keep the place in the line of each of its bytes.
    bool needs_byte_sources;
    // It is UTF-8 text (CoNLL-U): a line that is not valid UTF-8 (bytes of the screen font) is
    // reported instead of written.
    bool utf8_only;
    // Makes the writer of one line in the slot; the writer writes the line's opening at once.
    line_writer& (*make_writer)(const line_start& start, writer_slot& slot);
};

// A format: its row of the table.
using output_format = const format_row*;

// Every format, the default (records) first.
std::span<const format_row> output_formats();

// The default format: records.
output_format default_format();

// The format of the name ("records", "tsv", "conllu"); nothing for another name.
std::optional<output_format> format_named(std::string_view name);

// The formats' names for a message, in table order: "records, tsv or conllu".
std::string format_choices();

// Text written once before the first sentence (the tsv header row), possibly empty.
std::string format_header(output_format format);

// Writes one tagged input line a word at a time, so that a line too long to hold its words can
// be written as it is tagged: the text goes into out, from which the caller may take it away
// between words. What a word's output needs of the rest of the line (the sentence text of
// CoNLL-U, whether a blank follows the word) is read from the line itself.
class sentence_writer {
  public:
    // Begins the output of the line with the given 1-based number over all inputs. line is the
    // line as read (terminator and trailing blanks removed); unicode says it was read as
    // Unicode Tamil (--unicode) rather than the transliteration. cache, when given, is the
    // thread's: what the format derives from a word alone is kept there for the next time the
    // word comes. out, lex, line and cache must outlive the writer.
    sentence_writer(std::string& out, output_format format, const lexicon& lex,
                    std::uint64_t number, std::string_view line, bool unicode,
                    word_cache* cache = nullptr);
    // Appends the next word of the line: the token as the driver gave it, its analysis with
    // the layer that gave it, and the bytes of the line it was cut from; labels as for
    // universal_line::read.
    void add(std::string_view token, const sourced_analysis& analysis, source_span at,
             const universal_labels* labels = nullptr);
    // Appends the end of the line's output, once every word is added (a line that could not be
    // tagged has none).
    void finish();

  private:
    std::string& out_;
    writer_slot slot_;
    line_writer& writer_;  // in slot_
    std::uint64_t words_ = 0;
};

}  // namespace moravil::output
