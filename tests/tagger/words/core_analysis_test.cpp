#include "tagger/words/core_analysis.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/hidden_endings.hpp"
#include "support/lexicon_fixture.hpp"
#include "tagger/nouns/noun_base.hpp"

namespace moravil {

void PrintTo(const tag_stem& t, std::ostream* os) { *os << "(" << t.tag << ", " << t.stem << ")"; }

void PrintTo(const tag_stem_further& t, std::ostream* os) {
    *os << "(" << t.tag << ", " << t.stem;
    for (const auto& f : t.further) *os << ", " << f;
    *os << ")";
}

namespace {

using testing::hidden_endings;
using ::testing::IsEmpty;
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
    const std::pair<std::string_view, std::optional<tag_stem_further>> cases[] = {
        {"cey", tag_stem_further{"tr", "cey", {}}},
        {"kaal", tag_stem_further{"intr", "kaal", {}}},  // the noun record is passed over
        {"nalla", tag_stem_further{"adj", "nalla", {}}},
        {"engkaL", tag_stem_further{"gen", "ndaan", {"noun", "pl"}}},
        {"ungkaL", tag_stem_further{"gen", "ndii", {"noun", "pl"}}},
        {"tangkaL", tag_stem_further{"gen", "taan", {"noun", "pl"}}},
        {"marattai", tag_stem_further{"acc", "maram", {"noun"}}},
        {"marangkaLil", tag_stem_further{"loc", "maram", {"noun", "pl"}}},
        {"illaa", tag_stem_further{"neg_ajp", "il", {}}},
        {"illaata", tag_stem_further{"neg_ajp", "il", {}}},
        {"illaamal", tag_stem_further{"neg_avp", "il", {}}},
        {"paNamaRRa", tag_stem_further{"neg_ajp", "paNam", {"noun"}}},
        {"paNamillaata", tag_stem_further{"neg_ajp", "paNam", {"noun"}}},
        {"paNamallaata", tag_stem_further{"neg_ajp", "paNam", {"noun"}}},
        {"paNaminRi", tag_stem_further{"neg_avp", "paNam", {"noun"}}},
        {"paNamillaamal", tag_stem_further{"neg_avp", "paNam", {"noun"}}},
        {"paNamanRi", tag_stem_further{"neg_avp", "paNam", {"noun"}}},
        {"veekamaaka", tag_stem_further{"adv", "veekam", {}}},
        {"veekamaay", tag_stem_further{"adv", "veekam", {}}},
        {"marangkaL", tag_stem_further{"nom", "maram", {"noun", "pl"}}},
        {"maram", tag_stem_further{"nom", "maram", {"noun"}}},
        {"ceytavan", tag_stem_further{"nom", "cey", {"pa_ajp_pn_mas.sg"}}},
        {"ezhuttu", std::nullopt},  // a host in "tu" is never a bare nominative
        {"ceyyaamal", tag_stem_further{"avpneg", "cey", {}}},
        {"ceytu", tag_stem_further{"avp", "cey", {}}},
        {"ceytaan", tag_stem_further{"pa", "cey", {"3mas.sg"}}},
        {"ceyvatu", tag_stem_further{"fut", "cey", {"neut.sg"}}},
        {"paTittukkoNTirukkiRaan", tag_stem_further{"pr_prog", "paTi", {"3mas.sg"}}},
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
              (tag_stem_further{"adv", "veekam", {"noun"}}));
}

// Each list is read by the first entry a host ends with; an entry listed after its own tail
// ("an" before "uTan", "a" before "kiRa") would never be read.
TEST(CoreTables, NoEndingIsHiddenByAnEarlierOne) {
    EXPECT_THAT(hidden_endings(case_suffixes), IsEmpty());
    EXPECT_THAT(hidden_endings(non_finite_endings), IsEmpty());
    EXPECT_THAT(hidden_endings(participle_endings), IsEmpty());
    EXPECT_THAT(hidden_endings(pronominal_endings), IsEmpty());
}

// Hosts ending in a longer ending and in its tail, which a later entry of the same list would
// read: each is read by the longer ending, listed first.
TEST(AnalyseCore, LongerEndingsAreReadBeforeTheirTails) {
    const std::pair<std::string_view, std::optional<tag_stem_further>> cases[] = {
        {"maramuTan", tag_stem_further{"soc", "maram", {"noun"}}},       // not "an"
        {"marattukkaaka", tag_stem_further{"purp", "maram", {"noun"}}},  // not "aaka"
        {"ceyyaveeNTum", tag_stem_further{"nec", "cey", {}}},            // not "um"
        {"ceyyamuTiyum", tag_stem_further{"capab", "cey", {}}},          // not "um"
        {"ceytaalum", tag_stem_further{"concess", "cey", {}}},           // not "um"
        {"ceyyaTTum", tag_stem_further{"disside", "cey", {}}},           // not "um"
        {"ceyyamuTiyaatu", tag_stem_further{"capab_neg", "cey", {}}},    // not "aatu" or "u"
        {"ceyyakkuuTaatu", tag_stem_further{"oblineg", "cey", {}}},      // not "aatu" or "u"
        {"ceyyaata", tag_stem_further{"neg.ajp", "cey", {}}},            // not "ta" or "a"
        {"paTikkiRa", tag_stem_further{"pr_ajp", "paTi", {}}},           // not "Ra" or "a"
        {"paTippavan", tag_stem_further{"nom", "paTi", {"fut_ajp_pn_mas.sg"}}},  // not "pa"
        {"ceyyaatavan", tag_stem_further{"nom", "cey", {"neg.ajp_pn_mas.sg"}}},  // not "ta"
    };
    for (const auto& [host, result] : cases) {
        SCOPED_TRACE(std::string(host));
        EXPECT_EQ(analyse_core(fixture.lex(), host), result);
    }
}

}  // namespace
}  // namespace moravil
