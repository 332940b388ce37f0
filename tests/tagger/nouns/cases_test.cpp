#include "tagger/nouns/cases.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"

namespace moravil {

void PrintTo(const tag_stem& t, std::ostream* os) { *os << "(" << t.tag << ", " << t.stem << ")"; }

namespace {

using testing::lexicon_fixture;

// Assumes: maram, viiTu, kaal, kaRai and avar nouns; cey a class "1" verb. veekam is not stored.
const lexicon_fixture fixture{
    {"maram", "noun", ""}, {"viiTu", "noun", ""}, {"kaal", "noun", ""},
    {"kaRai", "noun", ""}, {"avar", "noun", ""},  {"cey", "tr", "1"},
};

struct case_case {
    std::string_view word;
    std::string_view suffix;
    std::optional<tag_stem> result;
};

TEST(AnalyseCase, RulesInOrder) {
    const case_case cases[] = {
        {"marattai", "ai", tag_stem{"acc", "maram"}},
        // A whole-word noun is a nominative before the instrumental is considered.
        {"kaal", "aal", tag_stem{"nom", "kaal"}},
        {"kaalaal", "aal", tag_stem{"inst", "kaal"}},
        // The accusative stem of kaRai cannot be restored (single "R"): the noun itself.
        {"kaRai", "ai", tag_stem{"nom", "kaRai"}},
        {"kaTeai", "ai", std::nullopt},  // no later rule takes "ai"
        // A negative verb in "avillai" is never tried as an accusative.
        {"ceyyavillai", "ai", std::nullopt},
        {"marangkaL", "ai", tag_stem{"nom", "marangkaL"}},  // nominative: plural noun form
        {"viiTTukku", "kku", tag_stem{"dat", "viiTu"}},
        {"marattiRku", "iRku", tag_stem{"dat", "maram"}},
        {"marattukkaaka", "kkaaka", tag_stem{"purp", "maram"}},
        {"marattooTu", "ooTu", tag_stem{"soc", "maram"}},
        {"marattin", "in", tag_stem{"gen", "maram"}},
        {"ungkaLuTaiya", "uTaiya", tag_stem{"gen", "ndiingkaL"}},
        {"avariTamirundtu", "iTamirundtu", tag_stem{"habl", "avar"}},
        {"viiTTilirundtu", "ilirundtu", tag_stem{"abl", "viiTu"}},
        {"marattil", "il", tag_stem{"loc", "maram"}},
        {"avariTam", "iTam", tag_stem{"hloc", "avar"}},
        {"azhakaana", "aana", tag_stem{"adj", "azhaku"}},
        {"veekamaaka", "aaka", tag_stem{"adv", "veekam"}},
        {"azhakaay", "aay", tag_stem{"adv", "azhaku"}},
        // Comparisons: the word loses length(suffix) - 2 letters, keeping the accusative "ai".
        {"marattaippoola", "aippoola", tag_stem{"equat", "maram"}},
        {"marattaippool", "aippool", tag_stem{"equat", "maram"}},
        {"marattaiviTa", "aiviTa", tag_stem{"compar", "maram"}},
        {"marattu", "atu", std::nullopt},  // "atu" has no case rule
        // Every suffix of each rule, not only the first.
        {"maratte", "e", tag_stem{"acc", "maram"}},
        {"kaaTaRku", "aRku", tag_stem{"dat", "kaaTu"}},
        {"ceyvataRkaaka", "Rkaaka", tag_stem{"purp", "ceyvatu"}},
        {"avaruTan", "uTan", tag_stem{"soc", "avar"}},
        {"marattan", "an", tag_stem{"gen", "maram"}},
        {"viiTTee", "ee", tag_stem{"loc", "viiTu"}},
        // A suffix chooses its rule: the same word with another rule's suffix is not read so.
        {"viiTTukku", "il", std::nullopt},
        {"marattil", "iTam", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " + " + std::string(c.suffix));
        EXPECT_EQ(analyse_case(fixture.lex(), c.word, c.suffix), c.result);
    }
}

TEST(PluralNounStem, Cases) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"ivai", "itu"},
        {"avai", "atu"},
        {"ndiingkaL", "ndii"},  // not ndiing
        {"marangkaL", "maram"},
        {"puukkaL", "puu"},
        {"kaRkaL", "kal"},
        {"avarkaL", "avar"},  // small r: not the "RkaL" rule
        {"ungkaL", std::nullopt},
        {"paTittaarkaL", std::nullopt},
        {"vazhikaL", "vazhi"},
        {"maram", std::nullopt},
        {"kaL", ""},  // no rule checks what is left
    };
    for (const auto& [word, stem] : cases) {
        SCOPED_TRACE(std::string(word));
        EXPECT_EQ(plural_noun_stem(word), stem);
    }
}

TEST(NounTests, NominativeAcceptsAnyPluralNounCheckOnlyKaL) {
    const auto& lex = fixture.lex();
    EXPECT_EQ(noun_or_plural(lex, "maram"), "maram");
    EXPECT_EQ(noun_or_plural(lex, "marangkaL"), "marangkaL");  // the plural, not the singular
    EXPECT_EQ(noun_or_plural(lex, "ivai"), "ivai");
    EXPECT_EQ(noun_or_plural(lex, "cey"), std::nullopt);
    EXPECT_EQ(noun_or_kal_plural(lex, "maram"), "maram");
    EXPECT_EQ(noun_or_kal_plural(lex, "marangkaL"), "marangkaL");
    EXPECT_EQ(noun_or_kal_plural(lex, "ivai"), std::nullopt);
    EXPECT_EQ(noun_or_kal_plural(lex, "ungkaL"), std::nullopt);
    EXPECT_EQ(noun_or_kal_plural(lex, "cey"), std::nullopt);
}

TEST(AdverbNounStem, RestoresTheJoinedForm) {
    const auto& lex = fixture.lex();
    EXPECT_EQ(adverb_noun_stem(lex, "veekamaaka"), "veekam");
    EXPECT_EQ(adverb_noun_stem(lex, "nanRaay"), "nanRu");
    EXPECT_EQ(adverb_noun_stem(lex, "kaTeaaka"), std::nullopt);
    EXPECT_EQ(adverb_noun_stem(lex, "maram"), std::nullopt);
}

}  // namespace
}  // namespace moravil
