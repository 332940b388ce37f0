/*
 * Adds to the module the functions that need no loaded Tagger: conversion of Unicode Tamil to the
 * transliteration, the test for a punctuation mark, and the search for a data file. The text
 * functions take str or bytes through text_bytes and pass the bytes to the C++ functions.
 */
#include "python/bindings.hpp"
#include "python/installed_data.hpp"
#include "python/python_text.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/data_files.hpp"
#include "tagger/store/stop.hpp"
#include "tagger/text/punctuation.hpp"

namespace py = pybind11;

namespace moravil::python {

namespace {

py::str translit(const py::handle& text) {
    const auto bytes = text_bytes(text, "text");
    std::string error;
    auto converted = unicode_to_translit(bytes, &error);
    // The message already names the line and byte of the fault, so it is raised as it stands,
    // without a label in front.
    if (!converted) throw py::value_error(error);
    return to_str(*converted);
}

// The path the module reads a data file from, or the name itself when no place holds it.
std::string data_file(const std::string& name) {
    try {
        return find_data_file(name, module_data_directories());
    } catch (const stop&) {
        // Not finding the file is no error here. The name comes back unchanged, so the result can
        // be passed to Tagger either way, and the loading reports the missing file.
        return name;
    }
}

}  // namespace

void bind_translit(py::module_& m) {
    m.def("find_data_file", &data_file, py::arg("name"),
          R"(find_data_file(name) -> str

The path a data file (mywords.dat, a user tag file) is read from when Tagger is given this
name: the name itself when it has a directory part or is in the current directory, else
the first of the directory MORAVIL_DATA names and the data directory installed with the
module that holds it; the name itself when none does (loading it then says so).)");
    // A lambda stands between because the C++ test works on bytes: text_bytes first turns the str
    // or bytes token into them.
    m.def(
        "is_punctuation_mark",
        [](const py::handle& token) { return is_punctuation_mark(text_bytes(token, "token")); },
        py::arg("token"), R"(is_punctuation_mark(token) -> bool

True when the token (str, or bytes) is one punctuation mark: an ASCII mark other than a
symbol (. , ? ! ; : ' " ( ) [ ] { } - / \ _ `), or one character of Unicode's punctuation
in the Latin-1 and general punctuation blocks (“ ” — … « »). Such a token is counted apart,
never as a problem word (Chunk.punctuation, the command line's summary).)");
    m.def("translit", &translit, py::arg("text"),
          R"(translit(text) -> str

Unicode Tamil (str, or bytes in UTF-8; NFC or decomposed) in the transliteration.

The vowels a aa i ii u uu e ee ai o oo au, the consonants k ng c nj T N t nd p m y r l
v zh L R n and j sh s h; "a" for a consonant without a sign, none after a pulli; the
aytham is "q", Tamil digits become ASCII digits, joiners are dropped, every other
character is kept as it is. Raises ValueError ("line 1, byte 3: invalid UTF-8 byte
FF") for bytes that are not valid UTF-8.)");
}

}  // namespace moravil::python
