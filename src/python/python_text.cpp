/*
 * Converts text at the border between Python and the tagger. Input is copied into C++ strings, so
 * later work needs no Python object; output bytes that are not UTF-8 survive as surrogates.
 */
#include "python/python_text.hpp"

namespace py = pybind11;

namespace moravil::python {

std::string text_bytes(py::handle text, std::string_view what) {
    if (PyBytes_Check(text.ptr())) return std::string(py::reinterpret_borrow<py::bytes>(text));
    if (PyUnicode_Check(text.ptr())) {
        Py_ssize_t size = 0;
        // The buffer belongs to the str object, hence the copy; the explicit size keeps embedded
        // NUL characters.
        const char* utf8 = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
        if (utf8 == nullptr) throw py::error_already_set();
        return std::string(utf8, static_cast<std::size_t>(size));
    }
    throw py::type_error(std::string(what) + " must be str or bytes, not " +
                         std::string(py::str(py::type::handle_of(text).attr("__name__"))));
}

std::string sentence_line(py::handle text, std::string_view what) {
    auto line = text_bytes(text, what);
    // One terminator at most is removed: "a\r\n" gives "a", "a\r" stays whole, and "a\n\n" still
    // holds an LF and is refused below.
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    if (line.find('\n') != std::string::npos)
        throw py::value_error(std::string(what) +
                              " holds a line break: it is one line (tag each line apart, or "
                              "use tag_many)");
    return line;
}

py::str to_str(std::string_view bytes) {
    PyObject* text = PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()),
                                          "surrogateescape");
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

}  // namespace moravil::python
