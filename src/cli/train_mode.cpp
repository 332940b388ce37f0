/*
 * Trains a context model from treebank files. The sentences of all operands are pooled in order
 * and tagged once, and that tagging serves both the cross-validation and the final training on
 * everything. The model is saved before the report is written, so the figures appear only when
 * saving succeeded.
 */
#include "cli/train_mode.hpp"

#include <cstdio>

#include "cli/reports.hpp"
#include "context/cross_validation.hpp"
#include "tagger/store/records.hpp"

namespace moravil::cli {

using namespace context;

namespace {

// Used for the split and for the wording of the report, so the two agree.
constexpr unsigned folds = 10;

void report_fault(const model_fault& f) {
    std::string where = f.file;
    if (f.line > 0) where += ":" + std::to_string(f.line);
    report(where + ": " + f.what);
}

}  // namespace

int run_train_mode(const command_line& options) {
    const auto& treebanks = options.operands;
    const auto& model_out = options.model;
    if (treebanks.empty()) {
        report("--train needs the CoNLL-U files to train on");
        return 1;
    }
    record_store store;
    // Only the lexicon is taken from the command line's knowledge; the rest is left empty.
    if (!load_knowledge_or_report(store, {options.run.knowledge.lexicon, {}})) return 1;
    const auto& lex = store.lex();
    try {
        std::vector<gold_sentence> treebank;
        for (const auto& path : treebanks) {
            auto sentences = read_treebank(path);
            treebank.insert(treebank.end(), std::make_move_iterator(sentences.begin()),
                            std::make_move_iterator(sentences.end()));
        }
        const auto tagged = tag_treebank(lex, treebank);
        const training_settings settings;
        std::string out = std::to_string(treebank.size()) + " sentences; " + std::to_string(folds) +
                          "-fold cross-validation (sentence n held out in fold n mod " +
                          std::to_string(folds) +
                          "; the lexicon is the one given, which may have been built with "
                          "these sentences in view), F1:\n";
        out += cross_validation_report(cross_validate(lex, tagged, folds, settings));
        // These pointers refer into tagged, which must not change until train_model returns.
        std::vector<const tagged_treebank_sentence*> all;
        for (const auto& s : tagged) all.push_back(&s);
        const auto path = model_out.empty() ? std::string(model_file_name) : model_out;
        save_model(train_model(lex, all, settings), path);
        out += "model written to " + path + "\n";
        return write_out(out) && finish_output(true) ? 0 : 1;
    } catch (const model_fault& f) {
        report_fault(f);
        return 1;
    }
}

}  // namespace moravil::cli
