#include "tagger/verbs/verb_endings.hpp"

#include <array>
#include <string>

#include "tagger/text/ending_set.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/principal_parts.hpp"
#include "tagger/verbs/verb_form_roots.hpp"
#include "tagger/verbs/verb_root.hpp"

namespace moravil {

namespace {

using root_finder = std::optional<std::string> (*)(const lexicon&, std::string_view);

// aayiRRu is the past neuter of aaku whatever the lexicon holds.
std::optional<std::string> aaku_root(const lexicon&, std::string_view) { return "aaku"; }

// What is taken off the word's end before the root finder reads the rest.
enum class cut {
    none,          // nothing: the finder reads the whole word
    ending,        // the ending, and with it a separate word written together with the
                   // infinitive (ceyyaveeNTum -> ceyya)
    ending_but_a,  // the ending less its first letter, the infinitive vowel "a", where the form
                   // is built on the infinitive (ceyyaamal -> ceyya)
};

// One reading of a verb ending: the endings it applies to, the tag, how the root is found
// from the word less its cut, and optionally endings that remainder must have and the one
// word the reading is for.
struct verb_ending_rule {
    ending_set endings;
    std::string_view tag;
    root_finder root;
    cut strip = cut::none;
    ending_set rest_endings = {};
    std::string_view exact_word = "";
};

// Readings in the order they are tried.
constexpr std::array<verb_ending_rule, 29> verb_ending_rules{{
    {{"u", "y", "i"}, "avp", avp_root},
    {{"TTa", "Ta", "ta", "Ra", "RRa", "nna", "iya", "ina"}, "pa_ajp", pa_ajp_root},
    {{"ppa", "pa", "va"}, "fut_ajp", verb_root, cut::ending},
    {{"um"}, "fut_neut", fut_neut_root},
    {{"RRu"}, "pa.neut.sg", aaku_root, cut::none, {}, "aayiRRu"},
    {{"RRu"}, "pa.neut.sg", verb_root, cut::ending},
    {{"teeyillai", "tillai"}, "fut_habneg", verb_root, cut::ending, {"pa", "va"}},
    {{"teeyillai", "tillai"}, "pr_habneg", pr_ajp_root, cut::ending, {"kinRa", "kiRa"}},
    {{"teeyillai", "tillai"}, "pa_habneg", pa_ajp_root, cut::ending},
    {{"aatu"}, "fut_nneg", fut_nneg_root},
    {{"aamal"}, "avpneg", infinitive_root, cut::ending_but_a},
    {{"aalum"}, "concess", past_stem_root, cut::ending},
    {{"aal"}, "cond", past_stem_root, cut::ending},
    {{"kkuuTaatu"}, "oblineg", infinitive_root, cut::ending},
    {{"aata"}, "neg.ajp", infinitive_root, cut::ending_but_a},
    {{"veeyillai"}, "pr_neg", infinitive_root, cut::ending},
    {{"villai"}, "pr_neg", pr_neg_root},
    {{"veeNTum"}, "nec", infinitive_root, cut::ending},
    {{"muTiyum"}, "capab", infinitive_root, cut::ending},
    {{"veeNTaam"}, "nec_neg", infinitive_root, cut::ending},
    {{"muTiyaatu"}, "capab_neg", infinitive_root, cut::ending},
    {{"aatee"}, "imp.imp.neg", infinitive_root, cut::ending_but_a},
    {{"laam"}, "possib", infinitive_root, cut::ending},
    {{"aTTum"}, "disside", infinitive_root, cut::ending_but_a},
    {{"kiRa", "kinRa"}, "pr_ajp", pr_ajp_root},
    {{}, "adj", noun_of_adjectival},
    {{"a", "ta", "Ta"}, "inf", infinitive_root},
    {{"um"}, "fut_ajp", fut_ajp_root},
    {{"ngkaL", "ungkaL"}, "pol.imp", verb_root, cut::ending},
}};

std::size_t letters_cut(cut strip, std::string_view ending) {
    switch (strip) {
        case cut::none:
            return 0;
        case cut::ending:
            return ending.size();
        case cut::ending_but_a:
            return ending.size() - 1;
    }
    return 0;
}

std::optional<tag_stem> apply_rule(const lexicon& lex, const verb_ending_rule& rule,
                                   std::string_view word, std::string_view ending) {
    if (!rule.endings.accepts(ending)) return std::nullopt;
    if (!rule.exact_word.empty() && word != rule.exact_word) return std::nullopt;
    const auto rest = drop_last(static_cast<int>(letters_cut(rule.strip, ending)), word);
    if (!rest || !rule.rest_endings.accepts_end_of(*rest)) return std::nullopt;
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
