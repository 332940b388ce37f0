// The noun (or other host) in front of the clitics "oo", "ee", "aa", "um" and "taan".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tagger/store/lexicon.hpp"

namespace moravil {

// The word without the clitic, restored through its joined form; nothing when the word does
// not end in the clitic or the remainder cannot be restored.
std::optional<std::string> clitic_host(const lexicon& lex, std::string_view word,
                                       std::string_view clitic);

// The host in front of the dubitative "oo"; nothing when there is none.
std::optional<std::string> clitic_oo_host(const lexicon& lex, std::string_view word);

// The host in front of the emphatic "ee"; nothing when there is none.
std::optional<std::string> clitic_ee_host(const lexicon& lex, std::string_view word);

// The host in front of the interrogative "aa"; nothing when the whole word is a lexicon word
// or there is no host.
std::optional<std::string> clitic_aa_host(const lexicon& lex, std::string_view word);

// The host in front of the conjunctive "um": the word less its final "m" when that is a lexicon
// word (not for "veeNTum", "muTiyum"), else the restored host unless the word is a future
// neuter verb form; nothing otherwise.
std::optional<std::string> clitic_um_host(const lexicon& lex, std::string_view word);

// The host in front of the emphatic "taan": "ttaan" and "taan" are removed, "ndtaan" becomes
// "m" (marandtaan gives maram); nothing when the word ends in none of them.
std::optional<std::string> clitic_taan_host(std::string_view word);

}  // namespace moravil
