/*
 * Converts values and records to text and back. Writing appends to the caller's string, recurses
 * through nested lists and takes the shape from the value itself. Reading follows the schemas
 * table: line_parser finds the record name, then reads each field in the shape its row asks for.
 * pos_ is the one cursor the parse methods share and move forward, and fail reports it as the
 * error column.
 */
#include "tagger/store/text_form.hpp"

#include <array>
#include <charconv>
#include <limits>

#include "tagger/store/stop.hpp"

namespace moravil {

void write_symbol(std::string& out, std::string_view s) {
    out.push_back('"');
    for (char c : s) {
        // Escaping the line break keeps a record on one line, and escaping the quote keeps it from
        // ending the symbol: a"b is written as "a\"b".
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            default:
                out.push_back(c);
        }
    }
    out.push_back('"');
}

namespace {

// Writes "[", the items separated by ",", "]", each item by write_item.
template <class Items, class Write>
void write_list(std::string& out, const Items& items, Write write_item) {
    out.push_back('[');
    bool first = true;
    for (const auto& item : items) {
        if (!first) out.push_back(',');
        first = false;
        write_item(out, item);
    }
    out.push_back(']');
}

}  // namespace

void write_value(std::string& out, const value& v) {
    if (const auto* s = v.symbol()) {
        write_symbol(out, *s);
    } else if (const auto* i = v.integer()) {
        out.append(std::to_string(*i));
    } else if (const auto* items = v.list()) {
        // Each item goes back through write_value, so lists of any depth are written, with no
        // check against the schema.
        write_list(out, *items, [](std::string& o, const value& item) { write_value(o, item); });
    }
}

void write_analysis(std::string& out, const word_analysis& analysis) {
    write_list(out, analysis, [](std::string& o, const std::string& s) { write_symbol(o, s); });
}

void write_analyses(std::string& out, const tagged_sentence& sentence) {
    write_list(out, sentence, [](std::string& o, const word_analysis& a) { write_analysis(o, a); });
}

void write_record(std::string& out, const record& r) {
    out.append(record_name(r.kind));
    out.push_back('(');
    for (std::size_t k = 0; k < r.fields.size(); ++k) {
        if (k) out.push_back(',');
        write_value(out, r.fields[k]);
    }
    out.push_back(')');
}

std::string record_text(const record& r) {
    std::string out;
    write_record(out, r);
    return out;
}

namespace {

// What a field holds: a symbol, an integer, or lists nested `depth` deep around symbols.
struct field_type {
    bool is_integer = false;
    int depth = 0;
};
constexpr field_type sym{false, 0};
constexpr field_type num{true, 0};
constexpr field_type sym_list{false, 1};
constexpr field_type analyses{false, 2};
constexpr field_type nested{false, 4};

// Four places fit the widest kind, words; a shorter row leaves default entries at the end, and
// field_count keeps the parser off them.
struct kind_schema {
    std::string_view name;
    std::array<field_type, 4> fields;
    std::size_t field_count;
    std::array<std::string_view, 4> field_names;  // what each field holds, for the error reports
};

// In declared order: the reader takes the first name that matches.
constexpr std::array<kind_schema, record_kind_count> schemas = {{
    {"fstop", {sym}, 1, {"tag"}},
    {"markit", {sym, sym_list}, 2, {"word", "analysis"}},
    {"mytag", {analyses}, 1, {"list of analyses"}},
    {"transliteration", {sym}, 1, {"text"}},
    {"linenumber", {num}, 1, {"line number"}},
    {"sents", {sym}, 1, {"sentence"}},
    {"words", {sym, sym, sym, sym_list}, 4, {"word", "category", "class", "info list"}},
    {"word", {sym, sym, sym}, 3, {"word", "category", "class"}},
    {"wd", {sym, analyses}, 2, {"word", "list of analyses"}},
    {"count", {num}, 1, {"count"}},
    {"counting", {num}, 1, {"count"}},
    {"filename", {sym}, 1, {"file name"}},
    {"counter", {sym}, 1, {"name"}},
    {"datafile", {sym}, 1, {"file name"}},
    {"sent11", {nested}, 1, {"sentence"}},
}};

// Holds only a view of the line, so the line must outlive the parser; the record that parse
// returns owns its strings.
class line_parser {
  public:
    explicit line_parser(std::string_view line) : line_(line) {}

    record parse() {
        const auto kind = parse_name();
        const auto& schema = schemas[static_cast<std::size_t>(kind)];
        expect('(', error_code::no_field_opening,
               [&] { return "after " + std::string(schema.name); });
        record r{kind, {}};
        r.fields.reserve(schema.field_count);
        for (std::size_t k = 0; k < schema.field_count; ++k) {
            // Set before the field is parsed, since the error texts name the field being read.
            field_ = schema.field_names[k];
            r.fields.push_back(parse_field(schema.fields[k]));
            const bool last = k + 1 == schema.field_count;
            // For markit a ',' must follow the first field and a ')' the second, so markit("a")
            // fails with 1409.
            expect(last ? ')' : ',', error_code::bad_field_separator, [&] {
                return "after the " + std::string(field_) +
                       (last ? ", the last field of " : " of ") + std::string(schema.name);
            });
        }
        return r;
    }

  private:
    [[noreturn]] void fail(int code, std::string what) const {
        throw record_syntax_error{code, pos_, std::move(what)};
    }

    bool at(char c) const { return pos_ < line_.size() && line_[pos_] == c; }

    // The character must come next; the report says what it was expected for, in words that
    // are made only when it is missing.
    template <class Where>
    void expect(char c, int code, Where&& where) {
        // On failure pos_ still stands where c should have been, and fail reports that offset.
        if (!at(c)) fail(code, "expected '" + std::string(1, c) + "' " + where());
        ++pos_;
    }

    // Where the parser is, for the reports: in which field.
    std::string in_field() const { return "in the " + std::string(field_); }

    record_kind parse_name() {
        // With none of these bytes, end is npos and the whole line is the name: a bare words
        // matches here, then fails with 1408 for lack of a '('.
        const auto end = line_.find_first_of("(),]");
        const auto name = line_.substr(0, end);
        for (std::size_t k = 0; k < schemas.size(); ++k) {
            // Whole names are compared, so the row for word does not match a line that begins with
            // words.
            if (schemas[k].name == name) {
                pos_ = name.size();
                // The row index becomes the kind, so the rows must stand in the order of
                // record_kind.
                return static_cast<record_kind>(k);
            }
        }
        fail(error_code::unknown_record_name,
             "the line does not begin with a record name such as words, markit or mytag");
    }

    value parse_field(field_type type) {
        if (type.is_integer) return parse_integer();
        return parse_nested(type.depth);
    }

    // Each level takes one '[' and depth 0 reads a symbol, so symbols can stand only at the full
    // depth the schema gives.
    value parse_nested(int depth) {
        if (depth == 0) return parse_symbol();
        expect('[', error_code::no_list_opening, [&] { return "to open a list " + in_field(); });
        value_list items;
        // An empty list is accepted at every level; it must be caught before the loop, which
        // demands an item.
        if (at(']')) {
            ++pos_;
            return value{std::move(items)};
        }
        while (true) {
            items.push_back(parse_nested(depth - 1));
            // After a comma the loop needs another item, so ["a",] fails with 1403 at the ']'.
            if (at(',')) {
                ++pos_;
            } else if (at(']')) {
                ++pos_;
                return value{std::move(items)};
            } else {
                fail(error_code::bad_list_separator,
                     "expected ',' or ']' after an item of a list " + in_field());
            }
        }
    }

    value parse_symbol() {
        expect('"', error_code::no_opening_quote,
               [&] { return "to open the quoted " + std::string(field_); });
        std::string s;
        while (pos_ < line_.size() && line_[pos_] != '"') {
            char c = line_[pos_++];
            // A backslash before any other byte is kept, so \t gives two bytes, a backslash and a
            // t. Stepping over an escaped quote here keeps the loop from ending at it.
            if (c == '\\' && pos_ < line_.size()) {
                const char next = line_[pos_];
                if (next == 'n' || next == '\\' || next == '"') {
                    c = next == 'n' ? '\n' : next;
                    ++pos_;
                }
            }
            s.push_back(c);
        }
        if (pos_ < line_.size()) ++pos_;  // the closing quote; a symbol may also end the line
        return value{std::move(s)};
    }

    // Blanks are skipped before the number but not after it: count( 5) parses, while count(5 )
    // fails with 1409.
    value parse_integer() {
        while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
        const auto start = pos_;
        if (at('-')) ++pos_;
        const auto digits = pos_;
        while (pos_ < line_.size() && line_[pos_] >= '0' && line_[pos_] <= '9') ++pos_;
        if (pos_ == digits) fail(error_code::bad_integer, integer_wanted());
        // The wide type lets a value such as 40000 be read and then refused by the range check; ec
        // catches numbers too long even for it. pos_ is past the digits by then, so count(40000)
        // fails at offset 11.
        long long n = 0;
        const auto* first = line_.data() + start;
        const auto [ptr, ec] = std::from_chars(first, line_.data() + pos_, n);
        if (ec != std::errc{} || n < std::numeric_limits<std::int16_t>::min() ||
            n > std::numeric_limits<std::int16_t>::max())
            fail(error_code::bad_integer, integer_wanted());
        return value{static_cast<std::int16_t>(n)};
    }

    std::string integer_wanted() const {
        return "expected a whole number from -32768 to 32767 as the " + std::string(field_);
    }

    std::string_view line_;
    std::size_t pos_ = 0;
    std::string_view field_;  // the field being read
};

}  // namespace

record parse_record(std::string_view line) { return line_parser(line).parse(); }

}  // namespace moravil
