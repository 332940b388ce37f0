#include "tagger/extended/joined_tokens.hpp"
#include "tagger/extended/token_shapes.hpp"

namespace moravil::extended {

std::optional<word_analysis> hyphenated_word(const lexicon& lex, const word_in_token& w) {
    const auto end = hyphenated_end(w.raw_token);
    if (!end || *end != w.raw_token.size()) return std::nullopt;
    // The last part carries the word's inflection; the parts before it qualify it.
    const auto head_start = w.raw_token.rfind('-') + 1;
    auto head = w.part(lex, w.raw_token.substr(head_start));
    if (!head) return std::nullopt;
    return with_stem_prefix(std::move(*head), w.raw_token.substr(0, head_start));
}

}  // namespace moravil::extended
