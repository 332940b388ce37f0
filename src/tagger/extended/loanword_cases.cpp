#include <array>

#include "tagger/extended/loanwords.hpp"
#include "tagger/text/text.hpp"
#include "tagger/words/clitics.hpp"

namespace moravil::extended {

namespace {

// The finals of loanword nouns that the rules' oblique table does not restore.
constexpr std::array<std::string_view, 10> loanword_finals = {
    "sh", "ng", "j", "v", "f", "k", "c", "t", "T", "p",
};

// A stop doubles before a case vowel (kirikkeT, kirikkeTTil).
constexpr std::array<std::string_view, 5> doubled_stops = {"kk", "cc", "tt", "TT", "pp"};

struct case_ending {
    std::string_view ending;
    std::string_view tag;
};

// The case endings after a loanword noun, longest first where two could end the same word.
constexpr std::array<case_ending, 13> loanword_case_endings = {{
    {"ilirundtu", "abl"},
    {"iTamirundtu", "habl"},
    {"ukkaaka", "purp"},
    {"uTaiya", "gen"},
    {"ukku", "dat"},
    {"iRku", "dat"},
    {"ooTu", "soc"},
    {"uTan", "soc"},
    {"iTam", "hloc"},
    {"aal", "inst"},
    {"ai", "acc"},
    {"in", "gen"},
    {"il", "loc"},
}};

// The plural ending, with the enunciative u after a final consonant (TikkeTTukaL).
constexpr std::string_view plural_ending = "kaL";

// The stored loanword noun whose form before an ending is the remainder: the remainder less
// one of its doubled stops, or the remainder itself.
std::optional<std::string_view> loanword_stem(const lexicon& lex, std::string_view remainder) {
    if (ends_with_any(remainder, doubled_stops)) {
        const auto single = without_last(remainder, 1);
        if (lex.first_with_category(single, "noun")) return single;
    }
    if (ends_with_any(remainder, loanword_finals) && lex.first_with_category(remainder, "noun"))
        return remainder;
    return std::nullopt;
}

// The noun and plural tag of the remainder of a case form: a loanword stem, or its plural.
std::optional<word_analysis> noun_of(const lexicon& lex, std::string_view remainder,
                                     std::string_view tag) {
    if (const auto stem = loanword_stem(lex, remainder))
        return word_analysis{std::string(tag), std::string(*stem), "noun"};
    if (!remainder.ends_with(plural_ending)) return std::nullopt;
    auto singular = without_last(remainder, plural_ending.size());
    if (singular.ends_with('u')) singular = without_last(singular, 1);
    if (const auto stem = loanword_stem(lex, singular))
        return word_analysis{std::string(tag), std::string(*stem), "noun", "pl"};
    return std::nullopt;
}

}  // namespace

std::optional<word_analysis> loanword_case(const lexicon& lex, const word_in_token& w) {
    const auto& [host, clitics] = w.without_clitics(lex);
    std::optional<word_analysis> noun;
    for (const auto& c : loanword_case_endings) {
        if (!host.ends_with(c.ending)) continue;
        if ((noun = noun_of(lex, without_last(host, c.ending.size()), c.tag))) break;
    }
    if (!noun && host.ends_with(plural_ending)) noun = noun_of(lex, host, "nom");
    if (!noun) return std::nullopt;
    return append_list(std::move(*noun), clitics);
}

}  // namespace moravil::extended
