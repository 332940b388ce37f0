// Verb forms with an auxiliary written together with the main verb (completive viTu, passive
// paTu, progressive koNTiru, reflexive koL, perfect iru): the root comes from the main verb,
// the tag from the auxiliary's own inflection plus an aspect marker ("pr" -> "pr_prog").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tagger/store/analysis.hpp"
#include "tagger/store/lexicon.hpp"

namespace moravil {

// Pieces one of which a form must contain before it is examined for an auxiliary.
inline constexpr std::array<std::string_view, 7> auxiliary_gate{"koNT", "viT", "iru", "koL",
                                                                "paT",  "iT",  "uT"};

// A form divided at its auxiliary.
struct auxiliary_split {
    std::string root;         // root of the main verb
    std::string auxiliary;    // the rest of the form from the auxiliary on (e.g. "irukkiR")
    std::string_view aspect;  // "_compl", "_pass", "_prog", "_refl" or "_perf"
    friend bool operator==(const auxiliary_split&, const auxiliary_split&) = default;
};

// The main verb's root, the auxiliary part and its aspect marker, by the first auxiliary rule
// whose steps all succeed (paTittukkoNTirukkiR -> paTi, irukkiR, "_prog"); nothing if none does.
std::optional<auxiliary_split> split_auxiliary(const lexicon& lex, std::string_view form);

// The tense tag and root of a tensed stem, reading an auxiliary when there is one (tag of the
// auxiliary's tense + aspect, root of the main verb), else analyse_tense of the whole stem.
std::optional<tag_stem> analyse_compound_tense(const lexicon& lex, std::string_view form);

// The tag and root of a form ending in the non-finite ending `ending`, reading an auxiliary
// when there is one, else analyse_verb_ending of the whole form.
std::optional<tag_stem> analyse_compound_ending(const lexicon& lex, std::string_view form,
                                                std::string_view ending);

}  // namespace moravil
