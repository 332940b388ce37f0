/*
 * Lists the principal parts of verbs, one line of seven tab-separated columns each.
 * run_forms_mode() parses its options, loads the lexicon into a store, builds the whole listing in
 * memory and writes it at the end, so a lexicon that fails to load leaves standard output empty. A
 * record and a root without a verb record take different paths but must give the same number of
 * columns.
 */
#include "batch/forms_mode.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tagger/store/lexicon.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/stop.hpp"
#include "tagger/verbs/verb_classes.hpp"

namespace moravil::batch {

namespace {

constexpr std::string_view forms_usage = "usage: moravil --forms [--lexicon FILE] [ROOT...]\n";
constexpr std::string_view no_form = "-";

struct forms_options {
    std::string lexicon = "mywords.dat";
    // Views into the arguments, which must outlive these options.
    std::vector<std::string_view> roots;
    bool help = false;
};

// The options, or nothing after reporting a wrong one with the usage on standard error.
std::optional<forms_options> parse_forms_options(std::span<const std::string_view> args) {
    forms_options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto a = args[i];
        if (a == "--forms") continue;
        // Parsing goes on after --help, so a wrong option later on the line still ends in the
        // usage error.
        if (a == "--help") {
            o.help = true;
            continue;
        }
        // The next argument is taken whatever it looks like. A --lexicon that comes last fails
        // this test and gets its own message in the branch below.
        if (a == "--lexicon" && i + 1 < args.size()) {
            o.lexicon = args[++i];
            continue;
        }
        // A root can't begin with "-", since it would be refused here.
        if (a.starts_with("-")) {
            const std::string what = a == "--lexicon" ? "--lexicon needs a file name"
                                                      : "unknown option " + std::string(a);
            std::fprintf(stderr, "moravil: %s\n%.*s", what.c_str(),
                         static_cast<int>(forms_usage.size()), forms_usage.data());
            return std::nullopt;
        }
        o.roots.push_back(a);
    }
    return o;
}

// The record's line: the forms its class builds for its word, as the form builders join them.
void append_forms(std::string& out, const lexicon_entry& e) {
    // An empty row means the class gives no parts for this word, and all four forms become "-".
    // Otherwise each form is the stem plus its ending; the future alone has the tail between the
    // two.
    const auto row = conj_parts(e.word, e.cls);
    const std::string forms[] = {
        row ? std::string(row->stem) + std::string(row->past) : std::string(no_form),
        row ? std::string(row->stem) + std::string(row->tail) + std::string(row->future)
            : std::string(no_form),
        row ? std::string(row->stem) + std::string(row->inf) : std::string(no_form),
        row ? std::string(row->stem) + std::string(row->avp) : std::string(no_form),
    };
    out.append(e.word).append("\t").append(e.category).append("\t");
    out.append(e.cls.empty() ? no_form : e.cls);
    for (const auto& f : forms) out.append("\t").append(f);
    out.append("\n");
}

void append_unknown(std::string& out, std::string_view root) {
    out.append(root);
    // Six fillers stand for category, class and the four forms; keep the count in step with
    // append_forms().
    for (int i = 0; i < 6; ++i) out.append("\t").append(no_form);
    out.append("\n");
}

// Records of the root in other categories are passed over; null when none is a verb.
const lexicon_entry* first_verb_record(const lexicon& lex, std::string_view root) {
    for (const auto& e : lex.lookup(root))
        if (is_verb_category(e.category)) return &e;
    return nullptr;
}

std::string forms_listing(const lexicon& lex, const forms_options& o) {
    std::string out;
    if (o.roots.empty()) {
        lex.scan([&](const lexicon_entry& e) {
            if (is_verb_category(e.category)) append_forms(out, e);
            return true;
        });
    }
    // Roots are answered in the order given, and one named twice gets two lines.
    for (const auto root : o.roots) {
        if (const lexicon_entry* e = first_verb_record(lex, root))
            append_forms(out, *e);
        else
            append_unknown(out, root);
    }
    return out;
}

}  // namespace

bool wants_forms(std::span<const std::string_view> args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--forms") return true;
        // Skips the file name, so in "--lexicon --forms" the second word names a file and the
        // answer is false.
        if (args[i] == "--lexicon") ++i;
    }
    return false;
}

int run_forms_mode(std::span<const std::string_view> args) {
    const auto o = parse_forms_options(args);
    if (!o) return 2;
    // Answered before the lexicon is read, so help works without a lexicon file.
    if (o->help) {
        std::fwrite(forms_usage.data(), 1, forms_usage.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    record_store store;
    try {
        read_records(store, o->lexicon);
    } catch (const stop& s) {
        std::string where = s.file;
        if (s.line > 0) where += ":" + std::to_string(s.line);
        std::fprintf(stderr, "moravil: %s: error %d (%s)\n", where.c_str(), s.code, s.what.c_str());
        return 1;
    }
    const std::string out = forms_listing(store.lex(), *o);
    // The flush is checked too, since fwrite may only fill the buffer and a full disk then shows
    // up at the flush.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "moravil: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

}  // namespace moravil::batch
