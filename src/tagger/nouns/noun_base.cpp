#include "tagger/nouns/noun_base.hpp"

#include <array>

#include "tagger/nouns/cases.hpp"
#include "tagger/text/suffix_matcher.hpp"
#include "tagger/text/text.hpp"
// Participial nouns (ceytavan) and forms in "oor" are built on verb forms: nouns ask verbs.
#include "tagger/verbs/compound_verbs.hpp"

namespace moravil {

namespace {

struct plural_ending {
    std::string_view ending;
    int drop;  // letters taken off before the singular is sought
    std::string_view tag;
};

// "vaikaL" is the neuter plural "vai" with a further "kaL": avaikaL -> (avai) -> atu.
constexpr std::array<plural_ending, 3> plural_endings = {{
    {"vaikaL", 3, "neutpl"},
    {"kaL", 0, "pl"},
    {"vai", 0, "neutpl"},
}};

// The pronominal endings an adjective and a noun take, in the order they are tried.
constexpr std::array<std::string_view, 5> adjective_pronominals = {"tu", "van", "var", "vaL",
                                                                   "vai"};
constexpr std::array<std::string_view, 6> noun_pronominals = {"tu",     "van", "var",
                                                              "varkaL", "vaL", "vai"};

// The tag row of a pronominal ending; nullptr for a string that has none.
constexpr const pronominal_tags* tags_of(std::string_view ending) {
    for (const auto& row : pronominal_tag_table)
        if (row.ending == ending) return &row;
    return nullptr;
}

// True when every ending of the list has a tag row. (Rows are compared by ending rather than
// through tags_of's pointer, which a sanitizer build cannot compare at compile time.)
template <std::size_t n>
constexpr bool all_have_tags(const std::array<std::string_view, n>& endings) {
    for (const auto e : endings) {
        bool found = false;
        for (const auto& row : pronominal_tag_table) found = found || row.ending == e;
        if (!found) return false;
    }
    return true;
}

// tags_of never fails for an ending the readings below find.
static_assert(all_have_tags(pronominal_endings));
static_assert(all_have_tags(adjective_pronominals));
static_assert(all_have_tags(noun_pronominals));

using base_rule = std::optional<tag_stem> (*)(const lexicon&, std::string_view word);

// A participle with a pronominal ending: ceytavan (he who did) -> pa_ajp_pn_mas.sg cey.
std::optional<tag_stem> participial_noun(const lexicon& lex, std::string_view word) {
    if (is_member(word, plain_pronouns)) return std::nullopt;
    const auto ending = compiled_suffixes<pronominal_endings>.first_of(word);
    if (!ending) return std::nullopt;
    const auto participle = without_last(word, ending->size());
    const auto participle_ending = compiled_suffixes<participle_endings>.first_of(participle);
    if (!participle_ending) return std::nullopt;
    auto verb = analyse_compound_ending(lex, participle, *participle_ending);
    if (!verb) return std::nullopt;
    return tag_stem{concat({verb->tag, tags_of(*ending)->after_participle}), std::move(verb->stem)};
}

// An adjective with a pronominal ending: periyavan -> adj_pn_mas.sg periya.
std::optional<tag_stem> adjectival_noun(const lexicon& lex, std::string_view word) {
    const auto ending = compiled_suffixes<adjective_pronominals>.first_of(word);
    if (!ending) return std::nullopt;
    const auto adjective = without_last(word, ending->size());
    if (!lex.first_with_category(adjective, "adj")) return std::nullopt;
    return tag_stem{std::string(tags_of(*ending)->after_adjective), std::string(adjective)};
}

// A noun with a pronominal ending; three letters more than the ending are taken off the word.
std::optional<tag_stem> noun_with_pronominal(const lexicon& lex, std::string_view word) {
    const auto ending = compiled_suffixes<noun_pronominals>.first_of(word);
    if (!ending) return std::nullopt;
    const auto noun = drop_last(static_cast<int>(ending->size()) + 3, word);
    if (!noun || !lex.first_with_category(*noun, "noun")) return std::nullopt;
    return tag_stem{std::string(tags_of(*ending)->after_noun), std::string(*noun)};
}

// The human plural in "oor" on a tensed stem.
std::optional<tag_stem> human_plural_oor(const lexicon& lex, std::string_view word) {
    if (!word.ends_with("oor")) return std::nullopt;
    auto verb = analyse_compound_tense(lex, without_last(word, 3));
    if (!verb) return std::nullopt;
    return tag_stem{concat({verb->tag, "_0pn_humpl"}), std::move(verb->stem)};
}

std::optional<tag_stem> plain_noun(const lexicon& lex, std::string_view word) {
    auto noun = noun_or_kal_plural(lex, word);
    if (!noun) return std::nullopt;
    return tag_stem{"noun", std::move(*noun)};
}

std::optional<tag_stem> any_lexicon_word(const lexicon& lex, std::string_view word) {
    const auto entries = lex.lookup(word);
    if (entries.empty()) return std::nullopt;
    return tag_stem{std::string(entries.front().category), std::string(word)};
}

// The readings of a noun base in the order they are tried; the first that succeeds is final.
constexpr std::array<base_rule, 6> base_rules = {
    participial_noun, adjectival_noun, noun_with_pronominal,
    human_plural_oor, plain_noun,      any_lexicon_word,
};

}  // namespace

plural_split strip_plural(std::string_view word) {
    for (const auto& p : plural_endings) {
        if (!ends_with(word, p.ending)) continue;
        if (auto base = plural_noun_stem(without_last(word, static_cast<std::size_t>(p.drop))))
            return plural_split{std::move(*base), {std::string(p.tag)}};
    }
    return plural_split{std::string(word), {}};
}

std::optional<tag_stem> analyse_noun_base(const lexicon& lex, std::string_view word) {
    for (const auto rule : base_rules)
        if (auto analysis = rule(lex, word)) return analysis;
    return std::nullopt;
}

}  // namespace moravil
