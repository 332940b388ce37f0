// Loanwords that end in a stop or another consonant Tamil words do not end in, with the layer
// on: the bare word, its enunciative spelling, its case forms and plurals; and the forms that
// must stay problem words.
#include "tagger/extended/loanwords.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/lexicon_fixture.hpp"
#include "tagger/extended/extended.hpp"
#include "tagger/store/text_form.hpp"
#include "tagger/text/text.hpp"

namespace moravil {
namespace {

struct loanword_case {
    std::string_view token;
    std::string_view analysis;  // "" when it must stay a problem word
};

std::string extended_text(const lexicon& lex, std::string_view token) {
    const auto a = extended_analysis(lex, strip_final_mark(token), token);
    if (!a) return "";
    std::string out;
    write_analyses(out, {*a});
    return out;
}

TEST(Loanwords, StoredLoanwordsAndTheirForms) {
    const testing::lexicon_fixture fixture{
        {"paaspoorT", "noun", ""}, {"bajeT", "noun", ""},      {"paarlimenT", "noun", ""},
        {"Traafik", "noun", ""},   {"rippoorTTu", "noun", ""}, {"kiLappu", "noun", ""},
        {"tineesh", "noun", ""},   {"yuvaraaj", "noun", ""},   {"laiv", "noun", ""},
        {"miiTTing", "noun", ""},  {"paTi", "tr", "6"},        {"ceTi", "noun", ""},
    };
    constexpr loanword_case cases[] = {
        // The whole token, which the rules cut at its final stop.
        {"paaspoorT", R"([["nom","paaspoorT"]])"},
        // The enunciative u of the stored spelling, doubled after the stop or not.
        {"rippoorT", R"([["nom","rippoorTTu"]])"},
        {"kiLap", R"([["nom","kiLappu"]])"},
        // Case forms: the stop doubles before the case vowel, not after a consonant.
        {"bajeTTil", R"([["loc","bajeT","noun"]])"},
        {"bajeTTukku", R"([["dat","bajeT","noun"]])"},
        {"paarlimenTil", R"([["loc","paarlimenT","noun"]])"},
        {"Traafikkai", R"([["acc","Traafik","noun"]])"},
        {"paaspoorTTukaL", R"([["nom","paaspoorT","noun","pl"]])"},
        {"paaspoorTTukaLai", R"([["acc","paaspoorT","noun","pl"]])"},
        // Names and nouns in sh, j, v, ng, which the oblique rules do not restore.
        {"tineeshai", R"([["acc","tineesh","noun"]])"},
        {"tineeshaiyum", R"([["acc","tineesh","noun","conj"]])"},
        {"tineeshaal", R"([["inst","tineesh","noun"]])"},
        {"yuvaraajukku", R"([["dat","yuvaraaj","noun"]])"},
        {"yuvaraajin", R"([["gen","yuvaraaj","noun"]])"},
        {"laivil", R"([["loc","laiv","noun"]])"},
        {"miiTTingil", R"([["loc","miiTTing","noun"]])"},
        // Non-words stay problem words.
        {"kaNakkil", ""},
        {"paTiTTil", ""},  // a verb is no loanword noun
        {"ceT", ""},       // ceTi is no enunciative spelling
        {"bajeTTu", ""},
        {"xyzTTil", ""},
        {"laamp", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extended_text(fixture.lex(), c.token), c.analysis) << c.token;
}

}  // namespace
}  // namespace moravil
