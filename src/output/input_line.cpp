/*
 * Trims the end of a line through the tagger's own character helper.
 */
#include "output/input_line.hpp"

#include "tagger/text/characters.hpp"

namespace moravil::output {

std::string_view without_trailing_blanks(std::string_view line) {
    return without_trailing_blank_characters(line);
}

}  // namespace moravil::output
