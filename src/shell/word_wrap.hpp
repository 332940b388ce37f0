// A text laid out in rows of a given width, broken at blanks: what the terminal console shows
// when the terminal is too small for the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace moravil::shell {

// The words of the text (separated by blanks) in rows of at most width bytes, one blank between
// two words of a row; a word longer than a row is cut at the row's end. No rows for a text of no
// words; a width of 0 is taken as 1.
std::vector<std::string> wrap_words(std::string_view text, std::size_t width);

}  // namespace moravil::shell
