#include "tagger/verbs/compound_verbs.hpp"

#include <array>

#include "tagger/text/suffix_matcher.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/principal_parts.hpp"
#include "tagger/verbs/tense.hpp"
#include "tagger/verbs/verb_endings.hpp"

namespace moravil {

namespace {

// How the main verb's root is found from the text before the auxiliary.
enum class main_verb {
    viTu,                // the doubled completive: the main verb is viTu itself
    infinitive,          // the passive follows an infinitive
    participle,          // a verbal participle, `before_suffix` restored at its end
    participle_k,        // a verbal participle less a doubled consonant (paTittuk -> paTittu)
    participle_perfect,  // a verbal participle whose end changed before "iru"
};

// Where the auxiliary part starts: the whole form or the text from the piece on, less its
// first `drop` characters and with `prefix` put in front.
enum class aux_source { form, from_piece };

struct auxiliary_rule {
    std::string_view piece;
    main_verb root;
    std::string_view before_suffix;
    aux_source source;
    int drop;
    std::string_view prefix;
    std::string_view aspect;
};

// Tried in this order; a rule whose piece is absent or whose root check fails passes on.
// The "yiT", "iT" and "uT" rows rebuild an auxiliary viTu whose first letters merged with the
// participle's final vowel; "koNTiru" is progressive before "koNT" can be reflexive.
constexpr std::array<auxiliary_rule, 11> auxiliary_rules{{
    {"viTTuviT", main_verb::viTu, "", aux_source::form, 5, "", "_compl"},
    {"ppaT", main_verb::infinitive, "", aux_source::from_piece, 1, "", "_pass"},
    {"yiT", main_verb::participle, "y", aux_source::from_piece, 1, "v", "_compl"},
    {"iT", main_verb::participle, "i", aux_source::from_piece, 0, "v", "_compl"},
    {"uT", main_verb::participle, "u", aux_source::from_piece, 1, "vi", "_compl"},
    {"viT", main_verb::participle, "", aux_source::from_piece, 0, "", "_compl"},
    {"koNTiru", main_verb::participle_k, "", aux_source::from_piece, 4, "", "_prog"},
    {"koNTeeyiru", main_verb::participle_k, "", aux_source::from_piece, 7, "", "_prog"},
    {"koNT", main_verb::participle_k, "", aux_source::from_piece, 0, "", "_refl"},
    {"koL", main_verb::participle_k, "", aux_source::from_piece, 0, "", "_refl"},
    {"iru", main_verb::participle_perfect, "", aux_source::from_piece, 0, "", "_perf"},
}};

// The participle's last letters before "iru" and what they stand for (ceyt-iru -> ceytu).
struct perfect_join {
    std::string_view joined;
    std::string_view restored;
};
constexpr std::array<perfect_join, 3> perfect_joins{{
    {"t", "tu"},
    {"iy", "i"},
    {"y", "y"},
}};

// The first join the text ends with decides.
std::optional<std::string> perfect_participle_root(const lexicon& lex, std::string_view before) {
    for (const auto& join : perfect_joins) {
        if (before.ends_with(join.joined))
            return avp_root(
                lex, concat({before.substr(0, before.size() - join.joined.size()), join.restored}));
    }
    return std::nullopt;
}

std::optional<std::string> main_verb_root(const lexicon& lex, const auxiliary_rule& rule,
                                          std::string_view before) {
    switch (rule.root) {
        case main_verb::viTu:
            return "viTu";
        case main_verb::infinitive:
            return infinitive_root(lex, before);
        case main_verb::participle:
            return avp_root(lex, concat({before, rule.before_suffix}));
        case main_verb::participle_k:
            return avp_root(lex, strip_final_mark(before));
        case main_verb::participle_perfect:
            return perfect_participle_root(lex, before);
    }
    return std::nullopt;
}

std::optional<auxiliary_split> apply_rule(const lexicon& lex, const auxiliary_rule& rule,
                                          std::string_view form) {
    const auto at = split_before(form, rule.piece);
    if (!at) return std::nullopt;
    auto root = main_verb_root(lex, rule, at->front);
    if (!root) return std::nullopt;
    const std::string_view source = rule.source == aux_source::form ? form : at->back;
    return auxiliary_split{std::move(*root), concat({rule.prefix, source.substr(rule.drop)}),
                           rule.aspect};
}

bool may_hold_auxiliary(std::string_view form) {
    return compiled_suffixes<auxiliary_gate>.occurs_in(form);
}

// What `analyse` reads in the auxiliary part, with the aspect added to its tag and the main
// verb's root; else, when there is no auxiliary or its part has no reading, what it reads in
// the whole form.
template <class Analyse>
std::optional<tag_stem> through_auxiliary(const lexicon& lex, std::string_view form,
                                          Analyse analyse) {
    if (may_hold_auxiliary(form)) {
        if (const auto split = split_auxiliary(lex, form)) {
            if (const auto own = analyse(split->auxiliary))
                return tag_stem{concat({own->tag, split->aspect}), split->root};
        }
    }
    return analyse(form);
}

}  // namespace

std::optional<auxiliary_split> split_auxiliary(const lexicon& lex, std::string_view form) {
    for (const auto& rule : auxiliary_rules)
        if (auto split = apply_rule(lex, rule, form)) return split;
    return std::nullopt;
}

std::optional<tag_stem> analyse_compound_tense(const lexicon& lex, std::string_view form) {
    return through_auxiliary(lex, form,
                             [&](std::string_view part) { return analyse_tense(lex, part); });
}

std::optional<tag_stem> analyse_compound_ending(const lexicon& lex, std::string_view form,
                                                std::string_view ending) {
    return through_auxiliary(
        lex, form, [&](std::string_view part) { return analyse_verb_ending(lex, part, ending); });
}

}  // namespace moravil
