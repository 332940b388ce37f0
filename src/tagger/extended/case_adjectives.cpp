#include "tagger/extended/case_adjectives.hpp"

#include <array>

#include "tagger/extended/obliques.hpp"
#include "tagger/extended/stored_plurals.hpp"
#include "tagger/nouns/noun_stems.hpp"
#include "tagger/text/text.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil::extended {

namespace {

// The cases "aana" follows: ataRk-aana (for it), tuRaiyil-aana (in the field), amerikkaavuTan-
// aana (with America).
constexpr auto cases_before_aana =
    std::to_array<std::string_view>({"dat", "loc", "soc", "abl", "hloc", "habl"});

bool follows_case(const word_analysis& a) {
    if (is_member(a.front(), cases_before_aana)) return true;
    // talaivarum-aana: a nominative with the conjunctive clitic.
    return a.front() == "nom" && a.back() == "conj";
}

bool follows_future_neuter(const word_analysis& a) { return a.front().starts_with("fut_neut"); }

bool follows_accusative(const word_analysis& a) { return a.front() == "acc"; }

// A particle, the tag it adds, and the forms it follows.
struct trailing_particle {
    std::string_view particle;
    std::string_view tag;
    bool (*follows)(const word_analysis&);
};

// The postpositions after an accusative are written with the letters that join them to its
// "ai": paNTikaiyai-y-oTTi (following the festival), marattai-p-paRRi (about the tree).
constexpr auto particles = std::to_array<trailing_particle>({
    {"aana", "ajp_aana", follows_case},
    {"aaRu", "m.adv", follows_future_neuter},
    {"yoTTi", "acc.pp", follows_accusative},
    {"yaTuttu", "acc.pp", follows_accusative},
    {"ppaRRi", "acc.pp", follows_accusative},
    {"kkuRittu", "acc.pp", follows_accusative},
});

// The readers asked for the form in front of the particle after the rules, in order.
constexpr auto form_readers = std::to_array<family_reader>({stored_plural, oblique_case});

std::optional<word_analysis> form_reading(const lexicon& lex, std::string_view form) {
    if (auto a = rules_analysis(lex, form)) return a;
    const word_in_token w{form, form};  // one clitic strip for every reader
    for (const auto read : form_readers)
        if (auto a = read(lex, w)) return a;
    return std::nullopt;
}

}  // namespace

std::optional<word_analysis> case_adjective(const lexicon& lex, const word_in_token& w) {
    for (const auto& p : particles) {
        if (w.word.size() <= p.particle.size() || !w.word.ends_with(p.particle)) continue;
        const auto form = noun_from_joined(lex, without_last(w.word, p.particle.size()));
        if (!form) continue;
        auto a = form_reading(lex, *form);
        if (!a || a->empty() || !p.follows(*a)) continue;
        a->emplace_back(p.tag);
        return a;
    }
    return std::nullopt;
}

}  // namespace moravil::extended
