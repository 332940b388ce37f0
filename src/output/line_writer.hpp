// The writer of one output format: it turns the words of one tagged input line into the
// format's text, a word at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "output/universal_line.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/driver/word_cache.hpp"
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
    word_cache* cache;  // the thread's, for what a writer derives from a word alone; may be null
};

// Appends to the line_start's out; made by the format's row in a writer_slot, and writes the
// line's opening (if any) as it is made.
class line_writer {
  public:
    virtual ~line_writer() = default;
    // Appends the next word of the line: the token as the driver gave it, its analysis with
    // the layer that gave it, and the bytes of the line it was cut from; number is the word's
    // 1-based place in the line. labels, when given, are the parts of speech and features of
    // its syntactic words chosen in context (see universal_line::read).
    virtual void add(std::uint64_t number, std::string_view token, const sourced_analysis& result,
                     source_span at, const universal_labels* labels) = 0;
    // Appends the end of the line's output, once every word is added; words is how many were
    // (a line that could not be tagged has none).
    virtual void finish(std::uint64_t words) = 0;
};

// Room for one line's writer, made in place: a writer is made for every line, and a line of
// records is written in well under a microsecond, so its writer takes no heap allocation.
class writer_slot {
  public:
    writer_slot() = default;
    ~writer_slot() {
        if (writer_ != nullptr) std::destroy_at(writer_);
    }
    writer_slot(const writer_slot&) = delete;
    writer_slot& operator=(const writer_slot&) = delete;

    // Makes the writer W from the arguments in the slot, which must be empty.
    template <class W, class... Args>
    W& emplace(Args&&... args) {
        static_assert(sizeof(W) <= capacity && alignof(W) <= alignof(std::max_align_t),
                      "a line writer fits its slot");
        W* made = std::construct_at(reinterpret_cast<W*>(bytes_), std::forward<Args>(args)...);
        writer_ = made;
        return *made;
    }

  private:
    static constexpr std::size_t capacity = 640;
    alignas(std::max_align_t) std::byte bytes_[capacity];
    line_writer* writer_ = nullptr;
};

}  // namespace moravil::output
