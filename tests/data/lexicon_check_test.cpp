// Checks over the delivered lexicon data/mywords.dat: it reads as a file of words records, its
// categories and verb classes are ones the analysers know, no record is stored twice, and the verbs
// are ordered so that the verb root finder, which takes the first stored verb that begins a stem,
// is not misled by a shorter verb stored before the verb that really builds the form.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/driver/driver.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/text_form.hpp"
#include "tagger/store/values.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/principal_parts.hpp"
#include "tagger/verbs/verb_classes.hpp"

namespace moravil {
namespace {

const std::string lexicon_file = MORAVIL_SOURCE_DIR "/data/mywords.dat";

// The lexicon as the program loads it at start-up; a failed reading is tried again, afresh.
std::unique_ptr<record_store> load_lexicon() {
    auto store = std::make_unique<record_store>();
    read_records(*store, lexicon_file);
    return store;
}

const record_store& delivered_lexicon() {
    static const std::unique_ptr<record_store> store = load_lexicon();
    return *store;
}

std::size_t line_count(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

std::vector<lexicon_entry> entries_of(const lexicon& lex) {
    std::vector<lexicon_entry> all;
    lex.scan([&](const lexicon_entry& e) {
        all.push_back(e);
        return true;
    });
    return all;
}

// A principal part and its builder.
struct form_kind {
    std::string_view name;
    std::function<std::optional<std::string>(const lexicon&, std::string_view)> build;
};

const std::array<form_kind, 4> form_kinds{{
    {"past stem", past_stem_form},
    {"future stem", future_stem_form},
    {"infinitive", infinitive_form},
    {"verbal participle", avp_form},
}};

// Every built form of a verb that the prefix rule of the root finder hands to another verb stored
// before it, although the verb itself begins the form and the other verb does not build it: the
// faults that storing the verb earlier would mend. One line per fault.
std::vector<std::string> verbs_captured_by_earlier_verbs(const lexicon& lex) {
    std::vector<std::string> faults;
    std::set<std::string, std::less<>> seen;
    for (const auto& v : entries_of(lex)) {
        if (!is_verb_category(v.category) || !seen.emplace(v.word).second) continue;
        for (const auto& kind : form_kinds) {
            const auto form = kind.build(lex, v.word);
            if (!form || !form->starts_with(v.word)) continue;
            // The root finder takes a form that is itself a stored verb as its own root.
            if (lexicon_lookup_category(lex, *form, "tr").size() +
                    lexicon_lookup_category(lex, *form, "intr").size() >
                0)
                continue;
            const lexicon_entry* first = lex.first_verb_prefix(*form);
            if (first == nullptr || first->word == v.word || first->position > v.position) continue;
            if (kind.build(lex, first->word) == form) continue;
            faults.push_back(std::string(kind.name) + " " + *form + " of " + std::string(v.word) +
                             " is taken by " + std::string(first->word) + ", stored before it");
        }
    }
    return faults;
}

TEST(DeliveredLexicon, EveryLineIsAWordsRecord) {
    ASSERT_NO_THROW(delivered_lexicon());
    const auto& store = delivered_lexicon();
    EXPECT_GT(store.size(record_kind::words), 1000u);
    EXPECT_EQ(store.size(record_kind::words), line_count(lexicon_file))
        << "the lexicon holds lines that are not words records";
}

TEST(DeliveredLexicon, CategoriesAndClassesAreKnown) {
    const std::set<std::string_view> categories{"noun", "adj",  "adv",  "num", "pron", "postp",
                                                "conj", "part", "intj", "tr",  "intr"};
    for (const auto& e : entries_of(delivered_lexicon().lex())) {
        EXPECT_TRUE(categories.contains(e.category))
            << e.word << " has the unknown category " << e.category;
        if (is_verb_category(e.category)) {
            EXPECT_TRUE(conj_parts(e.word, e.cls).has_value())
                << "verb " << e.word << " has no usable conjugation class (" << e.cls << ")";
        } else if (e.category == "num") {
            EXPECT_FALSE(e.cls.empty()) << "numeral " << e.word << " has no script bytes";
        }
    }
}

TEST(DeliveredLexicon, NoRecordIsStoredTwice) {
    std::set<std::string> texts;
    delivered_lexicon().lex().scan([&](const lexicon_entry& e) {
        const std::string text = record_text(*e.source);
        EXPECT_TRUE(texts.insert(text).second) << "stored twice: " << text;
        return true;
    });
}

// The tagger drops a final k, c, t, T or p from every token before it looks the word up (the
// doubled consonant of a sandhi join), so the rules never find a word stored with such an
// ending. Verbs are still reached through their forms and numerals by the script rendering,
// which looks up whole tokens; a noun (a loanword: kirikkeT) only by the extended layer, which
// reads the whole token.
TEST(DeliveredLexicon, EveryWordCanBeReached) {
    const auto& lex = delivered_lexicon().lex();
    for (const auto& e : entries_of(lex)) {
        if (is_verb_category(e.category) || e.category == "num") continue;
        if (strip_final_mark(e.word) == e.word) continue;
        EXPECT_EQ(e.category, "noun")
            << e.word << " ends in a letter the tagger drops, so no token finds it";
        const tagged_sentence whole_noun = {{"nom", std::string(e.word)}};
        EXPECT_EQ(tag_sentence(lex, e.word, {.extended = true}), whole_noun)
            << e.word << " is not read even with the extended layer";
    }
}

TEST(DeliveredLexicon, NoVerbLosesItsFormsToAShorterVerbStoredEarlier) {
    for (const auto& fault : verbs_captured_by_earlier_verbs(delivered_lexicon().lex()))
        ADD_FAILURE() << fault;
}

// The order check itself, on a lexicon where kaaN (class 5a) stands before kaaNpi (class 6) and
// takes its past stem kaaNpitt, and on the same two verbs in the order that mends it.
TEST(VerbOrderCheck, FindsAVerbStoredBeforeALongerOneItCaptures) {
    record_store wrong;
    wrong.add_last(make_words("kaaN", "tr", "5a"));
    wrong.add_last(make_words("kaaNpi", "tr", "6"));
    const auto faults = verbs_captured_by_earlier_verbs(wrong.lex());
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.front(), "past stem kaaNpitt of kaaNpi is taken by kaaN, stored before it");

    record_store right;
    right.add_last(make_words("kaaNpi", "tr", "6"));
    right.add_last(make_words("kaaN", "tr", "5a"));
    EXPECT_TRUE(verbs_captured_by_earlier_verbs(right.lex()).empty());
}

}  // namespace
}  // namespace moravil
