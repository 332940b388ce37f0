// The tagging driver: splits a sentence into tokens and gives every word exactly one analysis,
// trying special forms, the lexicon, the morphological analysis, the user tags and finally the
// problem-word marker, in that order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tagger/lexicon.hpp"
#include "tagger/values.hpp"
#include "tagger/word_cache.hpp"

namespace moravil {

// A token cut off the front of a text; both views point into that text.
struct token_split {
    std::string_view token;
    std::string_view rest;  // everything after the token, blanks included
};

// True for the blank bytes 9 to 13 and 32.
bool is_blank(unsigned char c);
// True for a..z, A..Z and the code-page bytes 129 to 170 except 156 and 168.
bool is_letter(unsigned char c);

// The first token of the text: a letter followed by letters, digits and "_"; a number; or any
// other single character. Nothing when the text holds only blanks or is empty.
std::optional<token_split> next_token(std::string_view text);

// For a backquote token: the literal up to the first apostrophe of the rest becomes the word
// "!" + literal and the rest continues after the apostrophe. Any other word, or a backquote
// without an apostrophe after it, comes back unchanged.
std::pair<std::string, std::string_view> take_quoted(std::string_view word, std::string_view rest);

// The single analysis of one word; raw_token is the token as the splitter produced it, which a
// problem word ["nul", token] reports.
word_analysis tag_word(const lexicon& lex, std::string_view word, std::string_view raw_token);

// The analyses of every word of the sentence, in order; nothing when the sentence ends in
// blanks or holds only blanks (the empty sentence gives the empty list).
std::optional<tagged_sentence> tag_sentence(const lexicon& lex, std::string_view sentence);

// One word of a sentence: the token as the splitter gave it (a quoted literal: the whole
// literal with its backquote and apostrophe) and its analysis.
struct tagged_word {
    std::string token;
    word_analysis analysis;
};

// The same analyses as tag_sentence with the token of every word; analyses of ordinary tokens
// are taken from and stored in the cache when one is given.
std::optional<std::vector<tagged_word>> tag_sentence_words(const lexicon& lex,
                                                           std::string_view sentence,
                                                           word_cache* cache = nullptr);

}  // namespace moravil
