// Punctuation tokens: a token made only of punctuation characters (",", "?", "...", "--",
// a quotation mark) is no word, and the summaries of a run count such tokens apart from the
// words and the problem words.
#pragma once

#include <string_view>

namespace moravil::output {

// True for a token of one or more characters that are all punctuation: ASCII punctuation and
// symbols, and the punctuation of Unicode's Latin-1 and General Punctuation blocks (“ — …).
bool is_punctuation_token(std::string_view token);

}  // namespace moravil::output
