#include "tagger/words/clitics.hpp"

#include <array>
#include <iterator>

#include "tagger/nouns/clitic_hosts.hpp"
#include "tagger/nouns/noun_stems.hpp"
#include "tagger/text/ending_set.hpp"
#include "tagger/text/suffix_matcher.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/compound_verbs.hpp"
#include "tagger/verbs/principal_parts.hpp"

namespace moravil {

namespace {

using host_finder = std::optional<std::string> (*)(const lexicon&, std::string_view word,
                                                   std::string_view clitic);

// How a clitic rule tags its host.
enum class tag_kind {
    none,      // the word stays whole: no clitic is removed and no tag given
    fixed,     // the rule's tag
    vocative,  // the rule's tag followed by the last four letters of the clitic
};

// One clitic rule: the clitics it applies to, how the host is found, and its tag.
struct clitic_rule_row {
    ending_set clitics;
    host_finder host;
    tag_kind kind;
    std::string_view tag;
};

// The word less the clitic, as it stands.
std::optional<std::string> plain_host(const lexicon&, std::string_view word,
                                      std::string_view clitic) {
    return std::string(without_last(word, clitic.size()));
}

// The word less the clitic, restored through its joined form.
std::optional<std::string> joined_host(const lexicon& lex, std::string_view word,
                                       std::string_view clitic) {
    return noun_from_joined(lex, without_last(word, clitic.size()));
}

template <auto host>
std::optional<std::string> whole_word(const lexicon& lex, std::string_view word, std::string_view) {
    return host(lex, word);
}

// "vuTan" (as soon as) and "piRaku" (after) follow a past adjectival participle.
std::optional<std::string> participle_host(const lexicon& lex, std::string_view word,
                                           std::string_view clitic) {
    return pa_ajp_root(lex, without_last(word, clitic.size()));
}

// The distributive "oru" joins a word in "u".
std::optional<std::string> distributive_host(const lexicon&, std::string_view word,
                                             std::string_view clitic) {
    return concat({without_last(word, clitic.size()), "u"});
}

// appootu (then) is a word of its own, not a + pootu.
std::optional<std::string> temporal_host(const lexicon& lex, std::string_view word,
                                         std::string_view clitic) {
    if (word == "appootu") return std::nullopt;
    return joined_host(lex, word, clitic);
}

// An infinitive before "illai" is a negative verb (ceyyavillai), not an existential negative.
std::optional<std::string> existential_host(const lexicon& lex, std::string_view word,
                                            std::string_view clitic) {
    auto host = joined_host(lex, word, clitic);
    if (!host || infinitive_root(lex, *host)) return std::nullopt;
    return host;
}

// The concessive "aavatu" is an interrogative "aa" followed by "vatu": drop "vatu" and take the
// host of the "aa".
std::optional<std::string> concessive_host(const lexicon& lex, std::string_view word,
                                           std::string_view) {
    if (word == "aavatu") return std::nullopt;
    return clitic_aa_host(lex, without_last(word, 4));
}

// An ordinal is a numeral in "u" with "aam" (onRaam from onRu).
std::optional<std::string> ordinal_host(const lexicon& lex, std::string_view word,
                                        std::string_view clitic) {
    std::string numeral = concat({without_last(word, clitic.size()), "u"});
    if (!lex.first_with_category(numeral, "num")) return std::nullopt;
    return numeral;
}

// The reportative "aam"; "laam" and "veeNTaam" are verb endings.
std::optional<std::string> reportative_host(const lexicon& lex, std::string_view word,
                                            std::string_view clitic) {
    constexpr std::array<std::string_view, 2> verb_aam = {"laam", "veeNTaam"};
    if (ends_with_any(word, verb_aam)) return std::nullopt;
    return joined_host(lex, word, clitic);
}

// The conjunctive "um", unless the word is a modal, hortative or progressive verb, or a future
// neuter verb form.
std::optional<std::string> conjunctive_host(const lexicon& lex, std::string_view word,
                                            std::string_view) {
    constexpr std::array<std::string_view, 4> verb_um = {"muTiyum", "veeNTum", "aTTum",
                                                         "koNTirukkum"};
    if (ends_with_any(word, verb_um) || fut_neut_root(lex, word)) return std::nullopt;
    return clitic_um_host(lex, word);
}

// A past verb in -t-aan (ceytaan) keeps its "taan": the word is its own host.
std::optional<std::string> past_verb_taan(const lexicon& lex, std::string_view word,
                                          std::string_view) {
    if (!past_stem_root(lex, without_last(word, 3))) return std::nullopt;
    return std::string(word);
}

// Likewise a compound verb whose stem before "aan" is tensed.
std::optional<std::string> tensed_verb_taan(const lexicon& lex, std::string_view word,
                                            std::string_view) {
    if (!analyse_compound_tense(lex, without_last(word, 3))) return std::nullopt;
    return std::string(word);
}

std::optional<std::string> emphatic_taan_host(const lexicon&, std::string_view word,
                                              std::string_view) {
    return clitic_taan_host(word);
}

// "aatee" is a negative imperative, "angkee", "ingkee", "engkee" are place words.
std::optional<std::string> emphatic_ee_host(const lexicon& lex, std::string_view word,
                                            std::string_view) {
    constexpr std::array<std::string_view, 4> not_emphatic = {"aatee", "angkee", "ingkee",
                                                              "engkee"};
    if (ends_with_any(word, not_emphatic)) return std::nullopt;
    return clitic_ee_host(lex, word);
}

// The rules in the order they are tried; the first rule of the word's clitic that finds a
// host gives the result.
constexpr std::array<clitic_rule_row, 27> clitic_rules = {{
    {{"Taa"}, plain_host, tag_kind::fixed, "imp.imp.m"},
    {{"Tii"}, plain_host, tag_kind::fixed, "imp.imp.f"},
    {{"mmaa", "ppaa", "yyaa"}, plain_host, tag_kind::vocative, "voc."},
    {{"ummaa", "uppaa", "uyyaa"}, plain_host, tag_kind::vocative, "voc."},
    {{"aa"}, whole_word<clitic_aa_host>, tag_kind::fixed, "inte"},
    {{"enna"}, joined_host, tag_kind::fixed, "excl"},
    {{"uLLa"}, joined_host, tag_kind::fixed, "ajp_ulla"},
    {{"vuTan", "piRaku"}, participle_host, tag_kind::fixed, "conseq"},
    {{"oru"}, distributive_host, tag_kind::fixed, "dist"},
    {{"paTiyaaka", "paTi"}, plain_host, tag_kind::fixed, "m.adv"},
    {{"aanaal"}, joined_host, tag_kind::fixed, "disj"},
    {{"aippool", "aippoola"}, joined_host, tag_kind::fixed, "equat"},
    {{"meel", "kiizh", "uL", "uLLee", "meelee", "kiizhee"}, joined_host, tag_kind::fixed, "loc.pp"},
    {{"ellaam"}, joined_host, tag_kind::fixed, "total"},
    {{"pootu"}, temporal_host, tag_kind::fixed, "temp"},
    {{"illai"}, existential_host, tag_kind::fixed, "exist.neg"},
    {{"aayiRRu"}, joined_host, tag_kind::fixed, "compl.aaku"},
    {{"aavatu"}, concessive_host, tag_kind::fixed, "conces"},
    {{"aam"}, ordinal_host, tag_kind::fixed, "ord"},
    {{"aam"}, reportative_host, tag_kind::fixed, "repo"},
    {{"tooRum"}, joined_host, tag_kind::fixed, "distri"},
    {{"um"}, conjunctive_host, tag_kind::fixed, "conj"},
    {{"oo"}, whole_word<clitic_oo_host>, tag_kind::fixed, "doubt"},
    {{"taan"}, past_verb_taan, tag_kind::none, ""},
    {{"taan"}, tensed_verb_taan, tag_kind::none, ""},
    {{"taan"}, emphatic_taan_host, tag_kind::fixed, "empt"},
    {{"ee"}, emphatic_ee_host, tag_kind::fixed, "empe"},
}};

std::vector<std::string> rule_tags(const clitic_rule_row& rule, std::string_view clitic) {
    switch (rule.kind) {
        case tag_kind::none:
            return {};
        case tag_kind::fixed:
            return {std::string(rule.tag)};
        case tag_kind::vocative:
            return {concat({rule.tag, clitic.substr(clitic.size() - 4)})};
    }
    return {};
}

}  // namespace

std::optional<clitic_strip> clitic_rule(const lexicon& lex, std::string_view word,
                                        std::string_view clitic) {
    // Every rule takes the clitic's letters off the end of the word.
    if (!word.ends_with(clitic)) return std::nullopt;
    for (const auto& rule : clitic_rules) {
        if (!rule.clitics.accepts(clitic)) continue;
        if (auto host = rule.host(lex, word, clitic))
            return clitic_strip{std::move(*host), rule_tags(rule, clitic)};
    }
    return std::nullopt;
}

namespace {

// The host and tags of the word's last clitic; nothing when the word ends in no clitic, when the
// rules of its clitic all refuse it, or when the rule keeps the word whole without a tag: each
// of these leaves the word as it was.
std::optional<clitic_strip> strip_last_clitic(const lexicon& lex, std::string_view word) {
    const auto clitic = compiled_suffixes<clitic_list>.first_of(word);
    if (!clitic) return std::nullopt;
    auto stripped = clitic_rule(lex, word, *clitic);
    if (!stripped || (stripped->tags.empty() && stripped->host == word)) return std::nullopt;
    return stripped;
}

}  // namespace

bool ends_in_clitic(std::string_view word) {
    return compiled_suffixes<clitic_list>.first_of(word).has_value();
}

clitic_strip strip_clitic(const lexicon& lex, std::string_view word) {
    if (auto stripped = strip_last_clitic(lex, word)) return std::move(*stripped);
    return clitic_strip{std::string(word), {}};
}

clitic_strip strip_clitics(const lexicon& lex, int n, std::string_view word) {
    // Outermost clitic first; each pass's tags go before those of the passes before it, so the
    // tags come out in word order. A pass that leaves the word as it was would leave it so
    // again: the removal ends there. The word is copied only when nothing is stripped.
    auto first = n > 0 ? strip_last_clitic(lex, word) : std::nullopt;
    if (!first) return clitic_strip{std::string(word), {}};
    clitic_strip out = std::move(*first);
    for (int pass = 1; pass < n; ++pass) {
        auto stripped = strip_last_clitic(lex, out.host);
        if (!stripped) break;
        out.host = std::move(stripped->host);
        out.tags.insert(out.tags.begin(), std::make_move_iterator(stripped->tags.begin()),
                        std::make_move_iterator(stripped->tags.end()));
    }
    return out;
}

}  // namespace moravil
