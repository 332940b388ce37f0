#include "tagger/words/core_analysis.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"
#include "tagger/nouns/noun_base.hpp"

namespace moravil {

void PrintTo(const tag_stem& t, std::ostream* os) { *os << "(" << t.tag << ", " << t.stem << ")"; }

void PrintTo(const tagged_stem& t, std::ostream* os) {
    *os << "(" << t.tag << ", " << t.stem;
    for (const auto& f : t.further) *os << ", " << f;
    *os << ")";
}

namespace {

using testing::lexicon_fixture;

// Assumes: maram, viiTu, avan, atu, uur and ezhuttu nouns; nalla and periya adjectives; kaal a
// noun stored before its verb record; cey a class "1" verb, paTi class "6", iru class "7".
// veekam and il are not stored.
const lexicon_fixture fixture{
    {"maram", "noun", ""}, {"viiTu", "noun", ""},   {"avan", "noun", ""}, {"atu", "noun", ""},
    {"uur", "noun", ""},   {"ezhuttu", "noun", ""}, {"nalla", "adj", ""}, {"periya", "adj", ""},
    {"kaal", "noun", ""},  {"kaal", "intr", "1"},   {"cey", "tr", "1"},   {"paTi", "tr", "6"},
    {"iru", "intr", "7"},
};

TEST(SplitCompound, BeforeTheFirstLightVerb) {
    const auto& lex = fixture.lex();
    EXPECT_EQ(split_compound(lex, "vijayamceytaar"), (compound_split{"vijayam", "ceytaar"}));
    EXPECT_EQ(split_compound(lex, "cey"), (compound_split{"", "cey"}));  // a lexicon word
    EXPECT_EQ(split_compound(lex, "paarttaan"), (compound_split{"", "paarttaan"}));
    // "cey" is looked for before "paar", wherever they stand.
    EXPECT_EQ(split_compound(lex, "paarttuceytaan"), (compound_split{"paarttu", "ceytaan"}));
    EXPECT_EQ(split_compound(lex, "uttaravukoTuttaar"), (compound_split{"uttaravu", "koTuttaar"}));
    EXPECT_EQ(split_compound(lex, "marattai"), (compound_split{"", "marattai"}));
}

TEST(StripPlural, Endings) {
    const std::pair<std::string_view, plural_split> cases[] = {
        {"avaikaL", {"atu", {"neutpl"}}},
        {"marangkaL", {"maram", {"pl"}}},
        {"ivai", {"itu", {"neutpl"}}},
        {"ungkaL", {"ungkaL", {}}},  // not a plural: the word as it is
        {"paTittaarkaL", {"paTittaarkaL", {}}},
        {"maram", {"maram", {}}},
    };
    for (const auto& [word, split] : cases) {
        SCOPED_TRACE(std::string(word));
        EXPECT_EQ(strip_plural(word), split);
    }
}

TEST(AnalyseNounBase, RulesInOrder) {
    const std::pair<std::string_view, std::optional<tag_stem>> cases[] = {
        {"ceytavan", tag_stem{"pa_ajp_pn_mas.sg", "cey"}},
        {"ceytavarkaL", tag_stem{"pa_ajp_pn_hum.pl", "cey"}},
        {"paTikkiRavaL", tag_stem{"pr_ajp_pn_fem.sg", "paTi"}},
        {"avan", tag_stem{"noun", "avan"}},  // never a participle + "van"
        {"nallavan", tag_stem{"adj_pn_mas.sg", "nalla"}},
        {"nallatu", tag_stem{"adj_pn_neut.sg", "nalla"}},
        {"nallavai", tag_stem{"adj_pn_neut.pl", "nalla"}},
        // "varkaL" has no adjective reading; the word is left to the plural noun check.
        {"nallavarkaL", tag_stem{"noun", "nallavarkaL"}},
        // periya ends in the participle ending "iya": the participial reading comes first.
        {"periyavan", tag_stem{"pa_ajp_pn_mas.sg", "peru"}},
        {"uuraaLvan", tag_stem{"nom_pn_mas.sg", "uur"}},  // three letters more than "van" go
        {"uuraaLvaL", tag_stem{"nom_pn_fem.sg", "uur"}},
        {"uuraaLvarkaL", tag_stem{"nom_pn_hum.pl", "uur"}},
        {"ceytoor", tag_stem{"pa_0pn_humpl", "cey"}},
        {"maram", tag_stem{"noun", "maram"}},
        {"marangkaL", tag_stem{"noun", "marangkaL"}},
        {"periya", tag_stem{"adj", "periya"}},
        {"kaal", tag_stem{"noun", "kaal"}},
        {"veekam", std::nullopt},
    };
    for (const auto& [word, result] : cases) {
        SCOPED_TRACE(std::string(word));
        EXPECT_EQ(analyse_noun_base(fixture.lex(), word), result);
    }
}

TEST(AnalyseCore, RulesInOrder) {
    const std::pair<std::string_view, std::optional<tagged_stem>> cases[] = {
        {"cey", tagged_stem{"tr", "cey", {}}},
        {"kaal", tagged_stem{"intr", "kaal", {}}},  // the noun record is passed over
        {"nalla", tagged_stem{"adj", "nalla", {}}},
        {"engkaL", tagged_stem{"gen", "ndaan", {"noun", "pl"}}},
        {"ungkaL", tagged_stem{"gen", "ndii", {"noun", "pl"}}},
        {"tangkaL", tagged_stem{"gen", "taan", {"noun", "pl"}}},
        {"marattai", tagged_stem{"acc", "maram", {"noun"}}},
        {"marangkaLil", tagged_stem{"loc", "maram", {"noun", "pl"}}},
        {"illaa", tagged_stem{"neg_ajp", "il", {}}},
        {"illaata", tagged_stem{"neg_ajp", "il", {}}},
        {"illaamal", tagged_stem{"neg_avp", "il", {}}},
        {"paNamaRRa", tagged_stem{"neg_ajp", "paNam", {"noun"}}},
        {"paNamillaata", tagged_stem{"neg_ajp", "paNam", {"noun"}}},
        {"paNamallaata", tagged_stem{"neg_ajp", "paNam", {"noun"}}},
        {"paNaminRi", tagged_stem{"neg_avp", "paNam", {"noun"}}},
        {"paNamillaamal", tagged_stem{"neg_avp", "paNam", {"noun"}}},
        {"paNamanRi", tagged_stem{"neg_avp", "paNam", {"noun"}}},
        {"veekamaaka", tagged_stem{"adv", "veekam", {}}},
        {"veekamaay", tagged_stem{"adv", "veekam", {}}},
        {"marangkaL", tagged_stem{"nom", "maram", {"noun", "pl"}}},
        {"maram", tagged_stem{"nom", "maram", {"noun"}}},
        {"ceytavan", tagged_stem{"nom", "cey", {"pa_ajp_pn_mas.sg"}}},
        {"ezhuttu", std::nullopt},  // a host in "tu" is never a bare nominative
        {"ceyyaamal", tagged_stem{"avpneg", "cey", {}}},
        {"ceytu", tagged_stem{"avp", "cey", {}}},
        {"ceytaan", tagged_stem{"pa", "cey", {"3mas.sg"}}},
        {"ceyvatu", tagged_stem{"fut", "cey", {"neut.sg"}}},
        {"paTittukkoNTirukkiRaan", tagged_stem{"pr_prog", "paTi", {"3mas.sg"}}},
        {"ceyviir", std::nullopt},  // "iir" is no removable personal ending
    };
    for (const auto& [host, result] : cases) {
        SCOPED_TRACE(std::string(host));
        EXPECT_EQ(analyse_core(fixture.lex(), host), result);
    }
}

TEST(AnalyseCore, AdverbOfAStoredNounIsACaseForm) {
    // With veekam stored, the case rule reads "aaka" first and adds the noun tag.
    const lexicon_fixture with_veekam{{"veekam", "noun", ""}};
    EXPECT_EQ(analyse_core(with_veekam.lex(), "veekamaaka"),
              (tagged_stem{"adv", "veekam", {"noun"}}));
}

TEST(CoreTables, SizesAndOrder) {
    EXPECT_EQ(case_suffixes.front(), "kku");
    EXPECT_EQ(case_suffixes.back(), "iTamirundtu");
    EXPECT_EQ(non_finite_endings.front(), "veeNTum");
    EXPECT_EQ(non_finite_endings.back(), "y");
    EXPECT_EQ(participle_endings[3], "kinR");
}

}  // namespace
}  // namespace moravil
