// Cold analysis under each set of layers: distinct tokens, each tagged once as a sentence of its
// own without a word cache, with the delivered lexicon (data/mywords.dat). The tokens are the
// development corpus's (when it is beside the tree, or named by MORAVIL_CORPUS), the forms the
// conjugation classes build for every verb of the lexicon with the auxiliaries and endings of
// modern text after them, and made-up tokens: numbers with letters joined to them, loanwords in
// a stop and syllables that form no word. Most of them reach the layers beyond the rules.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tagger/driver/driver.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/verb_classes.hpp"

namespace {

using namespace moravil;

// Written after a verbal participle: the perfect, the progressive, the completive.
constexpr std::string_view after_participle[] = {"",        "uLLaar",    "uLLatu", "koNTirundtatu",
                                                 "viTTaar", "irukkiRaar"};
// Written after an infinitive: the passive, the prospective, the modals.
constexpr std::string_view after_infinitive[] = {"",        "ppaTTatu", "ppaTTuLLatu",
                                                 "vuLLaar", "laam",     "veeNTum"};
constexpr std::string_view after_past[] = {"aar", "atu", "avar", "avarkaLukku", "aal"};
constexpr std::string_view after_number[] = {"",     "-m",       "vatu", "kku", "il",
                                             "-aam", "aayuppaa", "kaL",  "x",   "-xyz"};
constexpr std::string_view syllables[] = {"ka", "Ti", "ru", "po", "maa", "see",
                                          "la", "vi", "nu", "Ra", "zhi", "ya"};
constexpr std::string_view loanword_stops[] = {"T", "k", "p", "Til", "Tukku"};

void corpus_tokens(std::set<std::string>& out) {
    const char* named = std::getenv("MORAVIL_CORPUS");
    const std::string path =
        named ? named : MORAVIL_SOURCE_DIR "/../shared/corpus/ud-tamil-dev.tsv";
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("# ") || line.starts_with("form\t")) continue;
        const auto tab = line.find('\t');
        if (tab != std::string::npos && tab > 0) out.insert(line.substr(0, tab));
    }
}

void verb_forms(std::set<std::string>& out, const lexicon& lex) {
    lex.scan([&](const lexicon_entry& e) {
        if (!is_verb_category(e.category)) return true;
        const auto row = conj_parts(e.word, e.cls);
        if (!row) return true;
        const std::string stem(row->stem);
        const auto avp = stem + std::string(row->avp);
        const auto inf = stem + std::string(row->inf);
        const auto past = stem + std::string(row->past);
        for (const auto e : after_participle) out.insert(concat({avp, e}));
        for (const auto e : after_infinitive) out.insert(concat({inf, e}));
        for (const auto e : after_past) out.insert(concat({past, e}));
        return true;
    });
}

void made_up_tokens(std::set<std::string>& out) {
    for (const auto number : {"2", "15", "1992", "3.5"})
        for (const auto ending : after_number) out.insert(concat({number, ending}));
    for (const auto a : syllables)
        for (const auto b : syllables)
            for (const auto c : syllables) {
                out.insert(concat({a, b, c}));
                for (const auto stop : loanword_stops) out.insert(concat({a, b, c, stop}));
            }
}

struct bench_data {
    record_store store;
    std::vector<std::string> tokens;

    bench_data() {
        load_knowledge(store, {MORAVIL_SOURCE_DIR "/data/mywords.dat", {}});
        std::set<std::string> all;
        corpus_tokens(all);
        verb_forms(all, store.lex());
        made_up_tokens(all);
        tokens.assign(all.begin(), all.end());
    }
};

const bench_data& data() {
    static const bench_data d;
    return d;
}

void tag_cold(benchmark::State& state, tagging_layers layers) {
    const auto& d = data();
    const auto& lex = d.store.lex();
    for (auto _ : state)
        for (const auto& t : d.tokens)
            benchmark::DoNotOptimize(tag_sentence_words(lex, t, nullptr, layers));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(d.tokens.size()));
    state.counters["tokens"] = static_cast<double>(d.tokens.size());
}

void rules_only(benchmark::State& state) { tag_cold(state, {}); }
void extended_layer(benchmark::State& state) { tag_cold(state, {.extended = true}); }
void extended_and_guess(benchmark::State& state) {
    tag_cold(state, {.extended = true, .guess = true});
}
BENCHMARK(rules_only)->Unit(benchmark::kMillisecond);
BENCHMARK(extended_layer)->Unit(benchmark::kMillisecond);
BENCHMARK(extended_and_guess)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
