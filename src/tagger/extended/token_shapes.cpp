/*
 * Finds joined tokens at the start of a text by byte position, changing nothing. may_start_joined
 * is a quick test on the splitter's first token; the other functions scan letter runs themselves
 * and leave the length of a number to next_token. The dotted, hyphenated and numeric shapes are
 * refused when a digit or "_" follows directly. The views in a result point into the text, which
 * must outlive them.
 */
#include "tagger/extended/token_shapes.hpp"

#include "tagger/text/tokenizer.hpp"

namespace moravil::extended {

namespace {

// The longest part of an abbreviation: a syllable or a spelled letter (Ti, kee, essi); the
// first is at most a syllable, so that a word and a full stop with no blank after it
// (vandtaan.avar) are not taken for initials.
constexpr std::size_t longest_first_part = 3;
constexpr std::size_t longest_part = 4;

bool letter_at(std::string_view text, std::size_t i) {
    // The bounds test lets callers probe at or past the end; the cast keeps bytes above 127 from
    // going negative.
    return i < text.size() && is_letter(static_cast<unsigned char>(text[i]));
}

bool digit_at(std::string_view text, std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// True when a word of the splitter would run on at position i: a digit or "_" after letters.
bool runs_on(std::string_view text, std::size_t i) {
    return digit_at(text, i) || (i < text.size() && text[i] == '_');
}

}  // namespace

bool may_start_joined(const token_split& first) {
    if (first.token.empty() || first.rest.empty()) return false;
    const char next = first.rest.front();
    if (letter_at(first.token, 0)) return next == '.' || next == '-';
    if (digit_at(first.token, 0)) return next == '-' || next == '.' || letter_at(first.rest, 0);
    return false;
}

std::size_t letter_run_end(std::string_view text, std::size_t i) {
    while (letter_at(text, i)) ++i;
    return i;
}

std::optional<dotted_shape> dotted_at(std::string_view text) {
    dotted_shape shape{0, 0, 0};
    std::size_t i = 0;
    while (letter_at(text, i)) {
        const auto run_end = letter_run_end(text, i);
        const auto longest = shape.parts == 0 ? longest_first_part : longest_part;
        // A run that is too long or has no dot after it ends the loop as the tail, or rejects the
        // text if it comes first. In kee.es.sriipati the parts end at 4 and 7, then the tail sets
        // end to 15 while parts_end stays 7.
        const bool part = run_end - i <= longest && run_end < text.size() && text[run_end] == '.';
        if (!part) {
            if (shape.parts == 0 || runs_on(text, run_end)) return std::nullopt;
            shape.end = run_end;
            return shape;
        }
        ++shape.parts;
        i = shape.parts_end = shape.end = run_end + 1;
    }
    if (shape.parts == 0) return std::nullopt;
    return shape;
}

std::optional<std::size_t> hyphenated_end(std::string_view text) {
    std::size_t end = letter_run_end(text, 0);
    if (end == 0) return std::nullopt;
    bool joined = false;
    // A hyphen is taken only with a letter after it, so a trailing or doubled hyphen stays outside
    // the word.
    while (end < text.size() && text[end] == '-' && letter_at(text, end + 1)) {
        end = letter_run_end(text, end + 1);
        joined = true;
    }
    if (!joined || runs_on(text, end)) return std::nullopt;
    return end;
}

bool is_whole_number(std::string_view text) {
    // The digit test comes first, so next_token is never dereferenced for an empty text.
    return digit_at(text, 0) && next_token(text)->token.size() == text.size();
}

std::optional<std::size_t> number_range_end(std::string_view text) {
    if (!digit_at(text, 0)) return std::nullopt;
    std::size_t end = next_token(text)->token.size();
    bool joined = false;
    while (end < text.size() && (text[end] == '-' || text[end] == '.') && digit_at(text, end + 1)) {
        end += 1 + next_token(text.substr(end + 1))->token.size();
        joined = true;
    }
    // Letters, directly or after a hyphen, reject the whole range: 10-12-il gives nothing, not the
    // end of 10-12.
    const bool ending_follows =
        letter_at(text, end) || (end < text.size() && text[end] == '-' && letter_at(text, end + 1));
    if (!joined || ending_follows || runs_on(text, end)) return std::nullopt;
    return end;
}

std::optional<suffixed_number_shape> suffixed_number_at(std::string_view text) {
    if (!digit_at(text, 0)) return std::nullopt;
    const auto number = next_token(text)->token;
    std::size_t start = number.size();
    if (start < text.size() && text[start] == '-') ++start;
    const auto end = letter_run_end(text, start);
    // For 1992-m start is 5 and end 6; for a bare 1992- both are 5, so there is no ending.
    if (end == start || runs_on(text, end)) return std::nullopt;
    return suffixed_number_shape{number, text.substr(start, end - start), end};
}

}  // namespace moravil::extended
