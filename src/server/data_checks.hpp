// What the data of a request must be before it is tagged: valid UTF-8 (the answer is JSON, which
// holds only characters) in lines no longer than the server allows; and how raw text is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace moravil::server {

// The first fault of the data, as one line: "line N: byte B: invalid UTF-8 byte XX" or
// "line N is longer than M bytes"; nothing when every line is sound. Lines end at LF.
std::optional<std::string> data_fault(std::string_view data, std::size_t max_line);

// The first line holding a character beyond ASCII, as "line N: byte B: ..." ; nothing when the
// data is all ASCII, as the transliteration is.
std::optional<std::string> beyond_translit(std::string_view data);

}  // namespace moravil::server
