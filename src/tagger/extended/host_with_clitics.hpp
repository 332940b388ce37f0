// A word read as a host followed by clitics: the rules take the clitics off (up to three, as
// they do for every word) and a family reads what is left.
#pragma once

#include <optional>
#include <string_view>

#include "tagger/extended/families.hpp"
#include "tagger/store/analysis.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"

namespace moravil::extended {

// Reads a host (a word without its clitics): main tag, stem and further tags, or nothing.
using host_reader = std::optional<tag_stem_further> (*)(const lexicon&, std::string_view host);

// The word's analysis when the reader reads its host: main tag, stem, the host's further tags,
// then the tags of the clitics in the order they stand in the word. Nothing when the reader
// gives nothing.
std::optional<word_analysis> read_with_clitics(const lexicon& lex, const word_in_token& w,
                                               host_reader read);

}  // namespace moravil::extended
