#include <array>

#include "tagger/extended/joined_tokens.hpp"
#include "tagger/extended/token_shapes.hpp"

namespace moravil::extended {

namespace {

// Endings written after an abbreviation, which is read as its spelled letters: after a final
// vowel sound the case endings take the glide y or v (Ti.vi.yil, ti.mu.ka.vin), and the plural
// doubles its k (em.pi.kkaL).
constexpr std::array<ending_reading, 30> abbreviation_endings = {{
    {"kkaL", "nom", "pl"},
    {"kkaLum", "nom", "pl", "conj"},
    {"kkaLai", "acc", "pl"},
    {"kkaLukku", "dat", "pl"},
    {"kkaLin", "gen", "pl"},
    {"kkaLil", "loc", "pl"},
    {"kkaLuTan", "soc", "pl"},
    {"yum", "nom", "conj"},
    {"vum", "nom", "conj"},
    {"yee", "nom", "empe"},
    {"vee", "nom", "empe"},
    {"kku", "dat"},
    {"vukku", "dat"},
    {"kkum", "dat", "conj"},
    {"yai", "acc"},
    {"vai", "acc"},
    {"yin", "gen"},
    {"vin", "gen"},
    {"yil", "loc"},
    {"vil", "loc"},
    {"yilum", "loc", "conj"},
    {"yaal", "inst"},
    {"vaal", "inst"},
    {"yuTan", "soc"},
    {"vuTan", "soc"},
    {"yiTam", "hloc"},
    {"yilirundtu", "abl"},
    {"kkaaka", "purp"},
    {"yaaka", "adv"},
    {"vaaka", "adv"},
}};

}  // namespace

std::optional<word_analysis> abbreviation(const lexicon& lex, const word_in_token& w) {
    const auto shape = dotted_at(w.raw_token);
    if (!shape || shape->end != w.raw_token.size()) return std::nullopt;
    const auto letters = w.raw_token.substr(0, shape->parts_end);
    const auto tail = w.raw_token.substr(shape->parts_end);
    if (tail.empty()) return word_analysis{"nom", std::string(letters)};
    for (const auto& reading : abbreviation_endings)
        if (reading.ending == tail) return ending_analysis(reading, letters);
    // Initials before a name: the name's own analysis when it is a noun of the lexicon, else
    // the whole a name.
    if (auto name = w.part(lex, tail); name && lex.first_with_category((*name)[1], "noun"))
        return with_stem_prefix(std::move(*name), letters);
    return word_analysis{"nom", std::string(w.raw_token)};
}

}  // namespace moravil::extended
