#include "tagger/extended/demonstratives.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "tagger/extended/case_adjectives.hpp"
#include "tagger/extended/obliques.hpp"
#include "tagger/extended/stored_plurals.hpp"
#include "tagger/text/text.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil::extended {

namespace {

struct demonstrative {
    std::string_view prefix;
    std::string_view tag;
};

// The interrogative "e" (evvakai, which kind) is left out: its few nouns are stored words, and
// e + doubled consonant begins pronoun forms (emmai, us) more often than a noun.
constexpr auto demonstratives = std::to_array<demonstrative>({
    {"i", "dem.prox"},
    {"a", "dem.dist"},
});

// Nouns of one short syllable (tai, mai, kai) are left out: emmai (us) or an unstored attai
// (aunt) would read as a demonstrative before one of them.
constexpr std::size_t shortest_noun = 4;

// The consonants that begin a native noun and double after a demonstrative; two-letter units
// first, so that "nd" is not taken for an "n".
constexpr auto doubling_consonants =
    std::to_array<std::string_view>({"nd", "nj", "k", "c", "t", "p", "m", "y", "v"});

// Every vowel letter begins with one of these (aa, ai, au with "a").
constexpr auto vowel_starts = std::to_array<std::string_view>({"a", "i", "u", "e", "o"});

// The glide written between a demonstrative and a noun that begins with a vowel.
constexpr std::string_view vowel_glide = "vv";

// The readers asked for the noun form after the rules, in order.
constexpr auto noun_readers =
    std::to_array<family_reader>({stored_plural, oblique_case, case_adjective});

// The reading of the noun form when its stem is a stored noun.
std::optional<word_analysis> noun_reading(const lexicon& lex, std::string_view noun) {
    auto a = rules_analysis(lex, noun);
    const word_in_token w{noun, noun};  // one clitic strip for every reader
    for (auto read = noun_readers.begin(); !a && read != noun_readers.end(); ++read)
        a = (*read)(lex, w);
    if (!a || a->size() < 2 || !lex.first_with_category((*a)[1], "noun")) return std::nullopt;
    return a;
}

bool starts_with_any(std::string_view word, word_list starts) {
    return std::any_of(starts.begin(), starts.end(),
                       [&](std::string_view s) { return word.starts_with(s); });
}

// The noun forms the rest of the word after the prefix may stand for: the rest with one
// consonant of its doubled first consonant (cc-aTTam -> caTTam), and the rest after the glide
// when a vowel follows it (vv-aaNTu -> aaNTu); an empty view where there is none.
std::array<std::string_view, 2> nouns_after_prefix(std::string_view rest) {
    std::array<std::string_view, 2> nouns{};
    for (const auto c : doubling_consonants) {
        if (rest.starts_with(c) && rest.substr(c.size()).starts_with(c)) {
            nouns[0] = rest.substr(c.size());
            break;
        }
    }
    if (rest.starts_with(vowel_glide) &&
        starts_with_any(rest.substr(vowel_glide.size()), vowel_starts))
        nouns[1] = rest.substr(vowel_glide.size());
    return nouns;
}

}  // namespace

std::optional<word_analysis> demonstrative_noun(const lexicon& lex, const word_in_token& w) {
    for (const auto& d : demonstratives) {
        if (!w.word.starts_with(d.prefix)) continue;
        for (const auto noun : nouns_after_prefix(w.word.substr(d.prefix.size()))) {
            if (noun.size() < shortest_noun) continue;
            auto a = noun_reading(lex, noun);
            if (!a) continue;
            a->insert(a->begin() + 2, std::string(d.tag));
            return a;
        }
    }
    return std::nullopt;
}

}  // namespace moravil::extended
