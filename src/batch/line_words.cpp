/*
 * Tags one line and notes for each word the half-open byte range it came from. A transliterated
 * line goes to the tagger in one piece, while one converted from Unicode is cut into ASCII
 * stretches and single characters. In that second case the spans are gathered as offsets into the
 * transliteration, then rewritten in place as offsets into the Unicode line. Words and spans are
 * appended in pairs, so an index means the same word in both lists.
 */
#include "batch/line_words.hpp"

#include "tagger/text/tokenizer.hpp"
#include "tagger/text/utf8.hpp"

namespace moravil::batch {

namespace {

// Appends the words of text (a piece of the transliterated line starting at offset) with
// their spans in the transliteration: each token is found after the one before it, since the
// driver gives tokens in order and as they stand in the text.
bool append_tagged(const lexicon& lex, std::string_view text, std::size_t offset, word_cache* cache,
                   const tagging_layers& layers, line_words& out) {
    auto words = tag_sentence_words(lex, text, cache, layers);
    if (!words) return false;
    std::size_t at = 0;
    for (auto& w : *words) {
        // Searching from the previous end tells repeated tokens apart: in "aa bb aa" the last one
        // is sought from 5 and found at 6, not at 0. A token that is not found gets an empty span
        // at the current position and does not move the search.
        const auto found = text.find(w.token, at);
        const auto begin = found == std::string_view::npos ? at : found;
        const auto end = found == std::string_view::npos ? at : found + w.token.size();
        out.spans.push_back({offset + begin, offset + end});
        out.words.push_back(std::move(w));
        at = end;
    }
    return true;
}

bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

std::string_view without_trailing_blank_bytes(std::string_view text) {
    while (!text.empty() && is_blank(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<line_words> tag_translit_line(const lexicon& lex, std::string_view line,
                                            word_cache* cache, const tagging_layers& layers) {
    line_words out;
    if (!append_tagged(lex, line, 0, cache, layers, out)) return std::nullopt;
    return out;
}

line_words tag_unicode_line(const lexicon& lex, const translit_text& line, word_cache* cache,
                            const tagging_layers& layers) {
    line_words translit;
    const std::string_view text = line.text;
    for (std::size_t pos = 0; pos < text.size();) {
        if (is_ascii(text[pos])) {
            auto end = pos;
            while (end < text.size() && is_ascii(text[end])) ++end;
            // Only the tagged piece is trimmed; pos still moves to the untrimmed end, so later
            // offsets hold. A stretch of blanks alone gives no word.
            const auto piece = without_trailing_blank_bytes(text.substr(pos, end - pos));
            if (!piece.empty()) append_tagged(lex, piece, pos, cache, layers, translit);
            pos = end;
            continue;
        }
        // The transliteration of valid UTF-8 is valid UTF-8.
        const auto d = utf8::decode(text.substr(pos));
        // A byte that does not decode counts as one character, so the loop still moves on.
        const auto size = d ? d->length : 1;
        const auto character = text.substr(pos, size);
        auto result = analyse_word(lex, character, character, layers);
        translit.words.push_back(
            {std::string(character), std::move(result.analysis), result.source});
        translit.spans.push_back({pos, pos + size});
        pos += size;
    }
    // An empty span may stand at the very end of the text, where no source entry exists; it then
    // maps to the end of the last entry.
    const auto source_at = [&](std::size_t k) {
        if (k < line.source.size()) return line.source[k].begin;
        return line.source.empty() ? std::size_t{0} : line.source.back().end;
    };
    // Ends are exclusive, so the last byte of a span is at end - 1: {2, 4} becomes the begin of
    // source[2] and the end of source[3].
    for (auto& span : translit.spans) {
        if (span.begin == span.end)
            span.begin = span.end = source_at(span.begin);
        else
            span = {line.source[span.begin].begin, line.source[span.end - 1].end};
    }
    return translit;
}

}  // namespace moravil::batch
