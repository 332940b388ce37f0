// Form-encoded bodies, the data checks and the JSON strings of the answers.
#include "server/form_data.hpp"

#include <gtest/gtest.h>

#include "server/data_checks.hpp"
#include "server/json.hpp"

namespace moravil::server {
namespace {

TEST(FormData, EscapesAreUndoneAndALaterValueReplacesAnEarlier) {
    process_params params;
    // Two ampersands in a row add no entry, while tokenizer without an equals sign does, so the
    // five keys are data, tokenizer, model, bad and odd. An escape without two hex digits stays as
    // written, as does the lone percent sign at the end.
    read_form("data=a+b%0A%E0%AE%85&&tokenizer&model=x&model=moravil%2Dr&bad=%4&odd=%zz%", params);
    EXPECT_EQ(params.at("data"), "a b\n\xE0\xAE\x85");
    EXPECT_EQ(params.at("tokenizer"), "");  // present, with an empty value
    EXPECT_EQ(params.at("model"), "moravil-r");
    EXPECT_EQ(params.at("bad"), "%4");
    EXPECT_EQ(params.at("odd"), "%zz%");
    EXPECT_EQ(params.size(), 5u);
}

TEST(DataChecks, TheFirstFaultNamesItsLineAndByte) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"avan\r\nஅவன்\n", std::nullopt},
        {"avan\nvandtaan \xE0\xAE\n", "line 2: byte 10: invalid UTF-8 byte E0"},
        {"\xC0\x80", "line 1: byte 1: invalid UTF-8 byte C0"},         // overlong
        {"x\n\xED\xA0\x80", "line 2: byte 1: invalid UTF-8 byte ED"},  // a surrogate
        {"1234567890123456\n12345678901234567\n", "line 2 is longer than 16 bytes"},
        {std::string("a\0b", 3), std::nullopt},
    };
    for (const auto& [data, fault] : cases) EXPECT_EQ(data_fault(data, 16), fault) << data;
}

TEST(DataChecks, TextBeyondAsciiIsNotTheTransliteration) {
    EXPECT_EQ(beyond_translit("ab\ncd\xC3\xA9"),
              "line 2: byte 3: a character beyond ASCII is not the transliteration (send Unicode "
              "text with the tokenizer, or input=horizontal)");
    EXPECT_EQ(beyond_translit("ab\ncd"), std::nullopt);
}

TEST(Json, QuotesBackslashesAndControlCharactersAreEscaped) {
    std::string out;
    // The length 16 is 13 single bytes plus the three of the Tamil letter. 7F and the letter pass
    // through unescaped; 01 and 1F do not.
    append_json_string(out, std::string("a\"b\\c\nd\te\x01\x1F\x7F அ", 16));
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\nd\\te\\u0001\\u001f\x7F அ\"");
}

}  // namespace
}  // namespace moravil::server
