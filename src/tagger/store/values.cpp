/*
 * Builds values and records from plain strings and reads lists back. The record builders put
 * values in the order in which the parser's schemas list the fields, since a field is known only
 * by its place. symbols_of and analyses_of undo make_symbol_list and make_analyses_list, and give
 * an empty result for a value that is not a list.
 */
#include "tagger/store/values.hpp"

#include <array>

namespace moravil {

namespace {
// Indexed by the enum value, so the order must match record_kind. Records are written with these
// names, so each must be spelled as in the parser's schemas to be read back.
constexpr std::array<std::string_view, record_kind_count> record_names = {
    "fstop", "markit", "mytag",    "transliteration", "linenumber", "sents",    "words",  "word",
    "wd",    "count",  "counting", "filename",        "counter",    "datafile", "sent11",
};
}  // namespace

std::string_view record_name(record_kind kind) {
    return record_names[static_cast<std::size_t>(kind)];
}

value make_symbol(std::string_view s) { return value{std::string(s)}; }
value make_integer(std::int16_t i) { return value{i}; }

value make_symbol_list(const std::vector<std::string>& symbols) {
    value_list items;
    items.reserve(symbols.size());
    for (const auto& s : symbols) items.push_back(make_symbol(s));
    return value{std::move(items)};
}

value make_analyses_list(const tagged_sentence& sentence) {
    value_list items;
    items.reserve(sentence.size());
    for (const auto& a : sentence) items.push_back(make_symbol_list(a));
    return value{std::move(items)};
}

// Skipping shortens the result: a list of "a", 3 and "b" gives a and b.
std::vector<std::string> symbols_of(const value& list) {
    std::vector<std::string> out;
    if (const auto* items = list.list())
        for (const auto& v : *items)
            if (const auto* s = v.symbol()) out.push_back(*s);
    return out;
}

// An item that is not a list still gives an empty analysis, so the result has as many entries as
// the list.
tagged_sentence analyses_of(const value& list) {
    tagged_sentence out;
    if (const auto* items = list.list())
        for (const auto& v : *items) out.push_back(symbols_of(v));
    return out;
}

record make_words(std::string_view word, std::string_view category, std::string_view cls,
                  const std::vector<std::string>& info) {
    return record{
        record_kind::words,
        {make_symbol(word), make_symbol(category), make_symbol(cls), make_symbol_list(info)}};
}

record make_markit(std::string_view word, const word_analysis& analysis) {
    return record{record_kind::markit, {make_symbol(word), make_symbol_list(analysis)}};
}

record make_mytag(const tagged_sentence& sentence) {
    return record{record_kind::mytag, {make_analyses_list(sentence)}};
}

record make_fstop(std::string_view token) {
    return record{record_kind::fstop, {make_symbol(token)}};
}

// The integer goes in field 0, where increment_counter looks for it.
record make_counter(record_kind kind, std::int16_t n) { return record{kind, {make_integer(n)}}; }

}  // namespace moravil
