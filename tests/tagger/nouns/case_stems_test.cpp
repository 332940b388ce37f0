#include "tagger/nouns/case_stems.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

// Assumes: maram and viiTu nouns; cey a class "1" verb (past stem ceyt) and vaa a class "2d"
// verb (past stem vandt). No other verb.
const lexicon_fixture fixture{
    {"maram", "noun", ""},
    {"viiTu", "noun", ""},
    {"cey", "tr", "1"},
    {"vaa", "intr", "2d"},
};

using finder = decltype(&acc_stem);

struct stem_case {
    finder find;
    std::string_view word;
    std::optional<std::string> stem;
};

TEST(CaseStems, EndingsInOrder) {
    const stem_case cases[] = {
        {acc_stem, "marattai", "maram"},
        {acc_stem, "avaninai", "avan"},
        {acc_stem, "kaTeinai", std::nullopt},  // "inai" is final: "ai" (kaTein) is not tried
        {acc_stem, "maram", std::nullopt},
        {dat_stem, "viiTTukku", "viiTu"},
        {dat_stem, "pookikku", "pooki"},  // a noun in "i" keeps it, without restoring
        {dat_stem, "kaaTaRku", "kaaTu"},  // "aRku" gives the word less 4 + "u"
        {dat_stem, "marattiRku", "maram"},
        {dat_stem, "kaTeakku", std::nullopt},  // "akku" not restored, and no later rule fits
        {dat_stem, "avanukkum", "avanum"},     // "kkum" becomes "m"
        {purp_stem, "ceyvataRkaaka", "ceyvatu"},
        {purp_stem, "pookikkaaka", "pooki"},
        {purp_stem, "avanukkaakavum", "avanum"},  // the last nine letters become "m"
        {purp_stem, "marattukkaaka", "maram"},    // any seven letters, restored
        {purp_stem, "kaaka", std::nullopt},
        {soc_stem, "marattooTu", "maram"},
        {soc_stem, "avaninooTu", "avan"},
        {soc_stem, "avanuTan", "avan"},
        // The longer spellings are final: when their remainder cannot be restored, the shorter
        // spelling (which would leave kaTein, restored as it is) is not tried.
        {soc_stem, "kaTeinooTu", std::nullopt},
        {soc_stem, "kaTeinuTan", std::nullopt},
        {gen_stem, "kaTeinuTaiya", std::nullopt},
        {loc_stem, "kaTeinil", std::nullopt},
        {inst_stem, "kaTeinaal", std::nullopt},
        {soc_stem, "kaTeooTu", std::nullopt},
        {gen_stem, "engkaL", "ndaan"},
        {gen_stem, "ungkaL", "ndii"},
        {gen_stem, "tangkaL", "taan"},
        {gen_stem, "marattin", "maram"},
        {gen_stem, "marattuTaiya", "maram"},
        {gen_stem, "enatu", "ndaan"},
        {loc_stem, "viiTTil", "viiTu"},
        {loc_stem, "marattinil", "maram"},
        {hloc_stem, "avariTam", "avar"},
        {abl_stem, "viiTTilirundtu", "viiTu"},
        {habl_stem, "avariTamirundtu", "avar"},
        {aana_stem, "azhakaana", "azhaku"},
        {aana_stem, "kaTeaana", std::nullopt},
        {hloc_stem, "kaTeiTam", std::nullopt},
        {aana_stem, "marattaana", "marattu"},  // the joining table, not the oblique one
        {inst_stem, "marattaal", "maram"},
        {inst_stem, "avaninaal", "avan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word));
        EXPECT_EQ(c.find(fixture.lex(), c.word), c.stem);
    }
}

TEST(CaseStems, InstrumentalRefusesConditionalVerbs) {
    const auto& lex = fixture.lex();
    EXPECT_TRUE(is_conditional(lex, "ceytaal"));
    EXPECT_TRUE(is_conditional(lex, "vandtaal"));
    EXPECT_FALSE(is_conditional(lex, "ceyyaal"));  // not the past stem + "aal"
    EXPECT_FALSE(is_conditional(lex, "marattaal"));
    EXPECT_EQ(inst_stem(lex, "ceytaal"), std::nullopt);  // ceyt + "aal" would restore to ceytu
    const lexicon_fixture no_verbs{{"maram", "noun", ""}};
    EXPECT_EQ(inst_stem(no_verbs.lex(), "ceytaal"), "ceytu");
}

TEST(CaseStems, ConditionalForm) {
    EXPECT_EQ(conditional_form(fixture.lex(), "cey"), "ceytaal");
    EXPECT_EQ(conditional_form(fixture.lex(), "vaa"), "vandtaal");
    EXPECT_EQ(conditional_form(fixture.lex(), "paar"), std::nullopt);
}

}  // namespace
}  // namespace moravil
