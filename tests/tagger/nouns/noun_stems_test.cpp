#include "tagger/nouns/noun_stems.hpp"

#include <gtest/gtest.h>

#include "support/lexicon_fixture.hpp"
#include "tagger/verbs/verb_classes.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

struct restore_case {
    std::string_view remainder;
    std::optional<std::string> noun;
};

void expect_restores(const lexicon& lex, decltype(&noun_from_oblique) restorer,
                     std::initializer_list<restore_case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.remainder));
        EXPECT_EQ(restorer(lex, c.remainder), c.noun);
    }
}

// Assumes: maram and ndilavu nouns; no other word (viiTTu, kaaTTu, paTTu, aRRu, pavu) is stored.
const lexicon_fixture nouns{{"maram", "noun", ""}, {"ndilavu", "noun", ""}};

TEST(NounFromOblique, FirstFittingRowInTableOrder) {
    expect_restores(nouns.lex(), noun_from_oblique,
                    {
                        {"maratt", "maram"},  // "att" -> "am"
                        {"enn", "ndaan"},     // pronoun rows come first
                        {"en", "ndaan"},
                        {"ungk", "ndii"},
                        {"ungkaL", "ndiingkaL"},
                        {"kaNN", "kaN"},
                        {"kall", "kal"},
                        {"kaaTT", "kaaTu"},     // "kaaTT" row before the general "TT"
                        {"viiTT", "viiTu"},     // viiTTu is no stored noun: row "Tu"/"TT"
                        {"ndilav", "ndilavu"},  // "av" + "u" is a stored noun
                        {"pav", "pa"},          // otherwise "av" is the glide after "a"
                        {"avan", "avan"},       // identity rows accept the remainder as it is
                        {"kaaL", "kaaL"},
                    });
}

// One remainder per oblique row, in table order, each decided by that row: none of them fits
// an earlier row, and most would be read differently by a later one.
TEST(NounFromOblique, EachRowDecidesTheRemaindersItFitsFirst) {
    expect_restores(nouns.lex(), noun_from_oblique,
                    {
                        {"enn", "ndaan"},       {"ungk", "ndii"},     {"unn", "ndii"},
                        {"ndamm", "ndaam"},     {"em", "ndaam"},      {"en", "ndaan"},
                        {"un", "ndii"},         {"ndam", "ndaam"},    {"ungkaL", "ndiingkaL"},
                        {"elloor", "elloorum"}, {"kaaTT", "kaaTu"},   {"tamm", "taam"},
                        {"tann", "taan"},       {"kaam", "kaam"},     {"kaal", "kaal"},
                        {"nuul", "nuul"},       {"kool", "kool"},     {"aaN", "aaN"},
                        {"uuN", "uuN"},         {"ooN", "ooN"},       {"paTT", "paTu"},
                        {"kall", "kal"},        {"kaNN", "kaN"},      {"eNN", "eN"},
                        {"kal", "kal"},         {"aRR", "aRu"},       {"maratt", "maram"},
                        {"kaattiy", "kaatti"},  {"puuv", "puu"},      {"pav", "pa"},
                        {"kov", "ko"},          {"avaram", "avaram"}, {"avar", "avar"},
                        {"payil", "payil"},     {"paN", "paN"},       {"pazh", "pazh"},
                        {"cep", "cepu"},        {"pec", "pecu"},      {"azhak", "azhaku"},
                        {"kuv", "ku"},          {"iv", "ivu"},        {"at", "atu"},
                        {"pey", "pey"},         {"bas", "bas"},       {"avan", "avan"},
                        {"kaaL", "kaaL"},
                    });
}

TEST(NounFromOblique, RemaindersNoRowFits) {
    expect_restores(nouns.lex(), noun_from_oblique,
                    {
                        {"paT", std::nullopt},  // a single "T"
                        {"kaTe", std::nullopt},
                        {"kaTee", std::nullopt},
                        {"kaR", std::nullopt},  // a single "R"
                        {"", std::nullopt},
                    });
}

TEST(NounFromOblique, StoredNounInTTuWins) {
    const lexicon_fixture with_viiTTu{{"viiTTu", "noun", ""}};
    EXPECT_EQ(noun_from_oblique(with_viiTTu.lex(), "viiTT"), "viiTTu");
    // A record of another category is not enough.
    const lexicon_fixture verb_only{{"kaRRu", "tr", "1"}};
    EXPECT_EQ(noun_from_oblique(verb_only.lex(), "kaRR"), "kaRu");
}

TEST(NounFromJoined, SandhiTableWithoutObliqueRows) {
    expect_restores(nouns.lex(), noun_from_joined,
                    {
                        {"kall", "kal"},        // "ll" comes before the identity row "l"
                        {"maratt", "marattu"},  // no oblique "att" row in the joining table
                        {"maram", "maram"},     // "m" is itself before "nd"
                        {"marand", "maram"},
                        {"ndilav", "ndila"},  // only the oblique restorer tries "av" + "u"
                        {"viiT", "viiTu"},
                        {"kaattiy", "kaatti"},
                        {"azhak", "azhaku"},
                        {"kaN", "kaN"},
                        {"kaTe", std::nullopt},
                        {"", std::nullopt},
                    });
    const lexicon_fixture with_kaaRRu{{"kaaRRu", "noun", ""}};
    EXPECT_EQ(noun_from_joined(with_kaaRRu.lex(), "kaaRR"), "kaaRRu");
    EXPECT_EQ(noun_from_joined(nouns.lex(), "kaaRR"), "kaaRRu");  // "Ru"/"R" row
    EXPECT_EQ(noun_from_joined(nouns.lex(), "paTT"), "paTTu");    // "Tu"/"T" row
}

// Rows whose joined forms end alike, in the order that gives each remainder its noun: the
// longer joined form is listed first, and the later row would read the remainder otherwise.
TEST(NounFromJoined, LongerJoinedFormsComeBeforeTheirTails) {
    expect_restores(nouns.lex(), noun_from_joined,
                    {
                        {"kall", "kal"},        // "ll" before "l", which keeps it as it is
                        {"kaNN", "kaN"},        // "NN" before "N"
                        {"kaattiy", "kaatti"},  // "iy" before "y"
                        {"kaTey", "kaTe"},      // "ey" before "y"
                        {"pav", "pa"},          // "av" before "v", which would give pavu
                        {"kov", "ko"},          // "ov" before "v"
                        {"kuv", "ku"},          // "uv" before "v"
                    });
}

// No lexicon: the readings are those of the tables alone.
const lexicon_fixture no_words{};

// The first row whose changed ending ends a remainder decides it. A row is therefore lost when
// an earlier row's changed ending is a tail of its own and reads it differently (an "l"/"l" row
// before "l"/"ll" would leave kall as it is); an earlier row that reads it alike ("u"/"uv"
// after "uu"/"uuv") does no harm. So each row's changed ending, read alone, gives that row's
// plain ending.
TEST(SandhiFinalTable, EachJoinedFormIsReadAsItsRowReadsIt) {
    for (const auto& row : sandhi_final_table) {
        SCOPED_TRACE(std::string(row.final_form) + " / " + std::string(row.joined));
        EXPECT_EQ(noun_from_joined(no_words.lex(), row.joined), row.final_form);
    }
}

TEST(ObliqueTable, EachObliqueEndingIsReadAsItsRowReadsIt) {
    for (const auto& row : oblique_table) {
        SCOPED_TRACE(std::string(row.stem_ending) + " / " + std::string(row.oblique_ending));
        EXPECT_EQ(noun_from_oblique(no_words.lex(), row.oblique_ending), row.stem_ending);
    }
}

}  // namespace
}  // namespace moravil
