#include "tagger/words/word_rules.hpp"

#include <array>

#include "tagger/text/text.hpp"
#include "tagger/words/clitics.hpp"
#include "tagger/words/core_analysis.hpp"

namespace moravil {

namespace {

struct time_word {
    std::string_view word;
    std::string_view tag;
};
constexpr std::array<time_word, 6> time_words = {{
    {"teeti", "dt"},
    {"maNikku", "hr"},
    {"maatam", "mt"},
    {"maacam", "mt"},
    {"varuTam", "yr"},
    {"aaNTu", "yr"},
}};

// Owners of the genitive pronouns: the bare form and the base of the "atu" genitive.
constexpr std::array<std::array<std::string_view, 2>, 3> genitive_owners = {{
    {"tan", "taan"},
    {"en", "ndaan"},
    {"un", "ndii"},
}};

std::string_view genitive_owner(std::string_view base) {
    return pair_lookup(base, genitive_owners).value_or(base);
}

// A future third person plural form of a lexicon word, with "pp" before the ending and an
// optional interrogative or emphatic vowel after it.
struct future_plural {
    std::string_view ending;
    std::string_view extra_tag;  // empty: none
};
constexpr std::array<future_plural, 3> future_plurals = {{
    {"aarkaLaa", "inte"},
    {"aarkaLee", "emp"},
    {"aarkaL", ""},
}};

std::optional<word_analysis> genitive_in_atu(const lexicon& lex, std::string_view w) {
    if (!w.ends_with("atu")) return std::nullopt;
    const auto owner = genitive_owner(w.substr(0, w.size() - 3));
    if (!lex.first_with_category(owner, "noun")) return std::nullopt;
    return word_analysis{"gen", std::string(owner)};
}

std::optional<word_analysis> future_third_plural(const lexicon& lex, std::string_view w,
                                                 const future_plural& rule) {
    if (!ends_with(w, rule.ending)) return std::nullopt;
    const auto before = w.substr(0, w.size() - rule.ending.size());
    if (!before.ends_with("pp")) return std::nullopt;
    const auto root = before.substr(0, before.size() - 2);
    if (!lex.has_word(root)) return std::nullopt;
    word_analysis a{"fut", std::string(root), "3pl"};
    if (!rule.extra_tag.empty()) a.emplace_back(rule.extra_tag);
    return a;
}

std::optional<word_analysis> special_form(const lexicon& lex, std::string_view w) {
    if (auto a = genitive_in_atu(lex, w)) return a;
    if (w.starts_with("!")) return word_analysis{"spl", concat({"`", w.substr(1), "'"})};
    for (const auto& rule : future_plurals)
        if (auto a = future_third_plural(lex, w, rule)) return a;
    for (const auto& t : time_words)
        if (w == t.word) return word_analysis{std::string(t.tag), std::string(w)};
    if (w == "en" || w == "un" || w == "tan")
        return word_analysis{"gen", std::string(genitive_owner(w))};
    return std::nullopt;
}

std::optional<word_analysis> lexicon_word(const lexicon& lex, std::string_view w) {
    const auto entries = lex.lookup(w);
    if (entries.empty()) return std::nullopt;
    const auto category = entries.front().category;
    std::string tag = category == "noun"           ? "nom"
                      : is_verb_category(category) ? "imp.imp"
                                                   : std::string(category);
    return word_analysis{std::move(tag), std::string(w)};
}

// The morphological reading: a compound's nominal prefix is split off, up to three clitics are
// removed, and the host is analysed. The split and the clitic removal are taken as they come;
// when the host has no analysis the word is not tried again with fewer clitics removed.
std::optional<word_analysis> morphological_analysis(const lexicon& lex, std::string_view w) {
    const auto compound = split_compound(lex, w);
    // A word that ends in no clitic is its own host: it is not copied to strip nothing.
    clitic_strip stripped;
    std::string_view host = compound.rest;
    if (ends_in_clitic(compound.rest)) {
        stripped = strip_clitics(lex, 3, compound.rest);
        host = stripped.host;
    }
    auto core = analyse_core(lex, host);
    if (!core) return std::nullopt;
    return word_analysis_of(std::move(*core), std::move(stripped.tags), compound.prefix);
}

}  // namespace

std::optional<word_analysis> rules_analysis(const lexicon& lex, std::string_view word) {
    if (auto a = special_form(lex, word)) return a;
    if (auto a = lexicon_word(lex, word)) return a;
    return morphological_analysis(lex, word);
}

}  // namespace moravil
