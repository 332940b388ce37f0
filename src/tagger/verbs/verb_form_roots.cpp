#include "tagger/verbs/verb_form_roots.hpp"

#include <array>

#include "tagger/text/ending_set.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/principal_parts.hpp"
#include "tagger/verbs/verb_root.hpp"

namespace moravil {

namespace {

constexpr std::array<std::string_view, 2> present_participles{"kinRa", "kiRa"};

// One candidate of the noun behind an adjectival form: a word with one of `endings` loses
// `strip` letters and gains `append`; the lexicon must hold the candidate as a noun, or under
// any category when `any_category`.
struct adjectival_rule {
    ending_set endings;
    int strip;
    std::string_view append;
    bool any_category;
};

constexpr std::array<adjectival_rule, 9> adjectival_rules{{
    {{"a"}, 0, "m", false},  // mara -> maram
    {{"iya", "ina"}, 3, "aa", false},
    {{"a"}, 0, "a", false},
    {{"a"}, 0, "n", false},
    {{"iya", "ina"}, 3, "u", false},
    {{"ttiya"}, 5, "m", false},  // marattiya -> maram
    {{"ttu"}, 3, "m", false},    // marattu -> maram
    {{"ttu"}, 2, "u", true},
    {{"TTu"}, 3, "Tu", false},  // viiTTu -> viiTu
}};

std::optional<std::string> candidate_noun(const lexicon& lex, const adjectival_rule& rule,
                                          std::string_view word) {
    if (!rule.endings.accepts_end_of(word)) return std::nullopt;
    const auto front = drop_last(rule.strip, word);
    if (!front) return std::nullopt;
    std::string noun = concat({*front, rule.append});
    const bool confirmed =
        rule.any_category ? lex.has_word(noun) : lex.first_with_category(noun, "noun") != nullptr;
    if (confirmed) return noun;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> fut_nneg_root(const lexicon& lex, std::string_view word) {
    // The verb is found at the start of the whole word, "aatu" included.
    if (!ends_with(word, "aatu")) return std::nullopt;
    return verb_root(lex, word);
}

std::optional<std::string> pr_neg_root(const lexicon& lex, std::string_view word) {
    if (!ends_with(word, "villai")) return std::nullopt;
    return infinitive_root(lex, word.substr(0, word.size() - 6));
}

std::optional<std::string> pr_ajp_root(const lexicon& lex, std::string_view word) {
    if (!ends_with_any(word, present_participles)) return std::nullopt;
    return verb_root(lex, word);
}

std::optional<std::string> fut_ajp_root(const lexicon& lex, std::string_view word) {
    return rebuilt_root(lex, word, future_um_form);
}

std::optional<std::string> future_um_form(const lexicon& lex, std::string_view root) {
    const auto inf = infinitive_form(lex, root);
    if (!inf || inf->empty()) return std::nullopt;
    return concat({std::string_view(*inf).substr(0, inf->size() - 1), "um"});
}

std::optional<std::string> noun_of_adjectival(const lexicon& lex, std::string_view word) {
    for (const auto& rule : adjectival_rules)
        if (auto noun = candidate_noun(lex, rule, word)) return noun;
    return std::nullopt;
}

}  // namespace moravil
