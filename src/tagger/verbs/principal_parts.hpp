// Principal parts of verbs: builders that form the infinitive, past stem, future stem and verbal
// participle of a known root from its conjugation class, and recognisers that take such a form
// and give back its root (guessing it with verb_root and confirming it by rebuilding the form).
// Every operation gives at most one answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tagger/store/lexicon.hpp"

namespace moravil {

// The four principal parts a conjugation class builds from a root.
enum class principal_part { infinitive, past_stem, future_stem, avp };

// The part as class `cls` builds it for the root (infinitive Stem + Inf, past stem Stem + Past,
// future stem Stem + Tail + Future, participle Stem + Avp), whatever record the lexicon holds;
// nothing when conj_parts has no row for the root and class.
std::optional<std::string> class_form(std::string_view root, std::string_view cls,
                                      principal_part part);

// Stem + Inf of the root's first record (any category) whose class applies; nothing if none.
std::optional<std::string> infinitive_form(const lexicon& lex, std::string_view root);
// Stem + Past of the root's first record (any category) whose class applies; nothing if none.
std::optional<std::string> past_stem_form(const lexicon& lex, std::string_view root);
// Stem + Avp of the root's first record (any category) whose class applies; nothing if none.
std::optional<std::string> avp_form(const lexicon& lex, std::string_view root);
// Stem + Tail + Future of the root's first verb record ("tr"/"intr") whose class applies.
std::optional<std::string> future_stem_form(const lexicon& lex, std::string_view root);

// A builder of one part of a verb from its root, as the four above.
using form_builder = std::optional<std::string> (*)(const lexicon& lex, std::string_view root);

// The root verb_root guesses for the form, when `build` rebuilds exactly the form from it;
// nothing otherwise.
std::optional<std::string> rebuilt_root(const lexicon& lex, std::string_view form,
                                        form_builder build);

// The root whose infinitive the word is (e.g. ceyya -> cey); nothing when it is none.
std::optional<std::string> infinitive_root(const lexicon& lex, std::string_view word);
// The root whose past stem the form is (ceyt -> cey; aan -> aaku; paTT -> paTu); forms holding
// the progressive pieces "kkoNT"/"ukoNT" are refused except as the exact pairs.
std::optional<std::string> past_stem_root(const lexicon& lex, std::string_view form);
// The root of a form ending in the present marker "kkiR", "kiR" or "kinR" (ceykiR -> cey),
// without checking that the verb takes that marker; forms holding "kkoNT"/"ukoNT" are refused.
std::optional<std::string> present_stem_root(const lexicon& lex, std::string_view form);
// The root whose future stem the form is (ceyv -> cey; aakum -> aaku; paTuv -> paTu).
std::optional<std::string> future_stem_root(const lexicon& lex, std::string_view form);
// The root whose verbal participle the word is (ceytu -> cey; aaki -> aaku).
std::optional<std::string> avp_root(const lexicon& lex, std::string_view word);
// The root whose past adjectival participle the word is (ceyta -> cey); a word in "iya" that
// reads as a genitive noun is refused.
std::optional<std::string> pa_ajp_root(const lexicon& lex, std::string_view word);
// The root of a future neuter form in "um" (ceyyum -> cey, read through the infinitive ceyya);
// forms holding "kkoNT"/"ukoNT" are refused.
std::optional<std::string> fut_neut_root(const lexicon& lex, std::string_view word);

}  // namespace moravil
