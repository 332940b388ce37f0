#include "tagger/guess/guess.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "tagger/guess/ending_table.hpp"
#include "tagger/guess/name_sounds.hpp"
#include "tagger/nouns/noun_stems.hpp"
#include "tagger/text/suffix_matcher.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/principal_parts.hpp"
#include "tagger/words/core_analysis.hpp"

namespace moravil {

namespace {

// The letters a guessed stem keeps at least in front of its ending.
constexpr std::size_t shortest_stem = 2;

// A clitic the guesser takes off an unknown word: the ending it is recognised by, how many of
// its letters go (a glide before "ee" stays with the host, whose joined form it is) and its tag.
struct guessed_clitic {
    std::string_view ending;
    std::size_t removed;
    std::string_view tag;
};

// Only the clitics that a name or an unknown noun rarely ends in by itself; the first that
// the word ends in is taken.
constexpr std::array<guessed_clitic, 5> guessed_clitics = {{
    {"aavatu", 6, "conces"},
    {"taan", 4, "empt"},
    {"yee", 2, "empe"},
    {"vee", 2, "empe"},
    {"um", 2, "conj"},
}};

constexpr std::array<std::string_view, 5> long_vowels = {"aa", "ii", "uu", "ee", "oo"};

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The short vowels a native word ends in, after which a final stop is a sandhi mark.
bool is_native_final_vowel(char c) {
    return std::string_view("aiu").find(c) != std::string_view::npos;
}

// Whether the word holds one of the sounds that mark a name: a letter sequence anywhere, or at
// the start ("^") or the end ("$") of the word.
bool has_name_sound(std::string_view word) {
    return std::any_of(guess::name_sounds.begin(), guess::name_sounds.end(), [&](auto sound) {
        if (sound.starts_with('^')) return word.starts_with(sound.substr(1));
        if (sound.ends_with('$')) return word.ends_with(sound.substr(0, sound.size() - 1));
        return word.find(sound) != std::string_view::npos;
    });
}

// The word the guesser reads: a final stop the splitter took for a sandhi mark is given back
// when a long vowel, a consonant, e or o stands before it (kaTiik, vokeT, tirump), as in
// loanwords, or when the word sounds like a name (amit, cuurat: a name keeps its final
// consonant); after a, i or u, where native words end, it is the mark itself (paTikkap).
std::string_view word_to_guess(std::string_view word, std::string_view raw_token) {
    if (raw_token.size() != word.size() + 1 || raw_token.size() < 3) return word;
    if (std::string_view("kctTp").find(raw_token.back()) == std::string_view::npos) return word;
    const auto before = raw_token.substr(raw_token.size() - 3, 2);
    const bool keeps = is_member(before, long_vowels) || !is_native_final_vowel(before.back()) ||
                       has_name_sound(raw_token);
    return keeps ? raw_token : word;
}

// The host of the word's clitic restored to the form it has alone, and the clitic's tag;
// nothing when the word ends in none of the guessed clitics.
struct host_and_clitic {
    std::string host;
    std::string_view tag;
};
std::optional<host_and_clitic> strip_guessed_clitic(const lexicon& lex, std::string_view word) {
    for (const auto& c : guessed_clitics) {
        if (!word.ends_with(c.ending) || word.size() < c.removed + shortest_stem) continue;
        const auto remainder = word.substr(0, word.size() - c.removed);
        auto host = noun_from_joined(lex, remainder).value_or(std::string(remainder));
        return host_and_clitic{std::move(host), c.tag};
    }
    return std::nullopt;
}

// A case suffix the rules know and its tag, for the stems the ending table has no row for.
struct guessed_case {
    std::string_view suffix;
    std::string_view tag;
};
constexpr std::array<guessed_case, 8> guessed_cases = {{
    {"ukku", "dat"},
    {"ooTu", "soc"},
    {"uTan", "soc"},
    {"aal", "inst"},
    {"ai", "acc"},
    {"il", "loc"},
    {"in", "gen"},
    {"iRku", "dat"},
}};

// The oblique forms that only a case ending leaves: a doubled TT or RR (of a noun in -Tu,
// -Ru) and the glides y and v (of a noun in -i, -a, -u, -o). A remainder ending otherwise may be
// a whole word that happens to end like a suffix (vaLampai), and is left whole.
constexpr std::array<std::string_view, 6> telling_obliques = {"TT", "RR", "iy", "av", "uv", "ov"};

// A case suffix on a telling oblique, the noun restored as the rules restore an oblique
// (kaLampaTTai: acc kaLampaTu); nothing for any other word.
std::optional<word_analysis> oblique_case_reading(const lexicon& lex, std::string_view host) {
    for (const auto& c : guessed_cases) {
        if (!host.ends_with(c.suffix)) continue;
        const auto remainder = host.substr(0, host.size() - c.suffix.size());
        if (remainder.size() < shortest_stem + 2 || !ends_with_any(remainder, telling_obliques))
            return std::nullopt;
        if (auto noun = noun_from_oblique(lex, remainder))
            return word_analysis{std::string(c.tag), std::move(*noun)};
        return std::nullopt;
    }
    return std::nullopt;
}

// A verb form and the principal parts it may be built on: the whole form is the part (an
// infinitive, a verbal participle) or starts with it (a past or future stem before its
// personal ending). A past may also start with the verbal participle, as the neuter past of
// the classes whose participle ends in i does (koLangkiyatu).
struct verb_part_rule {
    std::string_view tag;
    std::array<principal_part, 2> parts;
    bool whole_form;
};
constexpr std::array<verb_part_rule, 5> verb_part_rules = {{
    {"inf", {principal_part::infinitive, principal_part::infinitive}, true},
    {"avp", {principal_part::avp, principal_part::avp}, true},
    {"pa", {principal_part::past_stem, principal_part::avp}, false},
    {"pa_ajp", {principal_part::past_stem, principal_part::avp}, false},
    {"fut", {principal_part::future_stem, principal_part::future_stem}, false},
}};

// Whether a conjugation class builds the verb form from the guessed root, the classes asked
// the most frequent first: a root that no class conjugates so is an impossible reading. Tags
// of other forms are not checked.
bool some_class_builds(std::string_view tag, std::string_view root, std::string_view form) {
    const auto rule = std::find_if(verb_part_rules.begin(), verb_part_rules.end(),
                                   [&](const auto& r) { return r.tag == tag; });
    if (rule == verb_part_rules.end()) return true;
    const auto builds = [&](std::string_view cls, principal_part part) {
        const auto built = class_form(root, cls, part);
        return built && (rule->whole_form ? form == *built : form.starts_with(*built));
    };
    return std::any_of(guess::class_order.begin(), guess::class_order.end(), [&](auto cls) {
        return builds(cls, rule->parts[0]) || builds(cls, rule->parts[1]);
    });
}

// The reading of the first row of the ending table that the host ends in, keeping at least
// the shortest stem, whose verb root a conjugation class can build the host from; nothing when
// none fits.
std::optional<word_analysis> ending_reading(std::string_view host) {
    for (const auto& row : guess::ending_table) {
        if (!host.ends_with(row.ending) || host.size() < row.ending.size() + shortest_stem)
            continue;
        auto stem = concat({host.substr(0, host.size() - row.ending.size()), row.stem_ending});
        if (!some_class_builds(row.tag, stem, host)) continue;
        word_analysis a{std::string(row.tag), std::move(stem)};
        if (!row.further.empty()) a.emplace_back(row.further);
        return a;
    }
    return std::nullopt;
}

// The reading of a word with no ending the guesser knows: a nominative noun, and a name when
// it holds a sound that marks names and ends in no case suffix of the rules.
word_analysis bare_reading(std::string_view word) {
    word_analysis a{"nom", std::string(word)};
    if (has_name_sound(word) && !compiled_suffixes<case_suffixes>.first_of(word))
        a.emplace_back("propn");
    return a;
}

}  // namespace

std::optional<word_analysis> guessed_analysis(const lexicon& lex, std::string_view word,
                                              std::string_view raw_token) {
    const auto seen = word_to_guess(word, raw_token);
    if (seen.size() < shortest_stem || !std::all_of(seen.begin(), seen.end(), is_letter))
        return std::nullopt;
    const auto clitic = strip_guessed_clitic(lex, seen);
    const std::string_view host = clitic ? std::string_view(clitic->host) : seen;
    auto a = ending_reading(host);
    if (!a) a = oblique_case_reading(lex, host);
    if (!a) a = clitic ? word_analysis{"nom", std::string(host)} : bare_reading(host);
    if (clitic) a->emplace_back(clitic->tag);
    a->emplace_back("guess");
    return a;
}

}  // namespace moravil
