#include "tagger/verbs/verb_endings.hpp"

#include <array>
#include <span>
#include <string>

#include "tagger/verbs/principal_parts.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/verb_form_roots.hpp"
#include "tagger/verbs/verb_root.hpp"

namespace moravil {

namespace {

using root_finder = std::optional<std::string> (*)(const lexicon&, std::string_view);

// aayiRRu is the past neuter of aaku whatever the lexicon holds.
std::optional<std::string> aaku_root(const lexicon&, std::string_view) { return "aaku"; }

constexpr int whole_ending = -1;  // remove as many letters as the ending has

// One reading of a verb ending: the endings it applies to (empty: any ending), an optional
// exact word and endings the remainder must have, the tag, and how the root is found from
// the word less `strip` letters.
struct verb_ending_rule {
    std::span<const std::string_view> endings;
    std::string_view exact_word;
    std::span<const std::string_view> rest_endings;
    std::string_view tag;
    root_finder root;
    int strip;
};

constexpr std::array<std::string_view, 3> avp_endings{"u", "y", "i"};
constexpr std::array<std::string_view, 8> pa_ajp_endings{"TTa", "Ta",  "ta",  "Ra",
                                                         "RRa", "nna", "iya", "ina"};
constexpr std::array<std::string_view, 3> fut_ajp_endings{"ppa", "pa", "va"};
constexpr std::array<std::string_view, 1> um{"um"};
constexpr std::array<std::string_view, 1> rru{"RRu"};
constexpr std::array<std::string_view, 2> habitual_negatives{"teeyillai", "tillai"};
constexpr std::array<std::string_view, 2> future_bases{"pa", "va"};
constexpr std::array<std::string_view, 2> present_bases{"kinRa", "kiRa"};
constexpr std::array<std::string_view, 1> aatu{"aatu"};
constexpr std::array<std::string_view, 1> aamal{"aamal"};
constexpr std::array<std::string_view, 1> aalum{"aalum"};
constexpr std::array<std::string_view, 1> aal{"aal"};
constexpr std::array<std::string_view, 1> kkuutaatu{"kkuuTaatu"};
constexpr std::array<std::string_view, 1> aata{"aata"};
constexpr std::array<std::string_view, 1> veeyillai{"veeyillai"};
constexpr std::array<std::string_view, 1> villai{"villai"};
constexpr std::array<std::string_view, 1> veentum{"veeNTum"};
constexpr std::array<std::string_view, 1> mutiyum{"muTiyum"};
constexpr std::array<std::string_view, 1> veentaam{"veeNTaam"};
constexpr std::array<std::string_view, 1> mutiyaatu{"muTiyaatu"};
constexpr std::array<std::string_view, 1> aatee{"aatee"};
constexpr std::array<std::string_view, 1> laam{"laam"};
constexpr std::array<std::string_view, 1> aattum{"aTTum"};
constexpr std::array<std::string_view, 2> pr_ajp_endings{"kiRa", "kinRa"};
constexpr std::array<std::string_view, 3> inf_endings{"a", "ta", "Ta"};
constexpr std::array<std::string_view, 2> polite_imperatives{"ngkaL", "ungkaL"};
constexpr std::span<const std::string_view> any;

// Readings in the order they are tried. The letter counts keep the infinitive vowel "a" where
// the form is built on the infinitive (ceyyaamal -> ceyya), and remove a separate word written
// together with the infinitive whole (ceyyaveeNTum -> ceyya).
constexpr std::array<verb_ending_rule, 29> verb_ending_rules{{
    {avp_endings, "", any, "avp", avp_root, 0},
    {pa_ajp_endings, "", any, "pa_ajp", pa_ajp_root, 0},
    {fut_ajp_endings, "", any, "fut_ajp", verb_root, whole_ending},
    {um, "", any, "fut_neut", fut_neut_root, 0},
    {rru, "aayiRRu", any, "pa.neut.sg", aaku_root, 0},
    {rru, "", any, "pa.neut.sg", verb_root, 3},
    {habitual_negatives, "", future_bases, "fut_habneg", verb_root, whole_ending},
    {habitual_negatives, "", present_bases, "pr_habneg", pr_ajp_root, whole_ending},
    {habitual_negatives, "", any, "pa_habneg", pa_ajp_root, whole_ending},
    {aatu, "", any, "fut_nneg", fut_nneg_root, 0},
    {aamal, "", any, "avpneg", infinitive_root, 4},
    {aalum, "", any, "concess", past_stem_root, 5},
    {aal, "", any, "cond", past_stem_root, 3},
    {kkuutaatu, "", any, "oblineg", infinitive_root, 9},
    {aata, "", any, "neg.ajp", infinitive_root, 3},
    {veeyillai, "", any, "pr_neg", infinitive_root, 9},
    {villai, "", any, "pr_neg", pr_neg_root, 0},
    {veentum, "", any, "nec", infinitive_root, 7},
    {mutiyum, "", any, "capab", infinitive_root, 7},
    {veentaam, "", any, "nec_neg", infinitive_root, 8},
    {mutiyaatu, "", any, "capab_neg", infinitive_root, 9},
    {aatee, "", any, "imp.imp.neg", infinitive_root, 4},
    {laam, "", any, "possib", infinitive_root, 4},
    {aattum, "", any, "disside", infinitive_root, 4},
    {pr_ajp_endings, "", any, "pr_ajp", pr_ajp_root, 0},
    {any, "", any, "adj", noun_of_adjectival, 0},
    {inf_endings, "", any, "inf", infinitive_root, 0},
    {um, "", any, "fut_ajp", fut_ajp_root, 0},
    {polite_imperatives, "", any, "pol.imp", verb_root, whole_ending},
}};

std::optional<tag_stem> apply_rule(const lexicon& lex, const verb_ending_rule& rule,
                                   std::string_view word, std::string_view ending) {
    if (!rule.endings.empty() && !is_member(ending, rule.endings)) return std::nullopt;
    if (!rule.exact_word.empty() && word != rule.exact_word) return std::nullopt;
    const int n = rule.strip == whole_ending ? static_cast<int>(ending.size()) : rule.strip;
    const auto rest = drop_last(n, word);
    if (!rest) return std::nullopt;
    if (!rule.rest_endings.empty() && !ends_with_any(*rest, rule.rest_endings)) return std::nullopt;
    auto root = rule.root(lex, *rest);
    if (!root) return std::nullopt;
    return tag_stem{std::string(rule.tag), std::move(*root)};
}

}  // namespace

std::optional<tag_stem> analyse_verb_ending(const lexicon& lex, std::string_view word,
                                            std::string_view ending) {
    for (const auto& rule : verb_ending_rules)
        if (auto r = apply_rule(lex, rule, word, ending)) return r;
    return std::nullopt;
}

}  // namespace moravil
