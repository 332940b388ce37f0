// The Python module moravil._moravil: the tagger's knowledge, the batch outputs of a sentence,
// a piece of a file or many lines, and the script conversions. The package moravil (the
// Python files beside it) re-exports it; the docstrings here are its manual.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include "python/bindings.hpp"
#include "python/python_word.hpp"
#include "python/word_stream.hpp"

PYBIND11_MODULE(_moravil, m) {
    // Each docstring begins with its call as Python writes it (tag(sentence, unicode=None)
    // -> list[Word]) instead of the C++ types pybind11 would show.
    pybind11::options options;
    options.disable_function_signatures();
    m.doc() = "The moravil tagger of Tamil in a Roman transliteration, from Python.";
    moravil::python::bind_chunks(m);
    moravil::python::bind_word(m);
    moravil::python::bind_word_stream(m);
    moravil::python::bind_tagger(m);
    moravil::python::bind_translit(m);
}
