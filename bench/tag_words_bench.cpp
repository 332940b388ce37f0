// Tagging distinct words, each once, with a lexicon of realistic size: data/mywords.dat (a
// generated lexicon stands in when the file is missing), and a generated lexicon of a few
// thousand nouns and verbs. The words are inflected forms built from the lexicon's own nouns
// and verbs (case forms, plurals, clitics, finite, non-finite and auxiliary verb forms), so
// most of them reach the morphological rules.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tagger/driver/driver.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/principal_parts.hpp"

namespace {

using namespace moravil;

constexpr std::string_view noun_endings[] = {
    "kaL",  "ai", "ukku",  "il",    "in",   "aal",  "ooTu", "ilirundtu", "um",   "ee",
    "taan", "aa", "kaLil", "kaLai", "aaka", "meel", "paTi", "iTam",      "uTan", "ellaam",
};
constexpr std::string_view past_endings[] = {"aan", "aaL", "aar", "aarkaL", "een",
                                             "oom", "atu", "aal", "a",      "avan"};
constexpr std::string_view infinitive_endings[] = {"villai",  "veeNTum", "laam",
                                                   "muTiyum", "",        "kkuuTaatu"};
constexpr std::string_view participle_endings[] = {"", "koNTirukkiRaan", "viTTaan", "iruppaar"};

// A generated lexicon: nouns and verbs spelled from syllables, verbs in common classes.
void store_generated_lexicon(record_store& store) {
    constexpr std::string_view onsets[] = {"k", "c", "T", "t", "p", "m", "v", "n", "y", "r"};
    constexpr std::string_view vowels[] = {"a", "aa", "i", "u", "e", "oo"};
    constexpr std::string_view codas[] = {"m", "l", "Ru", "Tu", "i", "n", "r", "L"};
    constexpr std::string_view classes[] = {"1", "2", "3", "4", "6", "7"};
    int n = 0;
    for (auto o1 : onsets)
        for (auto v1 : vowels)
            for (auto o2 : onsets)
                for (auto v2 : vowels) {
                    const auto stem = concat({o1, v1, o2, v2});
                    const auto coda = codas[static_cast<std::size_t>(n) % std::size(codas)];
                    store.add_last(make_words(concat({stem, coda}), "noun", ""));
                    if (n % 4 == 0) {
                        const auto cls =
                            classes[static_cast<std::size_t>(n / 4) % std::size(classes)];
                        const auto root =
                            std::string_view(cls) == "3" || std::string_view(cls) == "4"
                                ? concat({stem, "Tu"})
                                : stem;
                        store.add_last(make_words(root, n % 8 == 0 ? "tr" : "intr", cls));
                    }
                    ++n;
                }
}

void add_forms(std::set<std::string>& out, std::string_view base,
               std::span<const std::string_view> endings) {
    for (auto e : endings) out.insert(concat({base, e}));
}

// The lexicon and the distinct inflected forms of its nouns and verbs.
struct bench_data {
    record_store store;
    std::vector<std::string> words;

    // The lexicon of the file when it exists, otherwise the generated one.
    explicit bench_data(const std::filesystem::path& lexicon_file) {
        if (!lexicon_file.empty() && std::filesystem::exists(lexicon_file)) {
            load_knowledge(store, {lexicon_file.string(), {}});
        } else {
            load_knowledge(store, {});
            store_generated_lexicon(store);
        }
        const auto& lex = store.lex();
        std::set<std::string> forms;
        lex.scan([&](const lexicon_entry& e) {
            if (e.category == "noun") add_forms(forms, e.word, noun_endings);
            if (!is_verb_category(e.category)) return true;
            if (auto p = past_stem_form(lex, e.word)) add_forms(forms, *p, past_endings);
            if (auto i = infinitive_form(lex, e.word)) add_forms(forms, *i, infinitive_endings);
            if (auto a = avp_form(lex, e.word)) add_forms(forms, *a, participle_endings);
            return true;
        });
        words.assign(forms.begin(), forms.end());
    }
};

// Every distinct word tagged once per iteration, without a cache.
void tag_distinct_words(benchmark::State& state, const bench_data& d) {
    const auto& lex = d.store.lex();
    for (auto _ : state) {
        for (const auto& w : d.words) benchmark::DoNotOptimize(tag_word(lex, w, w));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(d.words.size()));
    state.counters["words"] = static_cast<double>(d.words.size());
    state.counters["lexicon"] = static_cast<double>(lex.size());
}
void with_mywords(benchmark::State& state) {
    tag_distinct_words(state, bench_data(MORAVIL_SOURCE_DIR "/data/mywords.dat"));
}
void with_generated_lexicon(benchmark::State& state) { tag_distinct_words(state, bench_data("")); }
BENCHMARK(with_mywords)->Unit(benchmark::kMillisecond);
BENCHMARK(with_generated_lexicon)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
