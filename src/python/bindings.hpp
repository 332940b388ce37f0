// The parts of the Python module, each adding its classes and functions to the module.
#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <string_view>

#include "output/output_format.hpp"
#include "tagger/store/stop.hpp"

namespace moravil::python {

// moravil.Chunk and moravil.format_header: the output of a piece of a file.
void bind_chunks(pybind11::module_& m);
// moravil.translit.
void bind_translit(pybind11::module_& m);
// moravil.Tagger and its methods.
void bind_tagger(pybind11::module_& m);

// Raises moravil.RecordError (defined in the package's Python part) for a stop of the record
// reader or of the data-file lookup.
[[noreturn]] void raise_record_error(const stop& s);

// The output format of a name ("records", "tsv", "conllu"); raises ValueError for another.
output::output_format format_of(std::string_view name);

}  // namespace moravil::python
