#include "output/universal_table.hpp"

#include <stdexcept>
#include <utility>

namespace moravil::output {

namespace {

std::vector<std::string> fields_of(std::string_view line) {
    std::vector<std::string> fields;
    while (true) {
        const auto tab = line.find('\t');
        const auto field = line.substr(0, tab);
        fields.emplace_back(field == "-" ? std::string_view{} : field);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    return fields;
}

using field_list = std::vector<std::string>;

// Appends a row of the fields (the kind's name first) to the table's rows of its kind, each
// field after the name in its place of the row.
template <auto rows, std::size_t size>
void store_row(universal_table& t, const field_list& f) {
    [&]<std::size_t... i>(std::index_sequence<i...>) { (t.*rows).push_back({f[i + 1]...}); }
    (std::make_index_sequence<size - 1>{});
}

// One kind of row: its name, its number of fields (the name included) and where it is stored.
struct row_kind {
    std::string_view name;
    std::size_t size;
    void (*store)(universal_table&, const field_list&);
};

template <auto rows, std::size_t size>
constexpr row_kind kind(std::string_view name) {
    return {name, size, &store_row<rows, size>};
}

// Every kind of row the table file may hold; one new kind is one new line here.
constexpr row_kind row_kinds[] = {
    kind<&universal_table::tags, 4>("tag"),
    kind<&universal_table::nouns_of, 4>("noun-of"),
    kind<&universal_table::persons, 4>("person"),
    kind<&universal_table::clause_ends, 3>("clause-end"),
    kind<&universal_table::after_tags, 3>("after"),
    kind<&universal_table::auxiliaries, 2>("auxiliary"),
    kind<&universal_table::noun_adjective_tags, 2>("noun-adjective"),
    kind<&universal_table::whole_tags, 2>("whole-tag"),
    kind<&universal_table::wholes, 2>("whole"),
    kind<&universal_table::joined, 4>("joined"),
    kind<&universal_table::numerals, 4>("numeral"),
    kind<&universal_table::quoting, 2>("quoting"),
    kind<&universal_table::guessed, 3>("guessed"),
    kind<&universal_table::verbal_cases, 2>("verbal-case"),
    kind<&universal_table::derived, 4>("derived"),
    kind<&universal_table::endings, 3>("ending"),
    kind<&universal_table::classes, 3>("class"),
    kind<&universal_table::words, 5>("word"),
    kind<&universal_table::clitics, 6>("clitic"),
    kind<&universal_table::noun_endings, 3>("noun-ending"),
    kind<&universal_table::noun_classes, 3>("noun-class"),
    kind<&universal_table::adjective_classes, 4>("adjective-class"),
    kind<&universal_table::case_splits, 8>("case-split"),
    kind<&universal_table::split_words, 8>("split-word"),
    kind<&universal_table::verb_lemmas, 4>("verb-lemma"),
    kind<&universal_table::obliques, 4>("oblique"),
    kind<&universal_table::verbal_nouns, 5>("verbal-noun"),
    kind<&universal_table::verb_postpositions, 6>("verb-postposition"),
    kind<&universal_table::aspects, 6>("aspect"),
    kind<&universal_table::written_aspects, 4>("written-aspect"),
    kind<&universal_table::aux_tags, 4>("aux-tag"),
    kind<&universal_table::marks, 4>("mark"),
};

// Adds the row of the fields to its kind's rows; false for an unknown kind or a wrong count.
bool add_row(universal_table& t, const field_list& f) {
    for (const auto& k : row_kinds) {
        if (k.name == f[0] && k.size == f.size()) {
            k.store(t, f);
            return true;
        }
    }
    return false;
}

}  // namespace

std::variant<universal_table, table_error> parse_universal_table(std::string_view text) {
    universal_table table;
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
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
    static const universal_table table = [] {
        auto parsed = parse_universal_table(shipped_universal_table_text());
        if (const auto* error = std::get_if<table_error>(&parsed))
            throw std::logic_error("data/universal.tab:" + std::to_string(error->line) + ": " +
                                   error->what);
        return std::get<universal_table>(std::move(parsed));
    }();
    return table;
}

}  // namespace moravil::output
