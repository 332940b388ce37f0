// Encoding and strict decoding of UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace moravil::utf8 {

// One code point read from the front of a text.
struct decoded {
    char32_t code;
    std::size_t length;  // bytes it took
};

// The code point at the front of the text; nothing when the bytes there are not well-formed
// UTF-8 (a stray continuation byte, a truncated sequence, an overlong form, a surrogate or a
// value above U+10FFFF) or the text is empty.
std::optional<decoded> decode(std::string_view text);

// Appends the UTF-8 encoding of a code point (at most U+10FFFF) to out.
void append(std::string& out, char32_t code);

}  // namespace moravil::utf8
