// Which tokens are punctuation marks: the one place that decides it, for the extended layer's
// reading of a mark and for the counts the front ends give (a mark is not a problem word).
#pragma once

#include <string_view>

namespace moravil {

// True when the token is one punctuation mark: an ASCII mark other than a symbol (. , ? ! ; :
// ' " ( ) [ ] { } - / \ _ `), or one character of Unicode's punctuation in the Latin-1 and
// general punctuation blocks (“ ” — … « »). Symbols ($ % & * + < = > @ ^ | ~ #, ₹ °) are none.
bool is_punctuation_mark(std::string_view token);

}  // namespace moravil
