#include "tagger/extended/stored_plurals.hpp"

#include <array>

#include "tagger/extended/host_with_clitics.hpp"
#include "tagger/nouns/cases.hpp"
#include "tagger/nouns/noun_base.hpp"
#include "tagger/text/text.hpp"
#include "tagger/words/core_analysis.hpp"

namespace moravil::extended {

namespace {

// A plural ending whose noun changed its last letter before "kaL", and that letter.
struct changed_plural {
    std::string_view plural;
    std::string_view singular;
};

// A final "L" becomes "T" before the "k" of "kaL": ndaaL, ndaaTkaL (days).
constexpr auto changed_plurals = std::to_array<changed_plural>({
    {"TkaL", "L"},
});

// The categories that take case suffixes, each with the tag that follows its stem.
constexpr auto case_categories = std::to_array<std::string_view>({"noun", "num"});

std::optional<lexicon_noun> stored_word(const lexicon& lex, std::string_view word) {
    for (const auto category : case_categories)
        if (lex.first_with_category(word, category))
            return lexicon_noun{std::string(word), {std::string(category)}};
    return std::nullopt;
}

std::optional<lexicon_noun> plural_of_stored_noun(const lexicon& lex, std::string_view singular) {
    if (!lex.first_with_category(singular, "noun")) return std::nullopt;
    return lexicon_noun{std::string(singular), {"noun", "pl"}};
}

}  // namespace

std::optional<lexicon_noun> stored_noun_or_plural(const lexicon& lex, std::string_view base) {
    if (auto noun = stored_word(lex, base)) return noun;
    if (!base.ends_with("kaL")) return std::nullopt;
    if (const auto singular = plural_noun_stem(base))
        if (auto noun = plural_of_stored_noun(lex, *singular)) return noun;
    for (const auto& row : changed_plurals) {
        if (!base.ends_with(row.plural)) continue;
        const auto singular = concat({without_last(base, row.plural.size()), row.singular});
        if (auto noun = plural_of_stored_noun(lex, singular)) return noun;
    }
    return std::nullopt;
}

std::optional<lexicon_noun> lexicon_noun_base(const lexicon& lex, std::string_view base) {
    if (auto noun = stored_noun_or_plural(lex, base)) return noun;
    // Only the readings that build the base on another word (ceytavai on cey, periyavan on
    // periya): the base as a word of its own was the stored word above.
    auto plural = strip_plural(base);
    auto noun = analyse_noun_base(lex, plural.base);
    if (!noun || noun->stem == plural.base || !lex.has_word(noun->stem)) return std::nullopt;
    return lexicon_noun{std::move(noun->stem), append_list({std::move(noun->tag)}, plural.tags)};
}

std::optional<tag_stem_further> stored_plural_host(const lexicon& lex, std::string_view host) {
    if (auto noun = stored_noun_or_plural(lex, host))
        return tag_stem_further{"nom", std::move(noun->stem), std::move(noun->tags)};
    const auto suffix = ends_with_any(host, case_suffixes);
    if (!suffix) return std::nullopt;
    auto with_case = analyse_case(lex, host, *suffix);
    if (!with_case) return std::nullopt;
    auto noun = lexicon_noun_base(lex, with_case->stem);
    if (!noun) return std::nullopt;
    return tag_stem_further{std::move(with_case->tag), std::move(noun->stem),
                            std::move(noun->tags)};
}

std::optional<word_analysis> stored_plural(const lexicon& lex, const word_in_token& w) {
    return read_with_clitics(lex, w, stored_plural_host);
}

}  // namespace moravil::extended
