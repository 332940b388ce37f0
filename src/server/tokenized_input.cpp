/*
 * Turns CoNLL-U or blank-separated text into sentences of tokens, and CoNLL-U back into plain
 * lines. The input is walked once by a shared line reader that hands out views into the caller's
 * data, and tokens are copied into strings before they are returned. The two CoNLL-U token readers
 * carry the end of the latest multiword range from line to line, so that its words are passed
 * over, and reset it at a blank line. Only the reader that builds sentences from CoNLL-U rejects
 * malformed lines; the two converters to text never throw input_error.
 */
#include "server/tokenized_input.hpp"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>

namespace moravil::server {

namespace {

// Calls visit for each line of the data (without its LF, and without a CR before it).
void for_each_line(std::string_view data,
                   const std::function<void(std::uint64_t number, std::string_view line)>& visit) {
    std::uint64_t number = 0;
    while (!data.empty()) {
        const auto end = std::min(data.find('\n'), data.size());
        auto line = data.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        visit(++number, line);
        // The last line may lack its LF, and then end + 1 would pass the end of the data, so it is
        // clamped. For "a\nb" the steps remove 2 bytes, then 1; a final LF yields no extra empty
        // line.
        data.remove_prefix(std::min(end + 1, data.size()));
    }
}

// Gives one part more than there are separators, so even empty text yields one empty part and the
// callers may read the first field unchecked.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == text.npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<std::uint64_t> number_in(std::string_view text) {
    std::uint64_t n = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be digits that fit 64 bits: "12a" stops early and fails, as do a sign,
    // an overflow and an empty text.
    if (ec != std::errc{} || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

bool says_no_space_after(std::string_view misc) {
    const auto items = split(misc, '|');
    return std::find(items.begin(), items.end(), "SpaceAfter=No") != items.end();
}

constexpr bool is_horizontal_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<given_sentence> horizontal_sentences(std::string_view data) {
    std::vector<given_sentence> sentences;
    for_each_line(data, [&](std::uint64_t number, std::string_view line) {
        given_sentence s{number, {}};
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && is_horizontal_blank(line[i])) ++i;
            const auto begin = i;
            while (i < line.size() && !is_horizontal_blank(line[i])) ++i;
            // Blanks at the end of a line leave i equal to begin, which must not add an empty
            // token.
            if (i > begin) s.tokens.push_back({std::string(line.substr(begin, i - begin)), true});
        }
        if (!s.tokens.empty()) sentences.push_back(std::move(s));
    });
    return sentences;
}

std::vector<given_sentence> conllu_sentences(std::string_view data) {
    std::vector<given_sentence> sentences;
    given_sentence current;
    std::uint64_t range_end = 0;  // the last word of the multiword token being read
    const auto end_sentence = [&] {
        if (!current.tokens.empty()) {
            // Counts only sentences that have tokens, so repeated blank lines or a block of
            // comments use up no number.
            current.number = sentences.size() + 1;
            sentences.push_back(std::move(current));
        }
        current = {};
        range_end = 0;
    };
    for_each_line(data, [&](std::uint64_t number, std::string_view line) {
        if (line.empty()) return end_sentence();
        if (line.starts_with('#')) return;
        const auto fields = split(line, '\t');
        const auto where = "line " + std::to_string(number) + ": ";
        if (fields.size() != 10)
            throw input_error{where + "a CoNLL-U word line has 10 fields separated by tabs, " +
                              "this one has " + std::to_string(fields.size())};
        const auto id = fields[0];
        const auto token = given_token{std::string(fields[1]), !says_no_space_after(fields[9])};
        if (const auto dash = id.find('-'); dash != id.npos) {
            const auto first = number_in(id.substr(0, dash));
            const auto last = number_in(id.substr(dash + 1));
            if (!first || !last || *last < *first)
                throw input_error{where + "the ID " + std::string(id) + " is not a range"};
            current.tokens.push_back(token);
            // After "3-4" this is 4, so words 3 and 4 are dropped below and word 5 is taken again.
            range_end = *last;
            return;
        }
        // Both halves must be numbers: "5.1" is skipped, while "5.x" falls through and is reported
        // as not a number.
        if (id.find('.') != id.npos && number_in(id.substr(0, id.find('.'))) &&
            number_in(id.substr(id.find('.') + 1)))
            return;  // an empty node has no token of the text
        const auto word = number_in(id);
        if (!word) throw input_error{where + "the ID " + std::string(id) + " is not a number"};
        if (*word > range_end) current.tokens.push_back(token);
    });
    // The last sentence may have no blank line after it.
    end_sentence();
    return sentences;
}

std::string horizontal_of(std::string_view conllu) {
    std::string out;
    bool in_sentence = false;
    std::uint64_t range_end = 0;
    for_each_line(conllu, [&](std::uint64_t, std::string_view line) {
        if (line.empty()) {
            if (in_sentence) out.push_back('\n');
            in_sentence = false;
            range_end = 0;
            return;
        }
        if (line.starts_with('#')) return;
        const auto fields = split(line, '\t');
        const auto id = fields[0];
        std::uint64_t word = 0;
        if (const auto dash = id.find('-'); dash != id.npos) {
            // An unreadable ID counts as 0, which is never above range_end, so empty nodes such as
            // "5.1" are skipped here without a check of their own.
            range_end = number_in(id.substr(dash + 1)).value_or(0);
        } else if ((word = number_in(id).value_or(0)) <= range_end) {
            return;
        }
        if (in_sentence) out.push_back(' ');
        in_sentence = true;
        out.append(fields.size() > 1 ? fields[1] : "");
    });
    if (in_sentence) out.push_back('\n');
    return out;
}

std::string plaintext_of(std::string_view conllu) {
    constexpr std::string_view text_comment = "# text = ";
    std::string out;
    for_each_line(conllu, [&](std::uint64_t, std::string_view line) {
        if (line.starts_with(text_comment)) out.append(line.substr(text_comment.size())) += '\n';
    });
    return out;
}

}  // namespace moravil::server
