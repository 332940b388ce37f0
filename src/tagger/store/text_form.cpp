#include "tagger/store/text_form.hpp"

#include <array>
#include <charconv>
#include <limits>

#include "tagger/store/stop.hpp"

namespace moravil {

void write_symbol(std::string& out, std::string_view s) {
    out.push_back('"');
    for (char c : s) {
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

struct kind_schema {
    std::string_view name;
    std::array<field_type, 4> fields;
    std::size_t field_count;
};

// In declared order: the reader takes the first name that matches.
constexpr std::array<kind_schema, record_kind_count> schemas = {{
    {"fstop", {sym}, 1},
    {"markit", {sym, sym_list}, 2},
    {"mytag", {analyses}, 1},
    {"transliteration", {sym}, 1},
    {"linenumber", {num}, 1},
    {"sents", {sym}, 1},
    {"words", {sym, sym, sym, sym_list}, 4},
    {"word", {sym, sym, sym}, 3},
    {"wd", {sym, analyses}, 2},
    {"count", {num}, 1},
    {"counting", {num}, 1},
    {"filename", {sym}, 1},
    {"counter", {sym}, 1},
    {"datafile", {sym}, 1},
    {"sent11", {nested}, 1},
}};

class line_parser {
  public:
    explicit line_parser(std::string_view line) : line_(line) {}

    record parse() {
        const auto kind = parse_name();
        expect('(', error_code::no_field_opening);
        const auto& schema = schemas[static_cast<std::size_t>(kind)];
        record r{kind, {}};
        r.fields.reserve(schema.field_count);
        for (std::size_t k = 0; k < schema.field_count; ++k) {
            r.fields.push_back(parse_field(schema.fields[k]));
            expect(k + 1 < schema.field_count ? ',' : ')', error_code::bad_field_separator);
        }
        return r;
    }

  private:
    [[noreturn]] void fail(int code) const { throw record_syntax_error{code, pos_}; }

    bool at(char c) const { return pos_ < line_.size() && line_[pos_] == c; }

    void expect(char c, int code) {
        if (!at(c)) fail(code);
        ++pos_;
    }

    record_kind parse_name() {
        const auto end = line_.find_first_of("(),]");
        const auto name = line_.substr(0, end);
        for (std::size_t k = 0; k < schemas.size(); ++k) {
            if (schemas[k].name == name) {
                pos_ = name.size();
                return static_cast<record_kind>(k);
            }
        }
        fail(error_code::unknown_record_name);
    }

    value parse_field(field_type type) {
        if (type.is_integer) return parse_integer();
        return parse_nested(type.depth);
    }

    value parse_nested(int depth) {
        if (depth == 0) return parse_symbol();
        expect('[', error_code::no_list_opening);
        value_list items;
        if (at(']')) {
            ++pos_;
            return value{std::move(items)};
        }
        while (true) {
            items.push_back(parse_nested(depth - 1));
            if (at(',')) {
                ++pos_;
            } else if (at(']')) {
                ++pos_;
                return value{std::move(items)};
            } else {
                fail(error_code::bad_list_separator);
            }
        }
    }

    value parse_symbol() {
        expect('"', error_code::no_opening_quote);
        std::string s;
        while (pos_ < line_.size() && line_[pos_] != '"') {
            char c = line_[pos_++];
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

    value parse_integer() {
        while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
        const auto start = pos_;
        if (at('-')) ++pos_;
        const auto digits = pos_;
        while (pos_ < line_.size() && line_[pos_] >= '0' && line_[pos_] <= '9') ++pos_;
        if (pos_ == digits) fail(error_code::bad_integer);
        long long n = 0;
        const auto* first = line_.data() + start;
        const auto [ptr, ec] = std::from_chars(first, line_.data() + pos_, n);
        if (ec != std::errc{} || n < std::numeric_limits<std::int16_t>::min() ||
            n > std::numeric_limits<std::int16_t>::max())
            fail(error_code::bad_integer);
        return value{static_cast<std::int16_t>(n)};
    }

    std::string_view line_;
    std::size_t pos_ = 0;
};

}  // namespace

record parse_record(std::string_view line) { return line_parser(line).parse(); }

}  // namespace moravil
