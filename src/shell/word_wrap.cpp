/*
 * Fills rows greedily: words come off the front of the text and join the current row until the
 * next one no longer fits.
 */
#include "shell/word_wrap.hpp"

#include <algorithm>

namespace moravil::shell {

std::vector<std::string> wrap_words(std::string_view text, std::size_t width) {
    // At width 0 the cutting loop below would take no bytes and never end.
    width = std::max<std::size_t>(width, 1);
    std::vector<std::string> rows;
    std::string row;
    const auto end_row = [&] {
        if (!row.empty()) rows.push_back(std::move(row));
        // A moved-from string has unspecified content.
        row.clear();
    };
    while (!text.empty()) {
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        auto word = text.substr(0, text.find(' '));
        text.remove_prefix(word.size());
        if (!row.empty() && row.size() + 1 + word.size() > width) end_row();
        if (!row.empty()) row += ' ';
        while (row.size() + word.size() > width) {  // only a word longer than a row
            // The row is empty here, so room is the full width: at width 4, "abcdef" stores "abcd"
            // and leaves "ef" open for following words.
            const auto room = width - row.size();
            row += word.substr(0, room);
            word.remove_prefix(room);
            end_row();
        }
        row += word;
    }
    end_row();
    return rows;
}

}  // namespace moravil::shell
