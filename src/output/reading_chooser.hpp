// The hook through which a line's words may be written with readings chosen in context rather
// than the first reading the layers give: the words of a stretch of a line go to a chooser,
// which gives back the reading each is written with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/universal_line.hpp"
#include "tagger/driver/layers.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil::output {

// A word of a line as the layers tagged it: the token as the driver gave it, its analysis with
// the layer that gave it, and the bytes of the line it was cut from.
struct placed_word {
    std::string token;
    sourced_analysis result;
    source_span at;
};

// The reading a word is written with: its analysis (with the source context when it is not the
// layers' own), and the parts of speech and features of its syntactic words when these are
// chosen rather than mapped from the analysis.
struct chosen_reading {
    sourced_analysis result;
    std::optional<universal_labels> labels;
};

// A chooser reads this many words of a line at a time: a longer line is chosen in stretches, so
// that its words need not all be held.
inline constexpr std::size_t chosen_stretch = 4096;

// Chooses the readings of the words of a line. Implementations are shared by every thread of a
// run, so choose must be safe to call concurrently.
class reading_chooser {
  public:
    virtual ~reading_chooser() = default;
    // One reading for each of the words, in order; line is the line (as read, trailing blanks
    // removed) that their spans index.
    virtual std::vector<chosen_reading> choose(const lexicon& lex, std::string_view line,
                                               const std::vector<placed_word>& words) const = 0;
};

}  // namespace moravil::output
