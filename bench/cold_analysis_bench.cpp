// Cold analysis: every word new. Each distinct word is analysed once an iteration, with no word
// cache, by the rules alone, with the guesser and with the extended layer. The words are the
// tokens of the UD Tamil dev corpus (read at run time from MORAVIL_CORPUS, by default the shared
// corpus, and left out when it is absent), the principal parts the lexicon's classes build for
// every verb record (what `moravil --forms` lists), inflected forms of the lexicon's nouns and
// verbs, and made-up words spelled from syllables. The lexicon is data/mywords.dat.
// `cold_analysis_bench --print-words` lists them.
//
// The counter "allocs/word" is the number of heap allocations an analysis makes, on average.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "tagger/driver/driver.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/records.hpp"
#include "tagger/text/text.hpp"
#include "tagger/verbs/principal_parts.hpp"

namespace {

// Heap allocations made by this process so far (the benchmark's own replacement of operator new).
std::atomic<std::uint64_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace moravil;

constexpr std::string_view noun_endings[] = {
    "kaL",  "ai", "ukku",  "il",    "in",   "aal",  "ooTu", "ilirundtu", "um",   "ee",
    "taan", "aa", "kaLil", "kaLai", "aaka", "meel", "paTi", "iTam",      "uTan", "ellaam",
};
constexpr std::string_view verb_endings[] = {"aan", "aaL",  "aar",  "een", "oom",
                                             "atu", "aal",  "a",    "um",  "villai",
                                             "ee",  "taan", "laam", "aa",  "koNTirukkiRaan"};

// The tokens of the corpus: the first field of each row, comment rows and the header left out.
void add_corpus_tokens(std::set<std::string>& out, const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        out.insert(line.substr(0, line.find('\t')));
    }
}

// Words spelled from syllables, most of which no lexicon holds, some ending like inflections.
void add_made_up_words(std::set<std::string>& out) {
    constexpr std::string_view onsets[] = {"k", "c", "T", "t", "p", "m", "v", "n", "y", "r", "l"};
    constexpr std::string_view vowels[] = {"a", "aa", "i", "u", "e", "oo", "ai"};
    constexpr std::string_view tails[] = {"",    "m",   "kaL", "ai",  "il",      "um",
                                          "ee",  "aan", "tu",  "Tu",  "ppa",     "kkiRaan",
                                          "aal", "oo",  "lai", "Ram", "nkaLukku"};
    for (auto o1 : onsets)
        for (auto v1 : vowels)
            for (auto o2 : onsets)
                for (auto v2 : vowels)
                    for (auto t : tails) {
                        if ((o1.size() + v1.size() * 3 + o2.size() * 7 + v2.size() + t.size()) %
                                3 !=
                            0)
                            continue;
                        out.insert(concat({o1, v1, o2, v2, t}));
                    }
}

struct cold_words {
    record_store store;
    std::vector<std::string> words;

    cold_words() {
        load_knowledge(store, {MORAVIL_SOURCE_DIR "/data/mywords.dat", {}});
        const auto& lex = store.lex();
        std::set<std::string> forms;
        const char* corpus = std::getenv("MORAVIL_CORPUS");
        const std::filesystem::path corpus_file =
            corpus ? corpus : "/work/shared/corpus/ud-tamil-dev.tsv";
        if (std::filesystem::exists(corpus_file)) add_corpus_tokens(forms, corpus_file);
        lex.scan([&](const lexicon_entry& e) {
            if (e.category == "noun")
                for (auto end : noun_endings) forms.insert(concat({e.word, end}));
            if (!is_verb_category(e.category)) return true;
            for (const auto part : listed_parts) {
                const auto form = class_form(e.word, e.cls, part);
                if (!form) continue;
                forms.insert(*form);
                for (auto end : verb_endings) forms.insert(concat({*form, end}));
            }
            return true;
        });
        add_made_up_words(forms);
        words.assign(forms.begin(), forms.end());
    }
};

const cold_words& shared_words() {
    static const cold_words words;
    return words;
}

// Every distinct word analysed once per iteration, as the driver analyses a token it has not
// seen: without its final sandhi mark, with the token as it stood.
void analyse_cold(benchmark::State& state, tagging_layers layers) {
    const auto& d = shared_words();
    const auto& lex = d.store.lex();
    std::uint64_t allocated = 0;
    for (auto _ : state) {
        const auto before = allocations.load(std::memory_order_relaxed);
        for (const auto& w : d.words)
            benchmark::DoNotOptimize(analyse_word(lex, strip_final_mark(w), w, layers));
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    const auto analysed = state.iterations() * static_cast<std::int64_t>(d.words.size());
    state.SetItemsProcessed(analysed);
    state.counters["words"] = static_cast<double>(d.words.size());
    state.counters["allocs/word"] = static_cast<double>(allocated) / static_cast<double>(analysed);
}

void rules(benchmark::State& state) { analyse_cold(state, {}); }
void guess(benchmark::State& state) { analyse_cold(state, {.extended = false, .guess = true}); }
void extended(benchmark::State& state) { analyse_cold(state, {.extended = true, .guess = false}); }
BENCHMARK(rules)->Unit(benchmark::kMillisecond);
BENCHMARK(guess)->Unit(benchmark::kMillisecond);
BENCHMARK(extended)->Unit(benchmark::kMillisecond);

}  // namespace

// With --print-words, the words the benchmark analyses, one a line, to compare what two builds
// of the tagger make of them; otherwise the benchmarks.
int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--print-words") {
        for (const auto& w : shared_words().words) std::cout << w << '\n';
        return std::cout.flush() ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
