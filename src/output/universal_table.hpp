// The table that maps the tagger's analyses to Universal Dependencies words (data/universal.tab,
// built into the program): parts of speech and features of main tags, further tags and
// pronominal endings, word classes of the lexicon, words with their own lemma, the clitics
// written as words of their own, and the marks that are no words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace moravil::output {

struct universal_table {
    struct tag_row {
        std::string tag, upos, feats;
    };
    struct person_row {
        std::string tag, ending, feats;
    };
    struct ending_row {
        std::string tag, feats;
    };
    struct class_row {
        std::string info, upos;
    };
    struct word_row {
        std::string stem, upos, feats, lemma;
    };
    struct clitic_row {
        std::string tag, surface, upos, feats, lemma;
    };
    struct noun_ending_row {
        std::string ending, feats;
    };
    struct noun_class_row {
        std::string info, feats;
    };
    struct case_split_row {
        std::string tag, from, surface, upos, feats, lemma, host_tag;
    };
    struct split_word_row {
        std::string stem, host, host_tag, surface, upos, feats, lemma;
    };
    struct verb_lemma_row {
        std::string end, surface, lemma_end;
    };
    struct oblique_row {
        std::string stem, number, lemma;
    };
    struct verbal_noun_row {
        std::string tag, further, place, noun;
    };
    struct verb_postposition_row {
        std::string previous, root, tag, upos, feats;
    };
    struct aspect_row {
        std::string aspect, place, surface, host_tag, root;
    };
    struct written_aspect_row {
        std::string tag, surface, aspect;
    };
    struct aux_tag_row {
        std::string root, tag, as;
    };
    struct upos_row {
        std::string tag, upos;
    };
    struct joined_row {
        std::string stem, host, tag;
    };
    struct numeral_row {
        std::string tag, cases, feats;
    };
    struct mark_row {
        std::string kind, upos, feats;
    };
    std::vector<tag_row> tags;
    std::vector<tag_row> nouns_of;
    std::vector<person_row> persons;
    std::vector<tag_row> derived;
    std::vector<std::string> verbal_cases;
    std::vector<std::string> wholes;
    std::vector<std::string> quoting;
    std::vector<upos_row> guessed;
    std::vector<numeral_row> numerals;
    std::vector<joined_row> joined;
    std::vector<std::string> whole_tags;
    std::vector<ending_row> clause_ends;
    std::vector<upos_row> after_tags;
    std::vector<std::string> auxiliaries;
    std::vector<std::string> noun_adjective_tags;
    std::vector<ending_row> endings;
    std::vector<class_row> classes;
    std::vector<word_row> words;
    std::vector<clitic_row> clitics;
    std::vector<noun_ending_row> noun_endings;
    std::vector<noun_class_row> noun_classes;
    std::vector<tag_row> adjective_classes;
    std::vector<case_split_row> case_splits;
    std::vector<split_word_row> split_words;
    std::vector<verb_lemma_row> verb_lemmas;
    std::vector<oblique_row> obliques;
    std::vector<verbal_noun_row> verbal_nouns;
    std::vector<verb_postposition_row> verb_postpositions;
    std::vector<aspect_row> aspects;
    std::vector<written_aspect_row> written_aspects;
    std::vector<aux_tag_row> aux_tags;
    std::vector<mark_row> marks;
};

// Where and why a table text is malformed.
struct table_error {
    std::size_t line = 0;
    std::string what;
};

// The rows of a table text (tab-separated fields, "-" for an empty one, "#" comments), in
// their order; the first malformed line (an unknown kind, a wrong number of fields) otherwise.
std::variant<universal_table, table_error> parse_universal_table(std::string_view text);

// The text of data/universal.tab as the build found it.
std::string_view shipped_universal_table_text();

// The shipped table, read once. The build's table test proves that it parses; a table that
// does not is a build fault and stops the program with the line at fault.
const universal_table& shipped_universal_table();

}  // namespace moravil::output
