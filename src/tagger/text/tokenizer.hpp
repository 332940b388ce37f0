// Cutting a sentence into tokens: words, numbers, single marks and backquoted literals. The
// driver, the script renderer, the batch modes and the typed-line display all cut text this way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace moravil {

// A token cut off the front of a text; both views point into that text.
struct token_split {
    std::string_view token;
    std::string_view rest;  // everything after the token, blanks included
};

// True for the blank bytes 9 to 13 and 28 to 32.
bool is_blank(unsigned char c);
// True for a..z, A..Z and the code-page bytes 129 to 170 except 156 and 168.
bool is_letter(unsigned char c);

// The first token of the text after its blanks (blank_size): a letter followed by letters,
// digits, "_" and combining diacritics; a number; a character written in UTF-8 in more than one
// byte, with its diacritics; or any other single byte. Nothing when the text holds only blanks
// or is empty.
std::optional<token_split> next_token(std::string_view text);

// For a backquote token: the literal up to the first apostrophe of the rest becomes the word
// "!" + literal and the rest continues after the apostrophe. Any other word, or a backquote
// without an apostrophe after it, comes back unchanged.
std::pair<std::string, std::string_view> take_quoted(std::string_view word, std::string_view rest);

}  // namespace moravil
