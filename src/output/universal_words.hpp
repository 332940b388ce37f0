// An analysis as the syntactic words of Universal Dependencies, by the universal mapping table:
// the part of speech, features and lemma of the host, and the clitics and postpositions that
// the treebank writes as words of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"

namespace moravil::output {

// One syntactic word. form and lemma are in the transliteration; feats is "_" for none.
struct universal_word {
    std::string form;
    std::string lemma;
    std::string upos;
    std::string feats;
    std::string xpos;  // the tagger's tags for this word, joined by "|"
};

// What the words around a token tell its mapping: whether it ends a clause (a mark or the end
// of the line follows it), the main tag of the token before it and the stem of the token after
// it (empty for none; a quoting word after a token also ends its clause).
// after_person says that the token before it names a person (a title such as mutalvar, a
// person's name, initials), which makes a name after it the name of a person.
struct word_context {
    bool ends_clause = false;
    std::string_view previous_tag;
    std::string_view next_stem;
    bool after_person = false;
};

// True for a word that names a person in the nominative singular (a title, a person's name)
// or a name written with initials: a name right after it is a person's.
bool names_a_person(const universal_word& word);

// The syntactic words of a token and its analysis: one word, or the host followed by each
// clitic split off the end of the token (the last further tags, when the table writes them as
// words and the token ends in their surface form). A token with no analysis or a problem word
// that is a number or a mark is NUM, PUNCT or SYM whatever the tags say.
std::vector<universal_word> universal_words(const lexicon& lex, std::string_view token,
                                            const word_analysis& analysis,
                                            const word_context& context = {});

// The universal part of speech and the morphological features of the first syntactic word of
// a token and its analysis; "_" for no features.
struct upos_feats {
    std::string upos;
    std::string feats;
    friend bool operator==(const upos_feats&, const upos_feats&) = default;
};
upos_feats universal_tags(const lexicon& lex, std::string_view token,
                          const word_analysis& analysis);

}  // namespace moravil::output
