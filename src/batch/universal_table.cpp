/*
 * Parses the tab-separated table that drives the conversion to universal words, and keeps one
 * parsed copy of the shipped table for the whole program. Each row's first field names its kind,
 * which decides both the list it joins and the number of fields it must have. Parsing stops at the
 * first row that fits no kind, so a caller gets either a complete table or an error, not a partial
 * table. Rows keep their order from the text, which matters to lookups that take the first match.
 */
#include "batch/universal_table.hpp"

#include <stdexcept>

namespace moravil::batch {

namespace {

// Splits at every tab and turns a lone "-" into an empty field, so "word<tab>-<tab>x" written with
// real tabs gives "word", "" and "x". A tab at the end gives one more empty field, which counts
// towards the row's size.
std::vector<std::string> fields_of(std::string_view line) {
    std::vector<std::string> fields;
    // The field is stored before the test for the end, so the result has at least one field and
    // the caller may read the first without checking.
    while (true) {
        const auto tab = line.find('\t');
        const auto field = line.substr(0, tab);
        fields.emplace_back(field == "-" ? std::string_view{} : field);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    return fields;
}

// Adds the row of the fields to its kind's rows; false for an unknown kind or a wrong count.
bool add_row(universal_table& t, const std::vector<std::string>& f) {
    const auto& kind = f[0];
    // The count includes the kind itself: a "tag" row has 4 fields, the kind and three values. A
    // new kind needs its own branch here, or its rows are refused.
    const auto n = f.size();
    if (kind == "tag" && n == 4)
        t.tags.push_back({f[1], f[2], f[3]});
    else if (kind == "noun-of" && n == 4)
        t.nouns_of.push_back({f[1], f[2], f[3]});
    else if (kind == "person" && n == 4)
        t.persons.push_back({f[1], f[2], f[3]});
    else if (kind == "clause-end" && n == 3)
        t.clause_ends.push_back({f[1], f[2]});
    else if (kind == "after" && n == 3)
        t.after_tags.push_back({f[1], f[2]});
    else if (kind == "whole-tag" && n == 2)
        t.whole_tags.push_back(f[1]);
    else if (kind == "whole" && n == 2)
        t.wholes.push_back(f[1]);
    else if (kind == "joined" && n == 4)
        t.joined.push_back({f[1], f[2], f[3]});
    else if (kind == "numeral" && n == 4)
        t.numerals.push_back({f[1], f[2], f[3]});
    else if (kind == "quoting" && n == 2)
        t.quoting.push_back(f[1]);
    else if (kind == "guessed" && n == 3)
        t.guessed.push_back({f[1], f[2]});
    else if (kind == "verbal-case" && n == 2)
        t.verbal_cases.push_back(f[1]);
    else if (kind == "derived" && n == 4)
        t.derived.push_back({f[1], f[2], f[3]});
    else if (kind == "ending" && n == 3)
        t.endings.push_back({f[1], f[2]});
    else if (kind == "class" && n == 3)
        t.classes.push_back({f[1], f[2]});
    else if (kind == "word" && n == 5)
        t.words.push_back({f[1], f[2], f[3], f[4]});
    else if (kind == "clitic" && n == 6)
        t.clitics.push_back({f[1], f[2], f[3], f[4], f[5]});
    else if (kind == "noun-ending" && n == 3)
        t.noun_endings.push_back({f[1], f[2]});
    else if (kind == "adjective-class" && n == 4)
        t.adjective_classes.push_back({f[1], f[2], f[3]});
    else if (kind == "noun-class" && n == 3)
        t.noun_classes.push_back({f[1], f[2]});
    else if (kind == "case-split" && n == 8)
        t.case_splits.push_back({f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    else if (kind == "split-word" && n == 8)
        t.split_words.push_back({f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    else if (kind == "verb-lemma" && n == 4)
        t.verb_lemmas.push_back({f[1], f[2], f[3]});
    else if (kind == "oblique" && n == 4)
        t.obliques.push_back({f[1], f[2], f[3]});
    else if (kind == "aspect" && n == 6)
        t.aspects.push_back({f[1], f[2], f[3], f[4], f[5]});
    else if (kind == "aux-tag" && n == 4)
        t.aux_tags.push_back({f[1], f[2], f[3]});
    else if (kind == "mark" && n == 4)
        t.marks.push_back({f[1], f[2], f[3]});
    else
        return false;
    return true;
}

}  // namespace

std::variant<universal_table, table_error> parse_universal_table(std::string_view text) {
    universal_table table;
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        // The last line may lack its newline; the rest then becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before comments and blank lines are skipped, so an error gives the line's place
        // in the text.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const auto fields = fields_of(line);
        if (!add_row(table, fields))
            return table_error{number,
                               "no row of this kind and size: \"" + std::string(line) + "\""};
    }
    return table;
}

const universal_table& shipped_universal_table() {
    // Built on the first call and shared afterwards; the language makes this initialization safe
    // when several threads arrive together. A bad shipped table throws instead of returning, and
    // as the table then stays uninitialized, the next call parses again.
    static const universal_table table = [] {
        auto parsed = parse_universal_table(shipped_universal_table_text());
        if (const auto* error = std::get_if<table_error>(&parsed))
            throw std::logic_error("data/universal.tab:" + std::to_string(error->line) + ": " +
                                   error->what);
        return std::get<universal_table>(std::move(parsed));
    }();
    return table;
}

}  // namespace moravil::batch
