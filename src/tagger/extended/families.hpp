// The families of the extended layer, each a reader of one kind of form. A reader gives the
// word's analysis or nothing; the layer's one table (extended.cpp) lists them in the order the
// driver asks them: the families of joined tokens where the splitter cuts a token, then the
// families of words for a word that the rules and the user tags leave a problem word.
#pragma once

#include <optional>
#include <string_view>

#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"
#include "tagger/words/clitics.hpp"

namespace moravil::extended {

// Reads a part of a joined token (the name after initials, the last part of a hyphenated word)
// on its own, as the driver reads a word with this layer: its analysis, or nothing when it
// would be a problem word or its analysis has no stem.
using part_reader = std::optional<word_analysis> (*)(const lexicon&, std::string_view part);

// A word and the token it came from: the token as the splitter cut it, and the word the rules
// read, which lacks a final sandhi consonant or punctuation mark the token may end in. Several
// families read the word after the rules' clitics come off it; the clitics are taken off once,
// when a family first asks, and kept for the families asked after it.
class word_in_token {
  public:
    // read_part: how the families of joined tokens read the token's parts (none for a word).
    word_in_token(std::string_view word, std::string_view raw_token,
                  part_reader read_part = nullptr)
        : word(word), raw_token(raw_token), read_part_(read_part) {}

    std::string_view word;
    std::string_view raw_token;

    // The word with up to three clitics taken off by the rules (strip_clitics).
    const clitic_strip& without_clitics(const lexicon& lex) const {
        if (!without_clitics_) without_clitics_ = strip_clitics(lex, 3, word);
        return *without_clitics_;
    }

    // The analysis of a part of the joined token; nothing when the part would be a problem
    // word, or when the token came with no reader of its parts.
    std::optional<word_analysis> part(const lexicon& lex, std::string_view text) const {
        return read_part_ ? read_part_(lex, text) : std::nullopt;
    }

  private:
    part_reader read_part_;
    mutable std::optional<clitic_strip> without_clitics_;
};

using family_reader = std::optional<word_analysis> (*)(const lexicon&, const word_in_token&);

// What a family reads: a token that the layer keeps whole where the splitter would cut it (its
// word and raw token are the whole joined token), or one word of the splitter's.
enum class family_reads { joined_token, word };

// A family of the layer: what it reads and its reader.
struct family {
    family_reads reads;
    family_reader read;
};

// Loanwords and names that end in a stop (kirikkeT, laamp): the rules take the final k, c, t,
// T or p for a sandhi consonant and drop it; this reads the whole token as the word, or as the
// noun stored with the enunciative u after the stop (kirikkeT as kirikkeTTu).
std::optional<word_analysis> whole_loanword(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
