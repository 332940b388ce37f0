// Text passed between Python and the tagger: str (as UTF-8) or bytes in, str out.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

namespace moravil::python {

// The bytes of a str (UTF-8) or bytes object; raises TypeError naming what for another type,
// and UnicodeEncodeError for a str that has no UTF-8 form (a lone surrogate).
std::string text_bytes(pybind11::handle text, std::string_view what);

// One line of a sentence: the text without a final LF or CR LF, the line terminator of the
// inputs; raises ValueError when it holds another line break.
std::string sentence_line(pybind11::handle text, std::string_view what);

// A str of the bytes the tagger made; a byte that is not UTF-8 (from bytes given in the
// transliteration) is kept as a lone surrogate (the "surrogateescape" error handler), so that
// encoding with that handler gives the bytes back.
pybind11::str to_str(std::string_view bytes);

}  // namespace moravil::python
