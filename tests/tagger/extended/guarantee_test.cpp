// The extended layer only fills gaps, and the guesser after it only the gaps it leaves: over the
// development corpus, every form the conjugation classes build for the lexicon's verbs (as moravil
// --forms lists them), the sample sentences and numbers with letters joined to them, a word that
// the rules or the user tags analyse without the layer has the same analysis with it. Where the
// layer keeps a token whole that the splitter cuts (ti.mu.ka., 1992-m, i-meyil), the pieces have
// no counterpart: only tokens cut the same way with and without the layer are compared, every
// sentence must tag either way, and no layer makes a problem word where there was none. A lone
// final mark (, ? !) has the empty analysis, no reading: a gap like a problem word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tagger/driver/driver.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/text_form.hpp"
#include "tagger/verbs/verb_classes.hpp"
#include "tagger/words/clitics.hpp"

namespace moravil {
namespace {

const std::string data_dir = MORAVIL_SOURCE_DIR "/data/";
// The development corpus lives beside the tree, never in it.
const std::string dev_corpus = MORAVIL_SOURCE_DIR "/../shared/corpus/ud-tamil-dev.tsv";

const record_store& delivered_knowledge() {
    static const std::unique_ptr<record_store> store = [] {
        auto s = std::make_unique<record_store>();
        load_knowledge(*s, {data_dir + "mywords.dat", {}});
        return s;
    }();
    return *store;
}

// The words of a tagged sentence by the place of their token in the sentence.
using words_by_span = std::map<std::pair<std::size_t, std::size_t>, const tagged_word*>;

words_by_span by_span(std::string_view sentence, const std::vector<tagged_word>& words) {
    words_by_span out;
    std::size_t from = 0;
    for (const auto& w : words) {
        const auto at = sentence.find(w.token, from);
        if (at == std::string_view::npos) continue;
        out[{at, w.token.size()}] = &w;
        from = at + w.token.size();
    }
    return out;
}

// What the comparison of one text found: the texts and words compared, and every difference.
struct comparison {
    std::size_t sentences = 0;
    std::size_t compared = 0;
    std::vector<std::string> differences;
};

// The layers compared: a word analysed with the first set keeps its analysis with the second.
struct layer_pair {
    tagging_layers without;
    tagging_layers with;
};
constexpr layer_pair extended_over_rules{{}, {.extended = true}};
constexpr layer_pair guess_over_extended{{.extended = true}, {.extended = true, .guess = true}};

// True for the problem word's marker ["nul", token].
bool is_problem_word(const tagged_word& w) {
    return !w.analysis.empty() && w.analysis.front() == "nul";
}

// True for a gap a layer may fill: a problem word, or the empty analysis of a lone final mark.
bool is_gap(const tagged_word& w) { return w.analysis.empty() || is_problem_word(w); }

// A problem word of the tagging with the layer that is no problem word, or not cut so, without
// it: a joined token that nothing read whole.
void expect_no_new_problem_word(comparison& c, const words_by_span& without,
                                const words_by_span& with) {
    for (const auto& [span, word] : with) {
        if (!is_problem_word(*word)) continue;
        const auto before = without.find(span);
        if (before == without.end() || !is_problem_word(*before->second))
            c.differences.push_back(word->token + ": a problem word made by the layer");
    }
}

void compare(comparison& c, const lexicon& lex, std::string_view sentence,
             const layer_pair& layers = extended_over_rules) {
    ++c.sentences;
    const auto plain = tag_sentence_words(lex, sentence, nullptr, layers.without);
    const auto extended = tag_sentence_words(lex, sentence, nullptr, layers.with);
    if (plain.has_value() != extended.has_value()) {
        c.differences.push_back(std::string(sentence) + ": tagged only one way");
        return;
    }
    if (!plain) return;
    const auto with_layer = by_span(sentence, *extended);
    const auto without_layer = by_span(sentence, *plain);
    expect_no_new_problem_word(c, without_layer, with_layer);
    for (const auto& [span, word] : without_layer) {
        if (is_gap(*word)) continue;
        const auto same_token = with_layer.find(span);
        if (same_token == with_layer.end()) continue;  // joined into a longer token
        ++c.compared;
        if (same_token->second->analysis != word->analysis ||
            same_token->second->source != word->source) {
            std::string was, is;
            write_analyses(was, {word->analysis});
            write_analyses(is, {same_token->second->analysis});
            c.differences.push_back(word->token + ": " + was + " became " + is);
        }
    }
}

void expect_no_difference(const comparison& c) {
    EXPECT_GT(c.compared, 0u);
    for (std::size_t i = 0; i < c.differences.size() && i < 20; ++i)
        ADD_FAILURE() << c.differences[i];
    EXPECT_EQ(c.differences.size(), 0u) << "of " << c.compared << " words compared";
}

std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

void compare_development_corpus(const layer_pair& layers) {
    if (!std::filesystem::exists(dev_corpus)) GTEST_SKIP() << "no corpus at " << dev_corpus;
    comparison c;
    const auto& lex = delivered_knowledge().lex();
    const auto lines = lines_of(dev_corpus);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto& line = lines[i];
        const auto tab = line.find('\t');
        if (line.starts_with("# "))  // the sentence's whole text, after its id
            compare(c, lex, line.substr(tab + 1), layers);
        else
            compare(c, lex, line.substr(0, tab), layers);
    }
    expect_no_difference(c);
}

TEST(ExtendedGuarantee, EveryTokenAndSentenceOfTheDevelopmentCorpus) {
    compare_development_corpus(extended_over_rules);
}

// The guesser, after the extended layer, only fills the gaps that layer leaves.
TEST(GuessGuarantee, EveryTokenAndSentenceOfTheDevelopmentCorpus) {
    compare_development_corpus(guess_over_extended);
}

void compare_principal_parts(const layer_pair& layers) {
    comparison c;
    const auto& lex = delivered_knowledge().lex();
    lex.scan([&](const lexicon_entry& e) {
        if (!is_verb_category(e.category)) return true;
        if (const auto row = conj_parts(e.word, e.cls)) {
            const std::string stem(row->stem);
            for (const auto& form : {stem + std::string(row->past),
                                     stem + std::string(row->tail) + std::string(row->future),
                                     stem + std::string(row->inf), stem + std::string(row->avp)})
                compare(c, lex, form, layers);
        }
        return true;
    });
    expect_no_difference(c);
}

TEST(ExtendedGuarantee, EveryPrincipalPartTheLexiconsVerbsBuild) {
    compare_principal_parts(extended_over_rules);
}

TEST(GuessGuarantee, EveryPrincipalPartTheLexiconsVerbsBuild) {
    compare_principal_parts(guess_over_extended);
}

void compare_sample_sentences(const layer_pair& layers) {
    comparison c;
    const auto& lex = delivered_knowledge().lex();
    // The examples file: each input stands on a line indented by two blanks, its answer below.
    for (const auto& line : lines_of(data_dir + "examples.dat"))
        if (line.starts_with("  ") && !line.starts_with("   "))
            compare(c, lex, line.substr(2), layers);
    for (const auto& line : lines_of(data_dir + "nerilam.doc"))
        if (!line.empty()) compare(c, lex, line, layers);
    expect_no_difference(c);
}

// Numbers in digits with letters joined to them, with and without a hyphen: the endings the
// layer reads after a number, the clitics, the principal parts of the lexicon's verbs, letters
// that form no word, and a number after them again.
void compare_numbers_with_letters(const layer_pair& layers) {
    comparison c;
    const auto& lex = delivered_knowledge().lex();
    std::vector<std::string> tails = {"m",     "aam", "vatu",     "kku", "il",
                                      "kaLil", "aay", "aayuppaa", "xyz", "qq",
                                      "m2",    "il5", "aaka3",    "_x",  "T"};
    for (const auto clitic : clitic_list) tails.emplace_back(clitic);
    std::size_t verbs = 0;
    lex.scan([&](const lexicon_entry& e) {
        if (!is_verb_category(e.category)) return true;
        if (const auto row = conj_parts(e.word, e.cls)) {
            const std::string stem(row->stem);
            tails.push_back(stem + std::string(row->past) + "aar");
            tails.push_back(stem + std::string(row->inf));
            tails.push_back(stem + std::string(row->avp));
        }
        return ++verbs < 400;
    });
    for (const auto number : {"2", "15", "1992", "3.5", "07"})
        for (const auto joint : {"", "-"})
            for (const auto& tail : tails)
                compare(c, lex, number + std::string(joint) + tail, layers);
    expect_no_difference(c);
}

TEST(ExtendedGuarantee, NumbersWithLettersJoinedToThem) {
    compare_numbers_with_letters(extended_over_rules);
}

TEST(GuessGuarantee, NumbersWithLettersJoinedToThem) {
    compare_numbers_with_letters(guess_over_extended);
}

TEST(ExtendedGuarantee, TheSampleSentences) { compare_sample_sentences(extended_over_rules); }

TEST(GuessGuarantee, TheSampleSentences) { compare_sample_sentences(guess_over_extended); }

}  // namespace
}  // namespace moravil
