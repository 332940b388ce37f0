// The little JSON the interface answers with: strings written with the escapes JSON requires.
#pragma once

#include <string>
#include <string_view>

namespace moravil::server {

// Appends the text as a JSON string, quotes included. The text must be valid UTF-8; quote,
// backslash and the control characters are escaped, every other character is kept as it is.
void append_json_string(std::string& out, std::string_view text);

// Appends the text as append_json_string does, without the quotes: a piece of a longer string.
void append_json_escaped(std::string& out, std::string_view text);

}  // namespace moravil::server
