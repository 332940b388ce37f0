// The noun stem in front of each case suffix. Each finder takes the whole word (suffix
// included) and gives the nominative of the noun, or nothing when the word is not that case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tagger/store/lexicon.hpp"

namespace moravil {

// Accusative: "inai", "ai" or "e" removed, the oblique form restored.
std::optional<std::string> acc_stem(const lexicon& lex, std::string_view word);
// Dative: "ikku", "aRku", "iRku", "akku", "ukkum", "ukku" in that order.
std::optional<std::string> dat_stem(const lexicon& lex, std::string_view word);
// Instrumental: "inaal" or "aal" removed and restored; nothing for a conditional verb form.
std::optional<std::string> inst_stem(const lexicon& lex, std::string_view word);
// Purposive: "ataRkaaka", "ikkaaka", "akkaaka", "ukkaakavum", else the last seven letters.
std::optional<std::string> purp_stem(const lexicon& lex, std::string_view word);
// Sociative: "inooTu", "inuTan", "ooTu" or "uTan" removed and restored.
std::optional<std::string> soc_stem(const lexicon& lex, std::string_view word);
// Genitive: the plural pronouns ungkaL, engkaL, tangkaL, else "inuTaiya", "uTaiya", "in",
// "an" or "atu" removed and restored.
std::optional<std::string> gen_stem(const lexicon& lex, std::string_view word);
// Human ablative: "iTamirundtu" removed and restored.
std::optional<std::string> habl_stem(const lexicon& lex, std::string_view word);
// Ablative: "ilirundtu" removed and restored.
std::optional<std::string> abl_stem(const lexicon& lex, std::string_view word);
// Locative: "inil", "il" or "ee" removed and restored.
std::optional<std::string> loc_stem(const lexicon& lex, std::string_view word);
// Human locative: "iTam" removed and restored.
std::optional<std::string> hloc_stem(const lexicon& lex, std::string_view word);
// Adjectival "aana": removed and the joined form restored.
std::optional<std::string> aana_stem(const lexicon& lex, std::string_view word);

// True when the word is exactly the conditional (past stem + "aal") of the verb root found at
// its start.
bool is_conditional(const lexicon& lex, std::string_view word);
// The conditional form of a verb root: its past stem followed by "aal"; nothing when the root
// has no usable lexicon record.
std::optional<std::string> conditional_form(const lexicon& lex, std::string_view root);

}  // namespace moravil
