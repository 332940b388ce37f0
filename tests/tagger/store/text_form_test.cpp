#include "tagger/store/text_form.hpp"

#include <gtest/gtest.h>

#include <string>

namespace moravil {
namespace {

int error_of(std::string_view line) {
    try {
        parse_record(line);
    } catch (const record_syntax_error& e) {
        return e.code;
    }
    return 0;
}

TEST(ParseRecord, AcceptsTheTextFormOfEveryKind) {
    const std::vector<std::string_view> lines = {
        R"(markit("x",["a","b"]))",
        R"(words("onRu","num","x",[]))",
        R"(mytag([["nul","abc"],["nom","maram"]]))",
        R"(mytag([]))",
        R"(fstop("nul"))",
        R"(count(12))",
        R"(counting(-32768))",
        R"(linenumber( 7))",
        R"(wd("x",[[]]))",
        R"(sent11([[[["a"]]]]))",
        R"(word("a","b","c") trailing text is ignored)",
    };
    for (auto line : lines) {
        const record r = parse_record(line);
        EXPECT_EQ(parse_record(record_text(r)), r) << line;
    }
}

TEST(ParseRecord, ReadsFieldsIntoValues) {
    const record r = parse_record(R"(words("onRu","num","x",[]))");
    EXPECT_EQ(r, make_words("onRu", "num", "x"));
    const record c = parse_record("count( -12)");
    EXPECT_EQ(c, make_counter(record_kind::count, -12));
}

TEST(ParseRecord, RejectsBrokenLinesWithTheirCodes) {
    struct row {
        std::string_view line;
        int code;
    };
    const std::vector<row> rows = {
        {R"(markit("x", ["a","b"]))", 1405},  // a blank before the list
        {R"( markit("x",["a","b"]))", 1407},  // a leading blank
        {R"(Markit("x",["a","b"]))", 1407},   // names are case-sensitive
        {"", 1407},                           // an empty line
        {"mytag", 1408},                      // no fields
        {R"(words"a")", 1407},                // the name runs to "(" or the end
        {R"(fstop("a"")", 1409},              // no ")" after the last field
        {R"(markit("x";["a"]))", 1409},       // a wrong field separator
        {R"(markit("x",["a";"b"]))", 1406},   // a wrong element separator
        {R"(markit("x",["a")", 1406},         // a list without its end
        {R"(markit(x,["a"]))", 1403},         // a symbol without its quote
        {R"(markit("x",[a]))", 1403},
        {R"(count(x))", 1401},
        {R"(count(-))", 1401},
        {R"(count(32768))", 1401},
        {R"(count(-32769))", 1401},
        {R"(fstop("abc)", 1409},  // an unclosed symbol ends the line
        {R"(markit("x",["abc))", 1406},
        {R"(mytag(["a"]))", 1405},  // an analyses list holds lists
    };
    for (const auto& r : rows) EXPECT_EQ(error_of(r.line), r.code) << r.line;
}

// The report says in words what was wrong where the reading stopped.
TEST(ParseRecord, SaysWhatIsWrongInABrokenLine) {
    const struct {
        std::string_view line;
        std::size_t column;
        std::string_view what;
    } rows[] = {
        {R"(markit(abc,["a"]))", 7, "expected '\"' to open the quoted word"},
        {R"(markit("abc"["a"]))", 12, "expected ',' after the word of markit"},
        {R"(words("a","noun","",[])", 22,
         "expected ')' after the info list, the last field of words"},
        {R"(markit("x",["a" "b"]))", 15,
         "expected ',' or ']' after an item of a list in the analysis"},
        {R"(markit("x","a"))", 11, "expected '[' to open a list in the analysis"},
        {"mytag", 5, "expected '(' after mytag"},
        {R"(count(x))", 6, "expected a whole number from -32768 to 32767 as the count"},
        {R"(Words("a"))", 0,
         "the line does not begin with a record name such as words, markit or mytag"},
    };
    for (const auto& r : rows) {
        try {
            parse_record(r.line);
            ADD_FAILURE() << r.line << " was read";
        } catch (const record_syntax_error& e) {
            EXPECT_EQ(e.column, r.column) << r.line;
            EXPECT_EQ(e.what, r.what) << r.line;
        }
    }
}

TEST(WriteValue, EscapesOnlyQuoteBackslashAndLineBreak) {
    const std::string odd = "a\"b\\c\nd\x80\xff\tz";
    std::string out;
    write_symbol(out, odd);
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\nd\x80\xff\tz\"");
    const record r = make_markit(odd, {odd, "\\n", "\\x"});
    EXPECT_EQ(parse_record(record_text(r)), r);
}

TEST(ReadSymbol, KeepsABackslashBeforeAnyOtherCharacter) {
    // \t is not an escape: the backslash stays; \" then closes nothing, the line ends the symbol.
    EXPECT_EQ(error_of(R"(fstop("a\tb\"))"), 1409);
    const record ok = parse_record(R"(fstop("a\tb"))");
    EXPECT_EQ(*ok.fields[0].symbol(), "a\\tb");
}

TEST(WriteRecord, WritesNoBlanks) {
    EXPECT_EQ(record_text(make_mytag({{"nul", "abc"}, {"nom", "maram"}})),
              R"(mytag([["nul","abc"],["nom","maram"]]))");
    EXPECT_EQ(record_text(make_markit("anaittiRkum", {"dat", "anaittu", "conj"})),
              R"(markit("anaittiRkum",["dat","anaittu","conj"]))");
    EXPECT_EQ(record_text(make_counter(record_kind::counting, -5)), "counting(-5)");
}

}  // namespace
}  // namespace moravil
