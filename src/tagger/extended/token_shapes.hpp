// The shapes of the tokens the extended layer keeps whole, as positions in a text: the cutter
// (next_token_extended) finds where such a token ends, and the readers of the joined tokens
// take it apart again the same way.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "tagger/text/tokenizer.hpp"

namespace moravil::extended {

// True when a joined token may start with the splitter's token: a word before a dot or a
// hyphen (an abbreviation, a hyphenated word), a number before a letter, a hyphen or a dot (a
// number with its ending, numbers joined). Every joined token starts so; most tokens are
// rejected by one byte.
bool may_start_joined(const token_split& first);

// The end of the run of letters that starts at position i (i itself when there is none).
std::size_t letter_run_end(std::string_view text, std::size_t i);

// A dotted abbreviation at the start of a text: one or more parts, the first of at most three
// letters and the others of at most four, each followed by a dot (ti.mu.ka., Ti.), then perhaps a
// tail of letters (the name after initials, or an ending: kee.es.sriipati, em.pi.kkaL).
struct dotted_shape {
    std::size_t parts_end;  // just after the last part's dot
    std::size_t end;        // just after the tail (parts_end when there is none)
    int parts;              // the number of dotted parts
};

// The dotted abbreviation that starts the text; nothing when the text does not start with one
// or when its tail runs on into a digit or "_" (a word the splitter reads otherwise).
std::optional<dotted_shape> dotted_at(std::string_view text);

// The end of a hyphenated word that starts the text: runs of letters joined by single hyphens
// (i-meyil, jammu-kaashmiir); nothing when the text does not start with one.
std::optional<std::size_t> hyphenated_end(std::string_view text);

// A number with the ending written after it: the number as the splitter reads it, then
// perhaps a hyphen, then a run of letters (1992-m, 78vatu, 1990kaLil).
struct suffixed_number_shape {
    std::string_view number;
    std::string_view ending;  // the letters, without the hyphen
    std::size_t end;
};

// True when the text is one number as the splitter reads it (1992, 1.30).
bool is_whole_number(std::string_view text);

// The end of numbers joined by hyphens or dots that starts the text (a range 2010-2011, a
// score 22-20, a date 14.10.2010); nothing when the text does not start with one or when
// letters follow it.
std::optional<std::size_t> number_range_end(std::string_view text);

// The number and its ending at the start of the text; nothing when the text does not start
// with a digit or no ending follows the number.
std::optional<suffixed_number_shape> suffixed_number_at(std::string_view text);

}  // namespace moravil::extended
