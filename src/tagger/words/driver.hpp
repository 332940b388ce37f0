// The tagging driver: splits a sentence into tokens and gives every word exactly one analysis,
// trying special forms, the lexicon, the morphological analysis, the user tags and finally the
// problem-word marker, in that order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"
#include "tagger/text/tokenizer.hpp"
#include "tagger/words/word_cache.hpp"

namespace moravil {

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

// Receives one word of a sentence: the token as the splitter gave it (see tagged_word) and
// its analysis.
using word_visitor = std::function<void(std::string_view token, const word_analysis& analysis)>;

// Tags the words of the sentence one at a time, handing each to visit in order, as
// tag_sentence_words lists them, so that a long sentence need not be held whole; false, before
// any word is handed out, when the sentence ends in blanks or holds only blanks.
bool tag_sentence_word_by_word(const lexicon& lex, std::string_view sentence, word_cache* cache,
                               const word_visitor& visit);

// The same analyses as tag_sentence with the token of every word; analyses of ordinary tokens
// are taken from and stored in the cache when one is given.
std::optional<std::vector<tagged_word>> tag_sentence_words(const lexicon& lex,
                                                           std::string_view sentence,
                                                           word_cache* cache = nullptr);

}  // namespace moravil
