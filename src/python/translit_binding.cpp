#include "python/bindings.hpp"
#include "python/python_text.hpp"
#include "tagger/script/script.hpp"

namespace py = pybind11;

namespace moravil::python {

namespace {

py::str translit(const py::handle& text) {
    const auto bytes = text_bytes(text, "text");
    std::string error;
    auto converted = unicode_to_translit(bytes, &error);
    if (!converted) throw py::value_error(error);
    return to_str(*converted);
}

}  // namespace

void bind_translit(py::module_& m) {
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
