#include "tagger/words/driver.hpp"

#include <array>
#include <iterator>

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
    if (!w.ends_with(rule.ending)) return std::nullopt;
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
    auto stripped = strip_clitics(lex, 3, compound.rest);
    auto core = analyse_core(lex, stripped.host);
    if (!core) return std::nullopt;
    word_analysis a{std::move(core->tag), concat({compound.prefix, core->stem})};
    a.insert(a.end(), std::make_move_iterator(core->further.begin()),
             std::make_move_iterator(core->further.end()));
    a.insert(a.end(), std::make_move_iterator(stripped.tags.begin()),
             std::make_move_iterator(stripped.tags.end()));
    return a;
}

}  // namespace

word_analysis tag_word(const lexicon& lex, std::string_view word, std::string_view raw_token) {
    if (auto a = special_form(lex, word)) return *a;
    if (auto a = lexicon_word(lex, word)) return *a;
    if (auto a = morphological_analysis(lex, word)) return *a;
    if (auto a = user_tag_lookup(lex, word)) return *a;
    return word_analysis{"nul", std::string(raw_token)};
}

bool tag_sentence_word_by_word(const lexicon& lex, std::string_view sentence, word_cache* cache,
                               const word_visitor& visit) {
    // A sentence ends in blanks exactly when the splitter finds only blanks after its last
    // token; telling it first keeps a failing sentence from handing out any word.
    if (!sentence.empty() && is_blank(static_cast<unsigned char>(sentence.back()))) return false;
    std::string_view rest = sentence;
    // Once no apostrophe follows a backquote, none follows a later one: the rest of the
    // sentence is not searched again, which keeps many unclosed backquotes linear.
    bool apostrophe_ahead = true;
    while (!rest.empty()) {
        const auto t = next_token(rest);
        if (!t) return false;
        if (t->token == "`") {
            auto [word, after] = apostrophe_ahead ? take_quoted(t->token, t->rest)
                                                  : std::pair{std::string(t->token), t->rest};
            if (after.data() == t->rest.data()) apostrophe_ahead = false;
            const auto literal_size = static_cast<std::size_t>(after.data() - t->token.data());
            auto analysis = tag_word(lex, word, t->token);
            word = std::string();  // a long literal is not held twice while it is written
            visit(std::string_view(t->token.data(), literal_size), analysis);
            rest = after;
            continue;
        }
        rest = t->rest;
        if (cache) {
            if (const auto* hit = cache->find(t->token)) {
                visit(t->token, *hit);
                continue;
            }
        }
        auto analysis = tag_word(lex, strip_final_mark(t->token), t->token);
        if (cache) cache->store(t->token, analysis);
        visit(t->token, analysis);
    }
    return true;
}

std::optional<std::vector<tagged_word>> tag_sentence_words(const lexicon& lex,
                                                           std::string_view sentence,
                                                           word_cache* cache) {
    std::vector<tagged_word> out;
    const bool tagged = tag_sentence_word_by_word(
        lex, sentence, cache, [&](std::string_view token, const word_analysis& a) {
            out.push_back({std::string(token), a});
        });
    if (!tagged) return std::nullopt;
    return out;
}

std::optional<tagged_sentence> tag_sentence(const lexicon& lex, std::string_view sentence) {
    auto words = tag_sentence_words(lex, sentence);
    if (!words) return std::nullopt;
    tagged_sentence out;
    out.reserve(words->size());
    for (auto& w : *words) out.push_back(std::move(w.analysis));
    return out;
}

}  // namespace moravil
