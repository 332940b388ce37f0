#include "tagger/words/core_analysis.hpp"

#include <array>

#include "tagger/nouns/cases.hpp"
#include "tagger/nouns/noun_base.hpp"
#include "tagger/nouns/noun_stems.hpp"
#include "tagger/text/ending_set.hpp"
#include "tagger/text/suffix_matcher.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/compound_verbs.hpp"
#include "tagger/verbs/tense.hpp"

namespace moravil {

namespace {

using core_rule = std::optional<tag_stem_further> (*)(const lexicon&, std::string_view host);

// A stored word of any category but "noun" (nouns were tagged by the lexicon rule already).
std::optional<tag_stem_further> other_category_word(const lexicon& lex, std::string_view host) {
    for (const auto& entry : lex.lookup(host))
        if (entry.category != "noun")
            return tag_stem_further{std::string(entry.category), std::string(host), {}};
    return std::nullopt;
}

std::optional<tag_stem_further> plural_pronoun_genitive(const lexicon&, std::string_view host) {
    const auto owner = pair_lookup(host, plural_pronoun_genitives);
    if (!owner) return std::nullopt;
    return tag_stem_further{"gen", std::string(*owner), {"noun", "pl"}};
}

// The further tags of a noun base: its own tag, then those of its plural ending.
std::vector<std::string> tags_of_base(std::string base_tag,
                                      const std::vector<std::string>& plural_tags) {
    std::vector<std::string> tags;
    tags.reserve(1 + plural_tags.size());
    tags.push_back(std::move(base_tag));
    tags.insert(tags.end(), plural_tags.begin(), plural_tags.end());
    return tags;
}

// A case suffix on a noun base, possibly plural: marangkaLil -> loc maram noun pl.
std::optional<tag_stem_further> case_form(const lexicon& lex, std::string_view host) {
    const auto suffix = compiled_suffixes<case_suffixes>.first_of(host);
    if (!suffix) return std::nullopt;
    auto with_case = analyse_case(lex, host, *suffix);
    if (!with_case) return std::nullopt;
    const auto plural = strip_plural(with_case->stem);
    auto base = analyse_noun_base(lex, plural.base);
    if (!base) return std::nullopt;
    return tag_stem_further{std::move(with_case->tag), std::move(base->stem),
                            tags_of_base(std::move(base->tag), plural.tags)};
}

// The negative forms of the verb il (to not be).
std::optional<tag_stem_further> negative_of_il(const lexicon&, std::string_view host) {
    constexpr std::array<std::string_view, 3> adjectival = {"illaata", "illaa", "allaata"};
    if (is_member(host, adjectival)) return tag_stem_further{"neg_ajp", "il", {}};
    if (host == "illaamal") return tag_stem_further{"neg_avp", "il", {}};
    return std::nullopt;
}

// A negative joined to a noun, and the tag it gives.
struct negative_rule {
    ending_set endings;
    std::string_view tag;
};
constexpr std::array<negative_rule, 2> negative_rules{{
    {{"aRRa", "illaata", "allaata"}, "neg_ajp"},
    {{"inRi", "illaamal", "anRi"}, "neg_avp"},
}};

// A noun joined to a negative: paNamaRRa (without money) -> neg_ajp paNam noun. The first rule
// whose ending the host has and whose noun is restored gives the reading.
std::optional<tag_stem_further> noun_with_negative(const lexicon& lex, std::string_view host) {
    for (const auto& rule : negative_rules) {
        const auto ending = rule.endings.ending_of(host);
        if (!ending) continue;
        if (auto noun = noun_from_joined(lex, host.substr(0, host.size() - ending->size())))
            return tag_stem_further{std::string(rule.tag), std::move(*noun), {"noun"}};
    }
    return std::nullopt;
}

std::optional<tag_stem_further> adverb(const lexicon& lex, std::string_view host) {
    if (!host.ends_with("aaka") && !host.ends_with("aay")) return std::nullopt;
    auto noun = adverb_noun_stem(lex, host);
    if (!noun) return std::nullopt;
    return tag_stem_further{"adv", std::move(*noun), {}};
}

// A host in "tu" is a neuter form (ceytatu, avatu), never a bare nominative.
std::optional<tag_stem_further> nominative(const lexicon& lex, std::string_view host) {
    if (host.ends_with("tu")) return std::nullopt;
    const auto plural = strip_plural(host);
    auto base = analyse_noun_base(lex, plural.base);
    if (!base) return std::nullopt;
    return tag_stem_further{"nom", std::move(base->stem),
                            tags_of_base(std::move(base->tag), plural.tags)};
}

// The readings of a host in the order they are tried; the first that succeeds is final.
constexpr std::array<core_rule, 9> core_rules = {
    other_category_word, plural_pronoun_genitive, case_form,
    negative_of_il,      noun_with_negative,      adverb,
    nominative,          non_finite_verb,         finite_verb,
};

}  // namespace

std::optional<tag_stem_further> non_finite_verb(const lexicon& lex, std::string_view host) {
    const auto ending = compiled_suffixes<non_finite_endings>.first_of(host);
    if (!ending) return std::nullopt;
    auto verb = analyse_compound_ending(lex, host, *ending);
    if (!verb) return std::nullopt;
    return tag_stem_further{std::move(verb->tag), std::move(verb->stem), {}};
}

std::optional<tag_stem_further> finite_verb(const lexicon& lex, std::string_view host) {
    auto person = split_person_ending(host);
    if (!person || !person_ending(person->tags)) return std::nullopt;
    auto verb = analyse_compound_tense(lex, person->rest);
    if (!verb) return std::nullopt;
    return tag_stem_further{std::move(verb->tag), std::move(verb->stem), std::move(person->tags)};
}

compound_split split_compound(const lexicon& lex, std::string_view word) {
    if (!lex.has_word(word)) {
        for (const auto part : compound_verb_parts)
            if (const auto cut = split_before(word, part))
                return compound_split{cut->front, cut->back};
    }
    return compound_split{"", word};
}

std::optional<tag_stem_further> analyse_core(const lexicon& lex, std::string_view host) {
    for (const auto rule : core_rules)
        if (auto analysis = rule(lex, host)) return analysis;
    return std::nullopt;
}

}  // namespace moravil
