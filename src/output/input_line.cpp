#include "output/input_line.hpp"

#include "tagger/text/tokenizer.hpp"

namespace moravil::output {

std::string_view without_trailing_blanks(std::string_view line) {
    while (!line.empty() && is_blank(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    return line;
}

}  // namespace moravil::output
