#include "tagger/nouns/case_stems.hpp"

#include <array>
#include <span>

#include "tagger/nouns/noun_stems.hpp"
#include "tagger/text/text.hpp"
// The instrumental "aal" must not take a conditional verb (ceytaal): nouns ask verbs.
#include "tagger/verbs/principal_parts.hpp"
#include "tagger/verbs/verb_root.hpp"

namespace moravil {

namespace {

// What a stem rule does with the word less its stripped letters.
enum class stem_action {
    append,           // append the rule's letters; the result is the stem as it stands
    oblique_restore,  // hand the remainder to noun_from_oblique
    joined_restore,   // hand the remainder to noun_from_joined
};

// One ending rule of a stem finder. A final rule decides once its ending has matched: if the
// restore fails, so does the finder; a rule that is not final lets the next one be tried.
struct stem_rule {
    std::string_view ending;  // the empty ending matches every word
    int strip;                // letters taken off the word
    stem_action action;
    std::string_view letters;  // appended by stem_action::append
    bool final;
};

// Applies the first rule whose ending the word has; a rule that cannot strip its letters from
// a too-short word does not apply.
std::optional<std::string> apply_stem_rules(const lexicon& lex, std::string_view word,
                                            std::span<const stem_rule> rules) {
    for (const auto& rule : rules) {
        if (!word.ends_with(rule.ending)) continue;
        const auto remainder = drop_last(rule.strip, word);
        if (!remainder) continue;
        std::optional<std::string> stem;
        switch (rule.action) {
            case stem_action::append:
                stem = concat({*remainder, rule.letters});
                break;
            case stem_action::oblique_restore:
                stem = noun_from_oblique(lex, *remainder);
                break;
            case stem_action::joined_restore:
                stem = noun_from_joined(lex, *remainder);
                break;
        }
        if (stem || rule.final) return stem;
    }
    return std::nullopt;
}

constexpr stem_rule restored(std::string_view ending) {
    return {ending, static_cast<int>(ending.size()), stem_action::oblique_restore, "", true};
}

constexpr std::array<stem_rule, 3> acc_rules = {
    restored("inai"),
    restored("ai"),
    restored("e"),
};
constexpr std::array<stem_rule, 4> soc_rules = {
    restored("inooTu"),
    restored("inuTan"),
    restored("ooTu"),
    restored("uTan"),
};
constexpr std::array<stem_rule, 3> loc_rules = {
    restored("inil"),
    restored("il"),
    restored("ee"),
};
constexpr std::array<stem_rule, 1> hloc_rules = {restored("iTam")};
constexpr std::array<stem_rule, 1> abl_rules = {restored("ilirundtu")};
constexpr std::array<stem_rule, 1> habl_rules = {restored("iTamirundtu")};
constexpr std::array<stem_rule, 1> aana_rules = {{
    {"aana", 4, stem_action::joined_restore, "", true},
}};
constexpr std::array<stem_rule, 5> gen_rules = {
    restored("inuTaiya"), restored("uTaiya"), restored("in"), restored("an"), restored("atu"),
};
constexpr std::array<stem_rule, 2> inst_rules = {restored("inaal"), restored("aal")};

// A noun in "i" keeps it before "kku"; nouns in "u" take "aRku"; "kkum" is the dative with the
// conjunctive clitic of a noun in "m".
constexpr std::array<stem_rule, 6> dat_rules = {{
    {"ikku", 4, stem_action::append, "i", true},
    {"aRku", 4, stem_action::append, "u", true},
    {"iRku", 4, stem_action::oblique_restore, "", false},
    {"akku", 4, stem_action::oblique_restore, "", false},
    {"ukkum", 4, stem_action::append, "m", true},
    {"ukku", 4, stem_action::oblique_restore, "", true},
}};

// The last rule takes seven letters off any word long enough, whatever they are.
constexpr std::array<stem_rule, 5> purp_rules = {{
    {"ataRkaaka", 7, stem_action::append, "u", true},
    {"ikkaaka", 7, stem_action::append, "i", true},
    {"akkaaka", 7, stem_action::oblique_restore, "", false},
    {"ukkaakavum", 9, stem_action::append, "m", true},
    {"", 7, stem_action::oblique_restore, "", true},
}};

// The genitives of the plural personal pronouns and their owners.
constexpr std::array<std::array<std::string_view, 2>, 3> pronoun_genitives = {{
    {"ungkaL", "ndii"},
    {"engkaL", "ndaan"},
    {"tangkaL", "taan"},
}};

}  // namespace

std::optional<std::string> acc_stem(const lexicon& lex, std::string_view word) {
    return apply_stem_rules(lex, word, acc_rules);
}

std::optional<std::string> dat_stem(const lexicon& lex, std::string_view word) {
    return apply_stem_rules(lex, word, dat_rules);
}

std::optional<std::string> inst_stem(const lexicon& lex, std::string_view word) {
    // A conditional verb (ceytaal, if one does) ends in the same "aal".
    if (is_conditional(lex, word)) return std::nullopt;
    return apply_stem_rules(lex, word, inst_rules);
}

std::optional<std::string> purp_stem(const lexicon& lex, std::string_view word) {
    return apply_stem_rules(lex, word, purp_rules);
}

std::optional<std::string> soc_stem(const lexicon& lex, std::string_view word) {
    return apply_stem_rules(lex, word, soc_rules);
}

std::optional<std::string> gen_stem(const lexicon& lex, std::string_view word) {
    if (const auto owner = pair_lookup(word, pronoun_genitives)) return std::string(*owner);
    return apply_stem_rules(lex, word, gen_rules);
}

std::optional<std::string> habl_stem(const lexicon& lex, std::string_view word) {
    return apply_stem_rules(lex, word, habl_rules);
}

std::optional<std::string> abl_stem(const lexicon& lex, std::string_view word) {
    return apply_stem_rules(lex, word, abl_rules);
}

std::optional<std::string> loc_stem(const lexicon& lex, std::string_view word) {
    return apply_stem_rules(lex, word, loc_rules);
}

std::optional<std::string> hloc_stem(const lexicon& lex, std::string_view word) {
    return apply_stem_rules(lex, word, hloc_rules);
}

std::optional<std::string> aana_stem(const lexicon& lex, std::string_view word) {
    return apply_stem_rules(lex, word, aana_rules);
}

bool is_conditional(const lexicon& lex, std::string_view word) {
    if (!word.ends_with("aal")) return false;
    const auto root = verb_root(lex, word.substr(0, word.size() - 3));
    if (!root) return false;
    const auto conditional = conditional_form(lex, *root);
    return conditional && *conditional == word;
}

std::optional<std::string> conditional_form(const lexicon& lex, std::string_view root) {
    const auto past = past_stem_form(lex, root);
    if (!past) return std::nullopt;
    return concat({*past, "aal"});
}

}  // namespace moravil
