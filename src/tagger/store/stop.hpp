// The one error that ends the program: a numeric code with what happened and where.
#pragma once

#include <string>

namespace moravil {

// Error codes of the conditions the program does not handle.
namespace error_code {
inline constexpr int integer_overflow = 1031;
inline constexpr int channel_already_open = 1101;
inline constexpr int output_channel_reading = 1103;
inline constexpr int output_channel_closed = 1104;
inline constexpr int text_too_long = 1602;
inline constexpr int window_too_large = 1201;
inline constexpr int window_outside_screen = 1202;
inline constexpr int no_such_window = 1209;
inline constexpr int bad_integer = 1401;
inline constexpr int no_opening_quote = 1403;
inline constexpr int no_list_opening = 1405;
inline constexpr int bad_list_separator = 1406;
inline constexpr int unknown_record_name = 1407;
inline constexpr int no_field_opening = 1408;
inline constexpr int bad_field_separator = 1409;
inline constexpr int file_error_base = 7000;
}  // namespace error_code

// Thrown to end the program with an error report; main() restores the terminal, prints
// "moravil: " and its stop_message and exits with status 1.
struct stop {
    int code = 0;
    std::string what;
    std::string file;  // empty when no file is concerned
    long line = 0;     // 0 when no line is concerned
};

// The report of a stop that ends the program: "error CODE: what", then " (FILE)" or
// " (FILE, line N)" when a file is concerned.
std::string stop_message(const stop& s);

// The report of a stop as the batch modes give it, the place first: "FILE: error CODE (what)",
// or "FILE:N: error CODE (what)" when a line is concerned.
std::string stop_message_place_first(const stop& s);

// The file-open error code for an errno value: 7002 no such file, 7003 no such path,
// 7005 access denied (EACCES, EPERM, or a directory where a file is needed), else 7000 + errno.
int file_error_code(int errno_value);

// Throws the file-open stop for the file and errno value, with the system's reason.
[[noreturn]] void stop_file_error(const std::string& file, int errno_value);

}  // namespace moravil
