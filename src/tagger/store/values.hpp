// The value types of stored records and of analyses: symbols, 16-bit integers, lists; the
// fifteen record kinds; word analyses and tagged sentences.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace moravil {

// The analysis of one word: main tag, stem, further tags (special forms: ["spl", literal],
// ["nul", token], a user's tag list copied unchanged).
using word_analysis = std::vector<std::string>;
// The analyses of one sentence, in word order.
using tagged_sentence = std::vector<word_analysis>;

// A stored value: a symbol (byte string), a 16-bit integer or a list of values.
struct value {
    std::variant<std::string, std::int16_t, std::vector<value>> data;

    const std::string* symbol() const { return std::get_if<std::string>(&data); }
    const std::int16_t* integer() const { return std::get_if<std::int16_t>(&data); }
    const std::vector<value>* list() const { return std::get_if<std::vector<value>>(&data); }
    friend bool operator==(const value&, const value&) = default;
};
using value_list = std::vector<value>;

// The record kinds in their declared order; the reader compares names in this order.
enum class record_kind : int {
    fstop,
    markit,
    mytag,
    transliteration,
    linenumber,
    sents,
    words,
    word,
    wd,
    count,
    counting,
    filename,
    counter,
    datafile,
    sent11,
};
inline constexpr int record_kind_count = 15;

// The stored name of a kind ("fstop", "markit", ...).
std::string_view record_name(record_kind kind);

struct record {
    record_kind kind;
    std::vector<value> fields;
    friend bool operator==(const record&, const record&) = default;
};

// Value builders.
value make_symbol(std::string_view s);
value make_integer(std::int16_t i);
value make_symbol_list(const std::vector<std::string>& symbols);
value make_analyses_list(const tagged_sentence& sentence);
// The symbols of a symbol-list value (elements that are not symbols are skipped).
std::vector<std::string> symbols_of(const value& list);
// The analyses of an analyses-list value.
tagged_sentence analyses_of(const value& list);

// Record builders for the kinds the tagger stores itself.
record make_words(std::string_view word, std::string_view category, std::string_view cls,
                  const std::vector<std::string>& info = {});
record make_markit(std::string_view word, const word_analysis& analysis);
record make_mytag(const tagged_sentence& sentence);
record make_fstop(std::string_view token);
record make_counter(record_kind kind, std::int16_t n);

}  // namespace moravil
