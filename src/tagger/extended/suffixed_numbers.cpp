#include <array>

#include "tagger/extended/joined_tokens.hpp"
#include "tagger/extended/token_shapes.hpp"

namespace moravil::extended {

namespace {

// Endings written after a number in digits, with or without a hyphen: the ordinal -aam (a
// year's 1992-m is read 1992-aam), -aavatu, and the case endings as they follow the spoken
// numeral (444-l for 444-il, 1200kkum).
constexpr std::array<ending_reading, 25> number_endings = {{
    {"m", "num", "ord"},
    {"aam", "num", "ord"},
    {"vatu", "num", "ord"},
    {"aavatu", "num", "ord"},
    {"um", "num", "conj"},
    {"l", "loc", "num"},
    {"il", "loc", "num"},
    {"ilum", "loc", "num", "conj"},
    {"lirundtu", "abl", "num"},
    {"ilirundtu", "abl", "num"},
    {"kku", "dat", "num"},
    {"ukku", "dat", "num"},
    {"kkum", "dat", "num", "conj"},
    {"ai", "acc", "num"},
    {"in", "gen", "num"},
    {"aal", "inst", "num"},
    {"uTan", "soc", "num"},
    {"kkaaka", "purp", "num"},
    {"aaka", "adv", "num"},
    {"aay", "adv", "num"},
    {"kaL", "nom", "num", "pl"},
    {"kaLil", "loc", "num", "pl"},
    {"kaLin", "gen", "num", "pl"},
    {"kaLai", "acc", "num", "pl"},
    {"kaLukku", "dat", "num", "pl"},
}};

}  // namespace

std::optional<word_analysis> suffixed_number(const lexicon&, const word_in_token& w) {
    const auto shape = suffixed_number_at(w.raw_token);
    if (!shape || shape->end != w.raw_token.size()) return std::nullopt;
    for (const auto& reading : number_endings)
        if (reading.ending == shape->ending) return ending_analysis(reading, shape->number);
    return std::nullopt;
}

std::optional<word_analysis> number_range(const lexicon&, const word_in_token& w) {
    if (number_range_end(w.raw_token) != w.raw_token.size()) return std::nullopt;
    return word_analysis{"num", std::string(w.raw_token)};
}

std::optional<word_analysis> number_in_digits(const lexicon&, const word_in_token& w) {
    if (!is_whole_number(w.raw_token)) return std::nullopt;
    return word_analysis{"num", std::string(w.raw_token)};
}

}  // namespace moravil::extended
