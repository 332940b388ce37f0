#include <array>

#include "tagger/extended/families.hpp"
#include "tagger/text/text.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil::extended {

namespace {

// The final letters the rules take for a sandhi consonant, which loanwords end in too.
constexpr std::array<std::string_view, 5> final_stops = {"k", "c", "t", "T", "p"};

}  // namespace

std::optional<word_analysis> whole_loanword(const lexicon& lex, const word_in_token& w) {
    if (w.word.size() == w.raw_token.size()) return std::nullopt;
    if (!ends_with_any(w.raw_token, final_stops)) return std::nullopt;
    return rules_analysis(lex, w.raw_token);
}

}  // namespace moravil::extended
