// Over the development corpus (skipped without it): the reading walk holds the reading of every
// layer setting for every token, so --context can always fall back to what a run without it
// writes; training gives the same model for the same sentences; and a model fits what it was
// trained on better than the layers' first readings do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "context/best_path.hpp"
#include "context/cross_validation.hpp"
#include "context/token_readings.hpp"
#include "context/training.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"
#include "tagger/text/text.hpp"

namespace moravil::context {
namespace {

// The corpus lives beside the tree, never in it; MORAVIL_CORPUS_DIR names another place.
std::string corpus_file() {
    const char* dir = std::getenv("MORAVIL_CORPUS_DIR");
    const std::string base = dir && *dir ? dir : MORAVIL_SOURCE_DIR "/../shared/corpus";
    return base + "/ud-tamil-dev.current.conllu";
}

struct corpus {
    record_store store;
    std::vector<gold_sentence> treebank;
    std::vector<tagged_treebank_sentence> tagged;
};

const corpus* the_corpus() {
    static const std::unique_ptr<corpus> c = []() -> std::unique_ptr<corpus> {
        if (!std::filesystem::exists(corpus_file())) return nullptr;
        auto out = std::make_unique<corpus>();
        load_knowledge(out->store, {MORAVIL_SOURCE_DIR "/data/mywords.dat", {}});
        out->treebank = read_treebank(corpus_file());
        out->tagged = tag_treebank(out->store.lex(), out->treebank);
        return out;
    }();
    return c.get();
}

#define NEED_CORPUS(c)            \
    const auto* c = the_corpus(); \
    if (c == nullptr) GTEST_SKIP() << "no corpus at " << corpus_file()

TEST(CorpusReadings, HoldTheReadingOfEveryLayerSettingForEveryToken) {
    NEED_CORPUS(c);
    const auto& lex = c->store.lex();
    const tagging_layers settings[] = {{}, {.extended = true}, {.extended = true, .guess = true}};
    std::size_t tokens = 0;
    for (const auto& s : c->tagged) {
        for (const auto& w : s.words) {
            ++tokens;
            const auto readings = layer_readings(lex, w.token, w.result);
            ASSERT_FALSE(readings.empty());
            EXPECT_EQ(readings.front(), w.result) << w.token;
            // Quoted literals, joined tokens and lone characters keep the driver's reading.
            if (readings.size() == 1) continue;
            const auto word = strip_final_mark(w.token);
            for (const auto& layers : settings) {
                const auto a = analyse_word(lex, word, w.token, layers).analysis;
                if (!a.empty() && a[0] == "nul") continue;
                EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                                        [&](const sourced_analysis& r) { return r.analysis == a; }))
                    << w.token << " misses a reading of layers " << layers.extended << layers.guess;
            }
        }
    }
    EXPECT_GT(tokens, 6000u);
}

std::vector<const tagged_treebank_sentence*> first_sentences(const corpus& c, std::size_t n) {
    std::vector<const tagged_treebank_sentence*> out;
    for (std::size_t k = 0; k < n && k < c.tagged.size(); ++k) out.push_back(&c.tagged[k]);
    return out;
}

TEST(CorpusTraining, TheSameSentencesGiveTheSameModel) {
    NEED_CORPUS(c);
    const auto sentences = first_sentences(*c, 80);
    const training_settings settings{.epochs = 3};
    const auto a = model_text(train_model(c->store.lex(), sentences, settings));
    const auto b = model_text(train_model(c->store.lex(), sentences, settings));
    EXPECT_EQ(a, b);
    // Another order of the epochs' sentences is another model: the seed is used.
    const auto other = model_text(train_model(c->store.lex(), sentences, {3, 99}));
    EXPECT_NE(a, other);
}

TEST(CorpusTraining, AModelFitsItsSentencesBetterThanTheFirstReadings) {
    NEED_CORPUS(c);
    const auto& lex = c->store.lex();
    const auto sentences = first_sentences(*c, 120);
    const auto model = train_model(lex, sentences, {.epochs = 4});
    const auto index = index_alternatives(model.alternatives);
    word_counts first, chosen;
    for (const auto* s : sentences) {
        const auto lattice = build_lattice(lex, s->line, s->words, index);
        first += score_sentence(lex, *s, lattice, std::vector<std::uint32_t>(lattice.size(), 0));
        chosen += score_sentence(lex, *s, lattice, best_path<float>(lattice, model.weights));
    }
    EXPECT_GT(f1(chosen.upos, chosen), f1(first.upos, first) + 5);
    EXPECT_GT(f1(chosen.ufeats, chosen), f1(first.ufeats, first) + 4);
    EXPECT_GE(f1(chosen.lemmas, chosen), f1(first.lemmas, first));
}

}  // namespace
}  // namespace moravil::context
