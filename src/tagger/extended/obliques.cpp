#include "tagger/extended/obliques.hpp"

#include <array>

#include "tagger/extended/host_with_clitics.hpp"
#include "tagger/extended/stored_plurals.hpp"
#include "tagger/nouns/noun_stems.hpp"
#include "tagger/text/text.hpp"

namespace moravil::extended {

namespace {

// A case ending and its tag; what is left in front of it is an oblique stem.
struct case_ending {
    std::string_view ending;
    std::string_view tag;
};

// The endings in the order they are tried: an ending with the "in" augment or the enunciative
// "u" before the same ending without it, so that the longer reading is tried first.
constexpr auto case_endings = std::to_array<case_ending>({
    {"iTattilirundtu", "habl"},  // iTam (place) in the ablative and locative: avariTattil
    {"iTamirundtu", "habl"},
    {"ilirundtu", "abl"},
    {"iTattil", "hloc"},
    {"iTam", "hloc"},
    {"ukkaaka", "purp"},
    {"iRkaaka", "purp"},
    {"kkaaka", "purp"},
    {"inuTaiya", "gen"},
    {"uTaiya", "gen"},
    {"inooTu", "soc"},
    {"inuTan", "soc"},
    {"ooTu", "soc"},
    {"uTan", "soc"},
    {"inaal", "inst"},
    {"aal", "inst"},
    {"ukku", "dat"},
    {"iRku", "dat"},
    {"kku", "dat"},
    {"inai", "acc"},
    {"ai", "acc"},
    {"inil", "loc"},
    {"il", "loc"},
    {"in", "gen"},
    {"an", "gen"},
    {"atu", "gen"},  // tam-atu, ndam-atu
});

// Oblique stems beside the rules' table, tried after it, in order; each row gives the ending
// of the noun (stem_ending) for the ending of its oblique stem (oblique_ending).
constexpr auto further_obliques = std::to_array<oblique_row>({
    {"", ""},       // the stem unchanged: jaamiin-ai, sTaalin-ai, ndooy-kku
    {"u", ""},      // a final "u" dropped before a vowel: aaNT-il, onR-in, vipatt-il
    {"ee", "eey"},  // the glide after a long vowel: carvee-y-il
    {"aa", "aav"},
    {"oo", "oov"},
    {"ellaam", "ellaavaRR"},
    {"vai", "vaRR"},   // avai, ceytavai: avaRR-ai, ceytavaRR-il
    {"tu", "tan"},     // atu, ceytatu: atan-ai, ceytatan-aal
    {"taan", "tana"},  // the reflexive pronouns take "kku" on tana-, tama-: tanakku
    {"taam", "tama"},
    {"taan", "tan"},  // and the other cases on tan-, tam-: tan-iTam, tam-atu
    {"taam", "tam"},
    {"ndaam", "emm"},
    {"ndaangkaL", "engkaL"},
    {"taangkaL", "tangkaL"},
});

std::optional<lexicon_noun> restored_base(const lexicon& lex, std::string_view oblique) {
    if (const auto noun = noun_from_oblique(lex, oblique))
        if (auto base = lexicon_noun_base(lex, *noun)) return base;
    for (const auto& row : further_obliques) {
        if (!oblique.ends_with(row.oblique_ending)) continue;
        const auto noun =
            concat({without_last(oblique, row.oblique_ending.size()), row.stem_ending});
        if (auto base = lexicon_noun_base(lex, noun)) return base;
    }
    return std::nullopt;
}

// The letters a vowel begins and ends with ("aa", "ai", "au" among them).
constexpr std::string_view vowel_edges = "aeiou";

bool is_vowel_edge(char c) { return vowel_edges.find(c) != std::string_view::npos; }

// A case ending that begins with a vowel follows a consonant: a stem in a vowel takes a glide
// (y or v) before it, so latti-in is no genitive of latti (that is lattiyin).
bool joins(std::string_view oblique, std::string_view ending) {
    return oblique.empty() || !is_vowel_edge(oblique.back()) || !is_vowel_edge(ending.front());
}

}  // namespace

std::optional<tag_stem_further> oblique_case_host(const lexicon& lex, std::string_view host) {
    for (const auto& c : case_endings) {
        if (host.size() <= c.ending.size() || !host.ends_with(c.ending)) continue;
        const auto oblique = without_last(host, c.ending.size());
        if (!joins(oblique, c.ending)) continue;
        if (auto base = restored_base(lex, oblique))
            return tag_stem_further{std::string(c.tag), std::move(base->stem),
                                    std::move(base->tags)};
    }
    return std::nullopt;
}

std::optional<word_analysis> oblique_case(const lexicon& lex, const word_in_token& w) {
    return read_with_clitics(lex, w, oblique_case_host);
}

}  // namespace moravil::extended
