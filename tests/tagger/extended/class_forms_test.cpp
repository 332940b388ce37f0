// The forms of the conjugation classes read back by the extended layer: over every verb of the
// delivered lexicon as the lexicon review (--forms) builds them, and on a small lexicon where
// each case shows one class, one ending or one refusal.
#include "tagger/extended/class_forms.hpp"

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/lexicon_fixture.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/text_form.hpp"
#include "tagger/text/text.hpp"

namespace moravil {
namespace {

using testing::lexicon_fixture;

const std::string lexicon_file = MORAVIL_SOURCE_DIR "/data/mywords.dat";

std::unique_ptr<record_store> load_lexicon() {
    auto store = std::make_unique<record_store>();
    load_knowledge(*store, {});
    read_records(*store, lexicon_file);
    return store;
}

const lexicon& delivered_lexicon() {
    static const std::unique_ptr<record_store> store = load_lexicon();
    return store->lex();
}

// The analyses the whole program gives the word as a sentence, in the record text form, with
// or without the extended layer.
std::string tagged(const lexicon& lex, std::string_view word, bool extended) {
    const auto t = tag_sentence(lex, word, tagging_layers{.extended = extended});
    if (!t) return "fails";
    std::string out;
    write_analyses(out, *t);
    return out;
}

// The stem of the word's analysis by the rules, when the word is one token with an analysis.
std::optional<std::string> rules_stem(const lexicon& lex, std::string_view word) {
    const auto t = tag_sentence(lex, word);
    if (!t || t->size() != 1 || t->front().size() < 2) return std::nullopt;
    return t->front()[1];
}

std::string analysis_text(const word_analysis& a) {
    std::string out;
    write_analyses(out, tagged_sentence{a});
    return out;
}

bool is_problem_word(std::string_view text) { return text.starts_with(R"([["nul",)"); }

// A word built on a principal part with one of the rules' endings, and the analysis it must
// get: the tag, the verb's root, then the further tag when there is one.
struct built_word {
    principal_part part;
    std::string_view ending;
    std::string_view tag;
    std::string_view further;
};

constexpr std::array<built_word, 7> built_words{{
    {principal_part::past_stem, "a", "pa_ajp", ""},                  // peRRa
    {principal_part::past_stem, "aar", "pa", "3mas.sg"},             // peRRaar
    {principal_part::past_stem, "atu", "pa", "neut.sg"},             // peRRatu
    {principal_part::past_stem, "avar", "nom", "pa_ajp_pn_mas.sg"},  // peRRavar
    {principal_part::future_stem, "aar", "fut", "3mas.sg"},          // peRuvaar
    {principal_part::infinitive, "", "inf", ""},                     // peRa
    {principal_part::avp, "", "avp", ""},                            // peRRu
}};

word_analysis expected_analysis(const built_word& b, std::string_view root) {
    word_analysis a{std::string(b.tag), std::string(root)};
    if (!b.further.empty()) a.emplace_back(b.further);
    return a;
}

// What the layer does with the built words of the lexicon.
struct built_word_counts {
    int words = 0;
    int problem_words = 0;  // left problem words by the rules
    int other_stem = 0;     // read by the rules, with a stem other than the verb's root
};

// Every verb record of the delivered lexicon, its parts built as the lexicon review builds them:
// a word the rules read keeps its analysis under the layer; a word they leave a problem word
// gets from the layer exactly the analysis its ending gives, with the verb's root. Class 8 is
// left out: its four parts are the one word veeNTum, so no ending makes a form of them.
TEST(ClassFormsOfTheLexicon, EveryBuiltFormIsReadBackWithItsRoot) {
    const lexicon& lex = delivered_lexicon();
    built_word_counts counts;
    lex.scan([&](const lexicon_entry& e) {
        if (!is_verb_category(e.category) || e.cls == "8") return true;
        for (const auto& b : built_words) {
            const auto part = class_form(e.word, e.cls, b.part);
            if (!part) continue;
            const std::string word = concat({*part, b.ending});
            const std::string rules = tagged(lex, word, false);
            const std::string layered = tagged(lex, word, true);
            ++counts.words;
            if (!is_problem_word(rules)) {
                EXPECT_EQ(layered, rules) << word << " of " << e.word;
                if (rules_stem(lex, word) != e.word) ++counts.other_stem;
                continue;
            }
            ++counts.problem_words;
            EXPECT_EQ(layered, analysis_text(expected_analysis(b, e.word)))
                << word << " of " << e.word << " (class " << e.cls << ")";
        }
        return true;
    });
    EXPECT_GT(counts.words, 10000);
    EXPECT_GT(counts.problem_words, 500) << "the rules now read what this family was made for";
    std::cout << "built words " << counts.words << ", problem words of the rules "
              << counts.problem_words << ", read by the rules with another stem "
              << counts.other_stem << "\n";
}

// Assumes one verb per class of interest, several of them compounds whose front is itself a
// stored verb (ndaTa, paar), which the rules take for their root, and a noun with a class.
const lexicon_fixture fixture{
    {"ndaTa", "intr", "2b"},  {"ndaTaipeRu", "intr", "4a"}, {"peRu", "tr", "4a"},
    {"vel", "tr", "5f"},      {"keeL", "tr", "5c"},         {"kal", "tr", "5d"},
    {"eel", "tr", "5d"},      {"ndil", "intr", "5e"},       {"kaaN", "tr", "5a"},
    {"aaL", "tr", "1a"},      {"koL", "tr", "5g"},          {"aaTkoL", "tr", "5g"},
    {"koNTuvaa", "tr", "2d"}, {"paar", "tr", "6"},          {"paarvaiyiTu", "tr", "4"},
    {"kuuRu", "tr", "3"},     {"aaku", "intr", "3b"},       {"azhindtupoo", "intr", "3b"},
    {"cuzhal", "intr", "1b"}, {"aTai", "tr", "2"},          {"kaTTu", "tr", "3"},
    {"kuRu", "noun", "4a"},   {"maram", "noun", ""},
};
const lexicon& lex = fixture.lex();

struct root_case {
    std::string_view form;
    principal_part part;
    std::optional<std::string_view> root;
};

TEST(ClassFormRoot, RestoresTheLettersTheClassTakesOffItsRoot) {
    const root_case cases[] = {
        {"peRR", principal_part::past_stem, "peRu"},
        {"ndaTaipeRR", principal_part::past_stem, "ndaTaipeRu"},
        {"ndaTaipeRuv", principal_part::future_stem, "ndaTaipeRu"},
        {"venR", principal_part::past_stem, "vel"},
        {"keeTT", principal_part::past_stem, "keeL"},
        {"keeTp", principal_part::future_stem, "keeL"},
        {"kaRka", principal_part::infinitive, "kal"},
        {"ndinRu", principal_part::avp, "ndil"},
        {"kaNT", principal_part::past_stem, "kaaN"},
        {"aaNTu", principal_part::avp, "aaL"},
        {"aaTkonTu", principal_part::avp, "aaTkoL"},
        {"koNTuvara", principal_part::infinitive, "koNTuvaa"},
        {"koNTuvaruv", principal_part::future_stem, "koNTuvaa"},
        {"paarvaiyiTT", principal_part::past_stem, "paarvaiyiTu"},
        {"aan", principal_part::past_stem, "aaku"},
        {"azhindtupoon", principal_part::past_stem, "azhindtupoo"},
        {"aTaiya", principal_part::infinitive, "aTai"},
        // The class builds another part from this string, or no stored verb builds it.
        {"peRR", principal_part::avp, std::nullopt},
        {"venRa", principal_part::infinitive, std::nullopt},
        {"kuRR", principal_part::past_stem, std::nullopt},  // kuRu is only a noun
        {"maraTT", principal_part::past_stem, std::nullopt},
        {"R", principal_part::past_stem, std::nullopt},
        {"", principal_part::avp, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto root = extended::class_form_root(lex, c.form, c.part);
        EXPECT_EQ(root, c.root ? std::optional<std::string>(*c.root) : std::nullopt) << c.form;
    }
}

struct word_case {
    std::string_view word;
    std::string_view analysis;
};

// Words the rules leave problem words: each gets the analysis of its ending, or stays a problem
// word when it is none of the forms.
TEST(ClassFormWords, ReadThroughTheRulesEndings) {
    const word_case cases[] = {
        // The parts themselves, and the participle of 5g as the language writes it.
        {"peRRu", R"([["avp","peRu"]])"},
        {"kuuRa", R"([["inf","kuuRu"]])"},
        {"eeRka", R"([["inf","eel"]])"},
        {"aaTkoNTu", R"([["avp","aaTkoL"]])"},
        {"paarvaiyiTTu", R"([["avp","paarvaiyiTu"]])"},
        // Participles, conditional, future in "um".
        {"peRRa", R"([["pa_ajp","peRu"]])"},
        {"ndaTaipeRRa", R"([["pa_ajp","ndaTaipeRu"]])"},
        {"azhindtupoona", R"([["pa_ajp","azhindtupoo"]])"},
        {"aana", R"([["pa_ajp","aaku"]])"},
        {"kaRRaal", R"([["cond","kal"]])"},
        {"kaTTum", R"([["fut_neut","kaTTu"]])"},
        {"koNTuvaruva", R"([["fut_ajp","koNTuvaa"]])"},
        // Modal and negative forms on the infinitive; "illai" after one is no existential.
        {"eeRkavillai", R"([["pr_neg","eel"]])"},
        {"kaRkaveeNTum", R"([["nec","kal"]])"},
        {"kaRkaamal", R"([["avpneg","kal"]])"},
        {"kaRkaata", R"([["neg.ajp","kal"]])"},
        // Finite forms with the rules' personal endings.
        {"peRRaar", R"([["pa","peRu","3mas.sg"]])"},
        {"ndaTaipeRRatu", R"([["pa","ndaTaipeRu","neut.sg"]])"},
        {"venRaarkaL", R"([["pa","vel","3pl"]])"},
        {"venRanar", R"([["pa","vel","3pl"]])"},
        {"koNTuvaruveen", R"([["fut","koNTuvaa","1sg"]])"},
        {"koNTuvandtoom", R"([["pa","koNTuvaa","1pl"]])"},
        // Participial nouns, their plurals and cases, the human plural in "oor".
        {"peRRavar", R"([["nom","peRu","pa_ajp_pn_mas.sg"]])"},
        {"venRavarkaLukku", R"([["dat","vel","pa_ajp_pn_mas.sg","pl"]])"},
        {"ndaTaipeRRataal", R"([["inst","ndaTaipeRu","pa_ajp_pn_neut.sg"]])"},
        {"venRataRku", R"([["dat","vel","pa_ajp_pn_neut.sg"]])"},
        {"peRRoor", R"([["nom","peRu","pa_0pn_humpl"]])"},
        // Clitics the rules take off come after the analysis.
        {"peRRavarum", R"([["nom","peRu","pa_ajp_pn_mas.sg","conj"]])"},
        {"venRaaree", R"([["pa","vel","3mas.sg","empe"]])"},
        // Not forms of a stored verb: they stay problem words.
        {"peRRRa", R"([["nul","peRRRa"]])"},
        {"kuRRaar", R"([["nul","kuRRaar"]])"},
        {"venRaaz", R"([["nul","venRaaz"]])"},
        {"peRRaven", R"([["nul","peRRaven"]])"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(is_problem_word(tagged(lex, c.word, false))) << c.word << " is the rules'";
        EXPECT_EQ(tagged(lex, c.word, true), c.analysis) << c.word;
    }
}

// The layer only fills gaps: forms the rules read, even with another stem, keep their reading.
TEST(ClassFormWords, LeaveTheRulesReadingsAlone) {
    for (const std::string_view word :
         {"peRuvaar", "kaNTu", "koNTu", "ndaTandtaar", "koNTuvaruvataRku", "maram"}) {
        const std::string rules = tagged(lex, word, false);
        EXPECT_FALSE(is_problem_word(rules)) << word;
        EXPECT_EQ(tagged(lex, word, true), rules) << word;
    }
}

}  // namespace
}  // namespace moravil
