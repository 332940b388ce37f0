// The tagging driver: splits a sentence into tokens and gives every word exactly one analysis,
// asking the rules (special forms, the lexicon, the morphological analysis), then the user tags,
// then the layers a run turns on, and finally marking a problem word, in that order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/driver/layers.hpp"
#include "tagger/driver/word_cache.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"
#include "tagger/text/tokenizer.hpp"

namespace moravil {

// The single analysis of one word with the layer that gave it; raw_token is the token as the
// splitter produced it, which a problem word ["nul", token] reports.
sourced_analysis analyse_word(const lexicon& lex, std::string_view word, std::string_view raw_token,
                              const tagging_layers& layers);

// The single analysis of a token that the extended layer keeps whole (joined_token): the
// user's tag for it, else the analysis its parts give. The rules are not asked: they never see
// such a token. Nothing when neither reads it: the splitter then cuts it as without the layer.
std::optional<sourced_analysis> analyse_joined_token(const lexicon& lex, std::string_view token);

// The single analysis of one word by the rules and the user tags alone.
word_analysis tag_word(const lexicon& lex, std::string_view word, std::string_view raw_token);

// The analyses of every word of the sentence, in order; nothing when the sentence ends in
// blanks or holds only blanks (the empty sentence gives the empty list).
std::optional<tagged_sentence> tag_sentence(const lexicon& lex, std::string_view sentence,
                                            const tagging_layers& layers = {});

// One word of a sentence: the token as the splitter gave it (a quoted literal: the whole
// literal with its backquote and apostrophe), its analysis and the layer that gave it.
struct tagged_word {
    std::string token;
    word_analysis analysis;
    analysis_source source = analysis_source::rules;
};

// Receives one word of a sentence: the token as the splitter gave it (see tagged_word), a view
// into the sentence where the token stands, and its analysis with the layer that gave it.
using word_visitor = std::function<void(std::string_view token, const sourced_analysis& analysis)>;

// Tags the words of the sentence one at a time, handing each to visit in order, as
// tag_sentence_words lists them, so that a long sentence need not be held whole; false, before
// any word is handed out, when the sentence ends in blanks or holds only blanks.
bool tag_sentence_word_by_word(const lexicon& lex, std::string_view sentence, word_cache* cache,
                               const tagging_layers& layers, const word_visitor& visit);

// The same analyses as tag_sentence with the token and source of every word; analyses of
// ordinary tokens are taken from and stored in the cache when one is given (a cache serves one
// set of layers).
std::optional<std::vector<tagged_word>> tag_sentence_words(const lexicon& lex,
                                                           std::string_view sentence,
                                                           word_cache* cache = nullptr,
                                                           const tagging_layers& layers = {});

}  // namespace moravil
