// The text form of values and records, shared by every record file and by the screen:
// symbols in double quotes, integers in decimal, lists in brackets, records as name(fields).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tagger/store/values.hpp"

namespace moravil {

// Appends the text form of a value: a symbol in double quotes with \" for a quote, \\ for a
// backslash and \n for a line break, every other byte unchanged; an integer in decimal; a list
// as "[", its elements separated by ",", "]". No blanks anywhere.
void write_value(std::string& out, const value& v);
void write_symbol(std::string& out, std::string_view s);
void write_analysis(std::string& out, const word_analysis& analysis);
void write_analyses(std::string& out, const tagged_sentence& sentence);
// Appends a record: its name, "(", its fields separated by ",", ")".
void write_record(std::string& out, const record& r);
std::string record_text(const record& r);

// A line that breaks the text form: the reader's error code, the byte offset where it was
// found and what was wrong there in words ("expected ',' after the word of markit").
struct record_syntax_error {
    int code;
    std::size_t column;
    std::string what;
};

// Parses one record from the very start of a line (no line terminator, nothing skipped); text
// after the closing ")" is ignored. Throws record_syntax_error when the line breaks a rule:
// 1407 unknown name, 1408 no "(", 1409 no "," or ")" after a field, 1405 no "[", 1406 no ","
// or "]" after a list element, 1403 no opening quote, 1401 a bad or out-of-range integer.
record parse_record(std::string_view line);

}  // namespace moravil
