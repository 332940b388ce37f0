// Running one family reader of the extended layer on words, for the family tests.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "tagger/extended/families.hpp"
#include "tagger/store/text_form.hpp"
#include "tagger/words/word_rules.hpp"

namespace moravil::testing {

// The analysis the reader gives the word (a token with no final mark) in the record text form,
// or "none" when the reader does not read it.
inline std::string family_reading(extended::family_reader read, const lexicon& lex,
                                  std::string_view word) {
    const auto a = read(lex, extended::word_in_token{word, word});
    if (!a) return "none";
    std::string out;
    write_analysis(out, *a);
    return out;
}

// A word and the analysis, in the record text form, that a family must give it.
struct reading_case {
    std::string_view word;
    std::string_view analysis;
};

// Each word is one that the rules leave a problem word, and the reader gives it its analysis.
inline void expect_gaps_filled(extended::family_reader read, const lexicon& lex,
                               std::span<const reading_case> cases) {
    for (const auto& c : cases) {
        EXPECT_FALSE(rules_analysis(lex, c.word)) << c.word << " is read by the rules";
        EXPECT_EQ(family_reading(read, lex, c.word), c.analysis) << c.word;
    }
}

// The reader reads none of the words: they stay problem words.
inline void expect_unread(extended::family_reader read, const lexicon& lex,
                          std::span<const std::string_view> words) {
    for (const auto w : words) EXPECT_EQ(family_reading(read, lex, w), "none") << w;
}

}  // namespace moravil::testing
