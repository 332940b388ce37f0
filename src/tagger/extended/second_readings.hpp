// Second readings of a verb root: the forms of a root in a conjugation class other than the
// one the rules build it in. The rules build every form of a root from its first record whose
// class applies; a root's later verb records, and the paired conjugation of a weak and a strong
// verb (kuRai-ndt-atu "it diminished" beside kuRai-tt-aar "he reduced", viT-T-u beside
// viTu-tt-aar), are never built.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "tagger/extended/families.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"

namespace moravil::extended {

// A conjugation class and the class of the same root's other reading: the weak conjugation of
// an intransitive (past in "ndt", or in "T" after a root in "Tu") beside the strong conjugation
// of a transitive (past in "tt", infinitive in "kka"), both ways.
struct class_pair {
    std::string_view cls;
    std::string_view other;
};
inline constexpr std::array<class_pair, 4> class_pairs{{
    {"2", "6"},   // kuRai-ndt-, kuRai-tt-
    {"2b", "6"},  // ceer-ndt-, ceer-tt-
    {"4", "6"},   // viT-T-, viTu-tt-
    {"6", "2"},   // amai-tt-, amai-ndt-
}};

// Roots ending in a long vowel (kaa, poo) have no paired conjugation.
inline constexpr std::array<std::string_view, 5> unpaired_root_ends{"aa", "ii", "uu", "ee", "oo"};

// The word read as a form of a stored verb root that begins it, in another class: the root's later
// verb records in stored order, then the class paired with the class its forms are built in (unless
// the root ends in a long vowel). A
// principal part of that class at the start of the word is put back as the principal part the
// rules build, and the result is read by the rules, else as an auxiliary chain; the reading
// must give that root (kuRaittaar -> kuRaindtaar -> pa kuRai 3mas.sg). Nothing when no root and
// class give a reading.
std::optional<word_analysis> second_reading(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended
