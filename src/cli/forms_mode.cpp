/*
 * Lists the lexicon's verbs as tab-separated lines. The whole listing is built in memory, from a
 * scan of the records or from one lookup per root, and written only then, so no line reaches
 * standard output when the lexicon fails to load.
 */
#include "cli/forms_mode.hpp"

#include <string>

#include "cli/reports.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/records.hpp"
#include "tagger/verbs/principal_parts.hpp"

namespace moravil::cli {

namespace {

constexpr std::string_view no_form = "-";

// The record's line: the forms its class builds for its word.
void append_forms(std::string& out, const lexicon_entry& e) {
    out.append(e.word).append("\t").append(e.category).append("\t");
    out.append(e.cls.empty() ? no_form : e.cls);
    for (const auto part : listed_parts)
        out.append("\t").append(class_form(e.word, e.cls, part).value_or(std::string(no_form)));
    out.append("\n");
}

void append_unknown(std::string& out, std::string_view root) {
    out.append(root);
    // Six dashes stand for the category, the class and the four forms, which keeps the columns in
    // step with append_forms; a change to listed_parts has to be matched here.
    for (int i = 0; i < 6; ++i) out.append("\t").append(no_form);
    out.append("\n");
}

std::string forms_listing(const lexicon& lex, const std::vector<std::string>& roots) {
    std::string out;
    if (roots.empty()) {
        lex.scan([&](const lexicon_entry& e) {
            if (is_verb_category(e.category)) append_forms(out, e);
            return true;
        });
    }
    // Operand order is kept, and a root named twice is listed twice.
    for (const auto& root : roots) {
        if (const lexicon_entry* e = lex.first_verb(root))
            append_forms(out, *e);
        else
            append_unknown(out, root);
    }
    return out;
}

}  // namespace

int run_forms_mode(const command_line& options) {
    record_store store;
    if (!load_knowledge_or_report(store, options.run.knowledge)) return 1;
    return finish_output(write_out(forms_listing(store.lex(), options.operands))) ? 0 : 1;
}

}  // namespace moravil::cli
