// Tokens the extended layer keeps whole where the splitter cuts them: dotted abbreviations and
// initials (ti.mu.ka., Ti.raajeendtiran), numbers written with a suffix (1992-m, 78vatu),
// ranges and dates in digits (2010-2011, 14.10.2010) and hyphenated words (i-meyil). Running
// text writes each of them as one word; with the layer on, the driver asks this reader where the
// splitter cuts a token, the readers below give the analysis that the token's parts make, and a
// token none of them reads is cut as before.
#pragma once

#include <optional>
#include <string_view>

#include "tagger/extended/families.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/text/tokenizer.hpp"

namespace moravil {

// The token that the extended layer keeps whole where the splitter cut `first` (next_token of
// a text): a dotted abbreviation, a number with its ending or a hyphenated word, which starts
// with that token. A lone short syllable with a dot ("Ti.") is kept whole only when neither
// the rules nor the user tags read the syllable, so that a word before a full stop stays a
// word. Nothing when no such token starts there; only a word before a dot or a hyphen and a
// number before a letter, a hyphen or a dot are looked at further (may_start_joined), so
// asking costs next to nothing.
std::optional<token_split> joined_token(const lexicon& lex, const token_split& first);

}  // namespace moravil

namespace moravil::extended {

// A dotted abbreviation or initials, with the tail they may carry: alone a proper noun in the
// nominative (["nom","ti.mu.ka."]); with a case or plural ending its case (["dat","Ti.vi."]);
// before a name the name's analysis with the initials on its stem, or the whole as a name when
// no reader knows the name. Nothing for any other token.
std::optional<word_analysis> abbreviation(const lexicon& lex, const word_in_token& w);

// A number written in digits with the ending that follows it (1992-m ["num","1992","ord"],
// 444-l ["loc","444","num"]). Nothing for another token or an ending the table does not know.
std::optional<word_analysis> suffixed_number(const lexicon& lex, const word_in_token& w);

// A number written in digits alone, which the splitter cuts as one token: a numeral
// (["num","1992"]). Nothing for any other token.
std::optional<word_analysis> number_in_digits(const lexicon& lex, const word_in_token& w);

// Numbers joined by hyphens or dots (2010-2011, 14.10.2010): one numeral (["num","22-20"]).
// Nothing for another token.
std::optional<word_analysis> number_range(const lexicon& lex, const word_in_token& w);

// A hyphenated word: the analysis of its last part with the parts before it on its stem
// (jammu-kaashmiir ["nom","jammu-kaashmiir"]). Nothing for another token or when no reader
// knows the last part.
std::optional<word_analysis> hyphenated_word(const lexicon& lex, const word_in_token& w);

}  // namespace moravil::extended

namespace moravil::extended {

// The analysis with the prefix (the initials or the parts before a hyphen) put before its stem.
word_analysis with_stem_prefix(word_analysis analysis, std::string_view prefix);

// One ending written after an abbreviation or a number, with the main tag and the further tags
// that it gives.
struct ending_reading {
    std::string_view ending;
    std::string_view tag;
    std::string_view further1 = {};
    std::string_view further2 = {};
};

// The reading of the token's stem with the ending: [tag, stem, further...].
word_analysis ending_analysis(const ending_reading& reading, std::string_view stem);

}  // namespace moravil::extended
