#include "tagger/verbs/principal_parts.hpp"

#include <gtest/gtest.h>

#include <array>

#include "support/lexicon_fixture.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

// Assumes: cey "tr" class "1" (ceyt, ceyv, ceyya, ceytu), paaTu class "3", poo class "3b",
// iru class "7", paTi stored first as a noun without class and then as a verb of class "6",
// kal stored only as a noun that carries a class, maram a noun. paNNu, ooTu, aaku and paTu
// are not stored.
const lexicon_fixture fixture{
    {"cey", "tr", "1"},   {"paaTu", "intr", "3"}, {"poo", "intr", "3b"}, {"iru", "intr", "7"},
    {"paTi", "noun", ""}, {"paTi", "tr", "6"},    {"kal", "noun", "5d"}, {"maram", "noun", ""},
};
const lexicon& lex = fixture.lex();

TEST(FormBuilders, BuildFromTheFirstRecordWithAKnownClass) {
    EXPECT_EQ(infinitive_form(lex, "cey"), "ceyya");
    EXPECT_EQ(past_stem_form(lex, "cey"), "ceyt");
    EXPECT_EQ(future_stem_form(lex, "cey"), "ceyv");
    EXPECT_EQ(avp_form(lex, "cey"), "ceytu");
    // The noun record of paTi has no class and is passed over.
    EXPECT_EQ(infinitive_form(lex, "paTi"), "paTikka");
    EXPECT_EQ(future_stem_form(lex, "paTi"), "paTipp");
    // Any category builds the infinitive, past stem and participle; only a verb the future.
    EXPECT_EQ(past_stem_form(lex, "kal"), "kaRR");
    EXPECT_EQ(avp_form(lex, "kal"), "kaRRu");
    EXPECT_EQ(future_stem_form(lex, "kal"), std::nullopt);
    EXPECT_EQ(infinitive_form(lex, "maram"), std::nullopt);
    EXPECT_EQ(past_stem_form(lex, "paNNu"), std::nullopt);
}

TEST(FormBuilders, PassOverRecordsWhoseClassDoesNotApply) {
    // Assumes: ku stored as a "2c" verb (which needs three letters), then as class "1"; nii
    // stored with the unknown class "9", then class "6"; kal stored as a noun of class "5d" before
    // its verb record of class "1".
    const lexicon_fixture records{
        {"ku", "tr", "2c"}, {"ku", "tr", "1"},     {"nii", "tr", "9"},
        {"nii", "tr", "6"}, {"kal", "noun", "5d"}, {"kal", "tr", "1"},
    };
    const lexicon& l = records.lex();
    EXPECT_EQ(infinitive_form(l, "ku"), "kuya");
    EXPECT_EQ(past_stem_form(l, "ku"), "kut");
    EXPECT_EQ(future_stem_form(l, "ku"), "kuv");
    EXPECT_EQ(avp_form(l, "nii"), "niittu");
    EXPECT_EQ(future_stem_form(l, "nii"), "niipp");
    // The noun record comes first for every builder but the future stem's.
    EXPECT_EQ(past_stem_form(l, "kal"), "kaRR");
    EXPECT_EQ(infinitive_form(l, "kal"), "kaRka");
    EXPECT_EQ(future_stem_form(l, "kal"), "kalv");
}

// The parts a class builds for a root, without the lexicon: the worked examples of the class
// table, in the order the lexicon review lists them (past stem, future stem, infinitive,
// participle), and nothing for a class with no row or a root too short for its class.
TEST(ClassForm, JoinsTheClassEndingsInTheListedOrder) {
    struct class_case {
        std::string_view root;
        std::string_view cls;
        std::array<std::string_view, 4> parts;
    };
    const class_case cases[] = {
        {"cey", "1", {"ceyt", "ceyv", "ceyya", "ceytu"}},
        {"vaa", "2d", {"vandt", "varuv", "vara", "vandtu"}},
        {"keeL", "5c", {"keeTT", "keeTp", "keeTka", "keeTTu"}},
        {"aaku", "3b", {"aan", "aakuv", "aaka", "aay"}},
        {"koL", "5g", {"koNT", "koLv", "koLLa", "konTu"}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < listed_parts.size(); ++i)
            EXPECT_EQ(class_form(c.root, c.cls, listed_parts[i]), c.parts[i]) << c.root << " " << i;
    }
    EXPECT_EQ(class_form("cey", "9", principal_part::past_stem), std::nullopt);
    EXPECT_EQ(class_form("cey", "", principal_part::avp), std::nullopt);
    EXPECT_EQ(class_form("ku", "2c", principal_part::infinitive), std::nullopt);
}

struct root_case {
    std::string_view form;
    std::optional<std::string> root;
};

void expect_roots(std::optional<std::string> (*recogniser)(const lexicon&, std::string_view),
                  const lexicon& l, std::initializer_list<root_case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form));
        EXPECT_EQ(recogniser(l, c.form), c.root);
    }
}

TEST(InfinitiveRoot, RebuildThenStoredURootThenSpelling) {
    expect_roots(infinitive_root, lex,
                 {
                     {"ceyya", "cey"},
                     {"irukka", "iru"},
                     {"ceyyi", std::nullopt},  // ceyyu is no stored verb
                     {"paNNa", "paNNu"},       // no lexicon check for "paNNa"
                     {"aaka", "aaku"},
                     {"paaTa", "paaTu"},
                     {"", std::nullopt},
                 });
    const lexicon_fixture with_ceyyu{{"cey", "tr", "1"}, {"ceyyu", "intr", ""}};
    // The removed letter is not examined.
    expect_roots(infinitive_root, with_ceyyu.lex(), {{"ceyyi", "ceyyu"}, {"ceyyo", "ceyyu"}});
    // Only a verb record makes the "u" root; a noun of that spelling does not.
    const lexicon_fixture noun_ceyyu{{"cey", "tr", "1"}, {"ceyyu", "noun", ""}};
    expect_roots(infinitive_root, noun_ceyyu.lex(), {{"ceyyi", std::nullopt}});
}

TEST(PastStemRoot, RebuildIrregularPairsAndStoredInRoots) {
    expect_roots(past_stem_root, lex,
                 {
                     {"ceyt", "cey"},
                     {"paaTin", "paaTu"},
                     {"poon", "poo"},
                     {"aan", "aaku"},
                     {"paTT", "paTu"},
                     {"paTitt", "paTi"},
                     {"ceyv", std::nullopt},
                     {"paarttukkoNT", std::nullopt},
                 });
    // Assumes: ooTu a verb without a class (nothing rebuilds it), maru a noun.
    const lexicon_fixture classless{{"ooTu", "intr", ""}, {"maru", "noun", ""}};
    expect_roots(past_stem_root, classless.lex(),
                 {
                     {"ooTin", "ooTu"},        // the stored-"in" rule, two letters off
                     {"marin", std::nullopt},  // maru is no verb
                     {"ooTi", std::nullopt},
                 });
    // A verb whose past stem is aan is found before the irregular pair.
    const lexicon_fixture with_aa{{"aa", "intr", "3b"}};
    EXPECT_EQ(past_stem_root(with_aa.lex(), "aan"), "aa");
}

TEST(PastStemRoot, RefusesProgressivePieces) {
    // Both stems would otherwise be rebuilt exactly from stored verbs.
    const lexicon_fixture progressive{
        {"ukoNTu", "tr", "4"}, {"kkoNTu", "tr", "3"}, {"vakkoNTu", "tr", "9"}};
    EXPECT_EQ(past_stem_form(progressive.lex(), "ukoNTu"), "ukoNTT");
    EXPECT_EQ(past_stem_form(progressive.lex(), "kkoNTu"), "kkoNTin");
    expect_roots(past_stem_root, progressive.lex(),
                 {
                     {"ukoNTT", std::nullopt},
                     {"kkoNTin", std::nullopt},
                     {"vakkoNTin", std::nullopt},  // the stored-"in" rule refuses them too
                 });
}

TEST(PresentStemRoot, GuessesWithoutRebuilding) {
    expect_roots(present_stem_root, lex,
                 {
                     {"ceykiR", "cey"},
                     {"ceykkiR", "cey"},  // "kkiR" is removed whole
                     {"ceykinR", "cey"},
                     {"paTikkiR", "paTi"},
                     {"kiR", std::nullopt},
                     {"ceyt", std::nullopt},
                     {"paarttukkoNTirukkiR", std::nullopt},
                     {"iruukoNTkiR", std::nullopt},
                 });
}

TEST(FutureStemRoot, IrregularPairsBeforeRebuilding) {
    // paTu of class "6" would rebuild paTupp, never paTuv.
    const lexicon_fixture with_patu{{"paTu", "intr", "6"}, {"cey", "tr", "1"}};
    expect_roots(future_stem_root, with_patu.lex(),
                 {
                     {"paTuv", "paTu"},
                     {"aakum", "aaku"},
                     {"paTupp", "paTu"},
                     {"ceyv", "cey"},
                     {"ceyt", std::nullopt},
                 });
}

TEST(AvpRoot, RulesInOrder) {
    expect_roots(avp_root, lex,
                 {
                     {"ceytu", "cey"},    // through the past stem ceyt
                     {"paaTi", "paaTu"},  // paaTu is a stored verb
                     {"paNNi", "paNNu"},  // spelling, no lexicon check
                     {"aaki", "aaku"},
                     {"pooy", "poo"},  // rebuilt from class "3b"
                     {"ooTi", std::nullopt},
                     {"ceyyu", std::nullopt},
                     {"", std::nullopt},
                 });
    const lexicon_fixture with_ootu{{"ooTu", "intr", ""}};
    EXPECT_EQ(avp_root(with_ootu.lex(), "ooTi"), "ooTu");
    // Assumes: kan a verb of class "1c" (past stem kaut, participle kandtu). Its participle ends
    // in "u" but kandt is not its past stem: the first rule fails and the rebuilding rule reads it.
    const lexicon_fixture with_kan{{"kan", "tr", "1c"}};
    EXPECT_EQ(avp_root(with_kan.lex(), "kandtu"), "kan");
}

TEST(PaAjpRoot, PastStemOrUParticipleThatIsNoGenitive) {
    expect_roots(pa_ajp_root, lex,
                 {
                     {"ceyta", "cey"},
                     {"paaTina", "paaTu"},
                     {"paNNiya", "paNNu"},
                     {"marattuTaiya", std::nullopt},  // genitive of maram
                     {"ceytu", std::nullopt},
                 });
}

TEST(FutNeutRoot, ReadsTheInfinitive) {
    expect_roots(fut_neut_root, lex,
                 {
                     {"ceyyum", "cey"},
                     {"irukkum", "iru"},
                     {"paNNum", "paNNu"},
                     {"ceyya", std::nullopt},
                     {"um", std::nullopt},
                 });
    const lexicon_fixture progressive{{"ukoNTu", "tr", "3"}};
    EXPECT_EQ(infinitive_root(progressive.lex(), "ukoNTa"), "ukoNTu");
    EXPECT_EQ(fut_neut_root(progressive.lex(), "ukoNTum"), std::nullopt);
}

}  // namespace
}  // namespace moravil
