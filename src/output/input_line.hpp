// What the outputs say of one input line as a whole: the line without its trailing blanks, the
// text every output is made from, and why a line could not be read or rendered.
#pragma once

#include <string>
#include <string_view>

namespace moravil::output {

// Why one line could not be read or rendered, as its report says it after "FILE:LINE: ".
struct line_fault {
    std::string message;
};

// The line without its trailing blanks (blank_size: the blank bytes and the Unicode spaces).
std::string_view without_trailing_blanks(std::string_view line);

}  // namespace moravil::output
