#include "tagger/nouns/cases.hpp"

#include <array>

#include "tagger/nouns/case_stems.hpp"
#include "tagger/nouns/noun_stems.hpp"
#include "tagger/text/ending_set.hpp"
#include "tagger/text/text.hpp"

namespace moravil {

namespace {

using case_finder = std::optional<std::string> (*)(const lexicon&, std::string_view word,
                                                   std::string_view suffix);

// One case reading: the suffixes it applies to, its tag and the finder of its stem. The first
// reading whose suffix fits and whose finder succeeds wins.
struct case_rule {
    ending_set suffixes;
    std::string_view tag;
    case_finder stem;
};

template <auto finder>
std::optional<std::string> whole_word(const lexicon& lex, std::string_view word, std::string_view) {
    return finder(lex, word);
}

// Negative verbs in "avillai" (ceyyavillai) are not accusatives in "ai".
std::optional<std::string> accusative(const lexicon& lex, std::string_view word, std::string_view) {
    if (word.ends_with("avillai")) return std::nullopt;
    return acc_stem(lex, word);
}

// Comparisons keep the accusative in front of the comparison word: marattaippoola loses
// "ppoola" and the accusative finder then takes off the "ai".
std::optional<std::string> compared(const lexicon& lex, std::string_view word,
                                    std::string_view suffix) {
    const auto accusative_form = drop_last(static_cast<int>(suffix.size()) - 2, word);
    if (!accusative_form) return std::nullopt;
    return acc_stem(lex, *accusative_form);
}

constexpr std::array<case_rule, 15> case_rules = {{
    {{"ai", "e"}, "acc", accusative},
    {{}, "nom", whole_word<noun_or_plural>},
    {{"kku", "iRku", "aRku"}, "dat", whole_word<dat_stem>},
    {{"aal"}, "inst", whole_word<inst_stem>},
    {{"Rkaaka", "kkaaka"}, "purp", whole_word<purp_stem>},
    {{"uTan", "ooTu"}, "soc", whole_word<soc_stem>},
    {{"in", "uTaiya", "an"}, "gen", whole_word<gen_stem>},
    {{"iTamirundtu"}, "habl", whole_word<habl_stem>},
    {{"ilirundtu"}, "abl", whole_word<abl_stem>},
    {{"il", "ee"}, "loc", whole_word<loc_stem>},
    {{"iTam"}, "hloc", whole_word<hloc_stem>},
    {{"aana"}, "adj", whole_word<aana_stem>},
    {{"aaka", "aay"}, "adv", whole_word<adverb_noun_stem>},
    {{"aippoola", "aippool"}, "equat", compared},
    {{"aiviTa"}, "compar", compared},
}};

// A plural form and what replaces it in the singular: a whole word, or an ending of the word.
struct plural_rule {
    bool whole_word;
    std::string_view plural;
    std::string_view singular;
};

// The first fitting rule decides. ndiingkaL is listed as a whole word because the "kaL" rule
// below would otherwise leave ndiing.
constexpr std::array<plural_rule, 5> plural_rules = {{
    {false, "vai", "tu"},  // avai -> atu
    {true, "ndiingkaL", "ndii"},
    {false, "angkaL", "am"},
    {false, "kkaL", ""},
    {false, "RkaL", "l"},  // kaRkaL -> kal
}};

// "ungkaL" is the pronoun's genitive and "aarkaL" a verb's personal ending, not plurals.
constexpr std::array<std::string_view, 2> not_plural_kal = {"ungkaL", "aarkaL"};

}  // namespace

std::optional<tag_stem> analyse_case(const lexicon& lex, std::string_view word,
                                     std::string_view suffix) {
    for (const auto& rule : case_rules) {
        if (!rule.suffixes.accepts(suffix)) continue;
        if (auto stem = rule.stem(lex, word, suffix))
            return tag_stem{std::string(rule.tag), std::move(*stem)};
    }
    return std::nullopt;
}

std::optional<std::string> adverb_noun_stem(const lexicon& lex, std::string_view word) {
    constexpr std::array<std::string_view, 2> adverb_endings = {"aay", "aaka"};
    const auto ending = ends_with_any(word, adverb_endings);
    if (!ending) return std::nullopt;
    return noun_from_joined(lex, word.substr(0, word.size() - ending->size()));
}

std::optional<std::string> noun_or_plural(const lexicon& lex, std::string_view word) {
    if (lex.first_with_category(word, "noun") || plural_noun_stem(word)) return std::string(word);
    return std::nullopt;
}

std::optional<std::string> noun_or_kal_plural(const lexicon& lex, std::string_view word) {
    if (lex.first_with_category(word, "noun")) return std::string(word);
    if (word.ends_with("kaL") && plural_noun_stem(word)) return std::string(word);
    return std::nullopt;
}

std::optional<std::string> plural_noun_stem(std::string_view word) {
    for (const auto& r : plural_rules) {
        if (r.whole_word ? word == r.plural : ends_with(word, r.plural))
            return concat({word.substr(0, word.size() - r.plural.size()), r.singular});
    }
    if (word.ends_with("kaL") && !ends_with_any(word, not_plural_kal))
        return std::string(word.substr(0, word.size() - 3));
    return std::nullopt;
}

}  // namespace moravil
