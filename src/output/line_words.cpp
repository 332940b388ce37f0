#include "output/line_words.hpp"

#include <algorithm>

#include "tagger/text/characters.hpp"
#include "tagger/text/tokenizer.hpp"

namespace moravil::output {

namespace {

// Tags text (a piece of a line starting at offset), handing each word on with its span in the
// line: the driver's tokens are views into the text it tags, so a token's place is where its
// view begins.
bool tag_piece(const lexicon& lex, std::string_view text, std::size_t offset, word_cache* cache,
               const tagging_layers& layers, const placed_word_visitor& visit) {
    return tag_sentence_word_by_word(
        lex, text, cache, layers, [&](std::string_view token, const sourced_analysis& a) {
            const auto begin = offset + static_cast<std::size_t>(token.data() - text.data());
            visit(token, a, {begin, begin + token.size()});
        });
}

bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The end of the ASCII text from pos on, with the accents that follow one of its letters:
// an accent stays with the letter it is written on.
std::size_t ascii_piece_end(std::string_view text, std::size_t pos) {
    auto end = pos;
    while (end < text.size()) {
        if (is_ascii(text[end])) {
            ++end;
        } else if (const auto marks = combining_marks_size(text.substr(end));
                   marks > 0 && !is_blank(static_cast<unsigned char>(text[end - 1]))) {
            end += marks;
        } else {
            break;
        }
    }
    return end;
}

std::string_view without_trailing_blank_bytes(std::string_view text) {
    while (!text.empty() && is_blank(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The bytes of the Unicode line that the transliterated bytes [begin, end) were read from; an
// empty span stands where the byte at begin came from. Without the places, an empty span.
source_span source_of(const translit_text& line, source_span span) {
    if (line.source.empty()) return {};  // the places were not kept
    if (span.begin == span.end) {
        const auto at = span.begin < line.source.size() ? line.source.at(span.begin).begin
                                                        : line.source.source_end();
        return {at, at};
    }
    return {line.source.at(span.begin).begin, line.source.at(span.end - 1).end};
}

}  // namespace

bool tag_translit_line(const lexicon& lex, std::string_view line, word_cache* cache,
                       const tagging_layers& layers, const placed_word_visitor& visit) {
    return tag_piece(lex, line, 0, cache, layers, visit);
}

void tag_unicode_line(const lexicon& lex, const translit_text& line, word_cache* cache,
                      const tagging_layers& layers, const placed_word_visitor& visit) {
    const std::string_view text = line.text;
    const placed_word_visitor in_source = [&](std::string_view token, const sourced_analysis& a,
                                              source_span at) {
        visit(token, a, source_of(line, at));
    };
    for (std::size_t pos = 0; pos < text.size();) {
        if (is_ascii(text[pos])) {
            const auto end = ascii_piece_end(text, pos);
            const auto piece = without_trailing_blank_bytes(text.substr(pos, end - pos));
            if (!piece.empty()) tag_piece(lex, piece, pos, cache, layers, in_source);
            pos = end;
            continue;
        }
        if (const auto blank = blank_size(text.substr(pos))) {
            pos += blank;
            continue;
        }
        // The transliteration of valid UTF-8 is valid UTF-8: any other character is one
        // token with its accents.
        const auto size = std::max<std::size_t>(multibyte_character_size(text.substr(pos)), 1);
        const auto character = text.substr(pos, size);
        in_source(character, analyse_word(lex, character, character, layers), {pos, pos + size});
        pos += size;
    }
}

}  // namespace moravil::output
