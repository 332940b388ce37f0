#include <array>

#include "tagger/extended/families.hpp"
#include "tagger/text/text.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil::extended {

namespace {

// The final letters the rules take for a sandhi consonant, which loanwords end in too.
constexpr std::array<std::string_view, 5> final_stops = {"k", "c", "t", "T", "p"};

// The noun stored with the enunciative u that Tamil writing may add to a loanword's final stop:
// doubled after the stop (kirikkeT stored as kirikkeTTu, TesT as TesTTu) or not (kamyuunisT as
// kamyuunisTu); nothing when neither is a stored noun.
std::optional<std::string> enunciative_form(const lexicon& lex, std::string_view token) {
    const auto stop = token.substr(token.size() - 1);
    for (const auto& form : {concat({token, stop, "u"}), concat({token, "u"})})
        if (lex.first_with_category(form, "noun")) return form;
    return std::nullopt;
}

}  // namespace

std::optional<word_analysis> whole_loanword(const lexicon& lex, const word_in_token& w) {
    if (w.word.size() == w.raw_token.size()) return std::nullopt;
    if (!ends_with_any(w.raw_token, final_stops)) return std::nullopt;
    if (auto whole = rules_analysis(lex, w.raw_token)) return whole;
    if (auto stored = enunciative_form(lex, w.raw_token)) return word_analysis{"nom", *stored};
    return std::nullopt;
}

}  // namespace moravil::extended
