// The writer of one output format: it turns the words of one tagged input line into the
// format's text, a word at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tagger/driver/layers.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::output {

// The line a writer is made for. line is the line as read (terminator and trailing blanks
// removed), number its 1-based number over all inputs; unicode says it was read as Unicode
// Tamil rather than the transliteration. out, lex and line must outlive the writer.
struct line_start {
    std::string& out;
    const lexicon& lex;
    std::uint64_t number;
    std::string_view line;
    bool unicode;
};

// Appends to the line_start's out; made by the format's row, which writes its opening (if any)
// as it is made.
class line_writer {
  public:
    virtual ~line_writer() = default;
    // Appends the next word of the line: the token as the driver gave it, its analysis with
    // the layer that gave it, and the bytes of the line it was cut from; number is the word's
    // 1-based place in the line.
    virtual void add(std::uint64_t number, std::string_view token, const sourced_analysis& result,
                     source_span at) = 0;
    // Appends the end of the line's output, once every word is added; words is how many were
    // (a line that could not be tagged has none).
    virtual void finish(std::uint64_t words) = 0;
};

}  // namespace moravil::output
