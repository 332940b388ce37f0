/*
 * Gives Python the result of tagging a piece of a file, the names and extensions of the output
 * formats, and two conversions of C++ failures into Python errors. bind_chunks registers Chunk
 * over pipeline::chunk_output, whose text crosses as bytes both when it is read and when it is
 * pickled, and publishes the format table as module attributes. format_header goes through
 * format_of, so an unknown name becomes a ValueError before a header is made.
 */
#include <pybind11/stl.h>

#include "pipeline/chunk_tagging.hpp"
#include "python/bindings.hpp"
#include "tagger/store/knowledge.hpp"

namespace py = pybind11;

namespace moravil::python {

output::output_format format_of(std::string_view name) {
    if (const auto format = output::format_named(name)) return *format;
    throw py::value_error("unknown format '" + std::string(name) + "' (" +
                          output::format_choices() + ")");
}

// The class is looked up at the time of raising, since Python code defines it; if the import
// fails, the import's own Python error is thrown in place of a RecordError.
void raise_record_error(const stop& s) {
    const auto error_class = py::module_::import("moravil._errors").attr("RecordError");
    const py::object error =
        error_class(stop_message_place_first(s), s.file, s.line, s.code, s.what);
    // error_already_set takes over the error pending in the interpreter, so the error has to be
    // set before the throw. PyErr_SetObject takes its own references, and the two local objects
    // may go away as the stack unwinds.
    PyErr_SetObject(error_class.ptr(), error.ptr());
    throw py::error_already_set();
}

void bind_chunks(py::module_& m) {
    py::class_<pipeline::chunk_output>(
        m, "Chunk",
        R"(The output of a piece of a file tagged by Tagger.tag_chunk.

Attributes:
    text      bytes: exactly what ``moravil --tag --format F`` prints for these
              lines of the file (with --unicode or --translit when the call's
              unicode forces one writing), without the tsv header row.
    lines     int: the number of lines of the piece.
    words     int: the number of words tagged.
    problems  int: the words left problem words (main tag ``nul``; a punctuation
              mark is none).
    punctuation  int: the tokens that are punctuation marks.
    faults    list[tuple[int, str]]: each line read as Unicode Tamil (for CoNLL-U, any
              line) that is not valid UTF-8,
              as its 1-based number in the file and the message the command line
              prints for it (``"byte 3: invalid UTF-8 byte FF"``); such a line gives
              the output of an empty line, as on the command line.

A Chunk can be pickled (to be sent between processes).)")
        .def_property_readonly("text",
                               [](const pipeline::chunk_output& c) { return py::bytes(c.text); })
        .def_readonly("lines", &pipeline::chunk_output::lines)
        .def_readonly("words", &pipeline::chunk_output::words)
        .def_readonly("problems", &pipeline::chunk_output::problems)
        .def_readonly("punctuation", &pipeline::chunk_output::punctuation)
        .def_property_readonly("faults",
                               [](const pipeline::chunk_output& c) {
                                   // The list is built anew at each reading, so a caller that
                                   // changes it leaves the Chunk as it was.
                                   py::list out;
                                   for (const auto& f : c.faults)
                                       out.append(py::make_tuple(f.number, f.message));
                                   return out;
                               })
        .def(py::pickle(
            [](const pipeline::chunk_output& c) {
                // The messages are pickled as bytes, which need not be valid UTF-8; the cast to
                // std::string on the way back takes bytes unchanged.
                py::list faults;
                for (const auto& f : c.faults)
                    faults.append(py::make_tuple(f.number, py::bytes(f.message)));
                // This order is the pickled form that the function below reads by index: faults
                // are entry 4 and punctuation is entry 5. A field added here also changes the size
                // tested there.
                return py::make_tuple(py::bytes(c.text), c.lines, c.words, c.problems, faults,
                                      c.punctuation);
            },
            [](const py::tuple& t) {
                if (t.size() != 6) throw py::value_error("not the state of a Chunk");
                pipeline::chunk_output c;
                c.text = t[0].cast<std::string>();
                c.lines = t[1].cast<std::uint64_t>();
                c.words = t[2].cast<std::uint64_t>();
                c.problems = t[3].cast<std::uint64_t>();
                c.punctuation = t[5].cast<std::uint64_t>();
                // Each entry is a pair of a line number and its message. An entry of another type
                // makes a cast throw, and then no Chunk is made.
                for (const auto f : t[4].cast<py::list>()) {
                    const auto fault = f.cast<py::tuple>();
                    c.faults.push_back(
                        {fault[0].cast<std::uint64_t>(), fault[1].cast<std::string>()});
                }
                return c;
            }))
        .def("__repr__", [](const pipeline::chunk_output& c) {
            return "<moravil.Chunk lines=" + std::to_string(c.lines) +
                   " words=" + std::to_string(c.words) + " problems=" + std::to_string(c.problems) +
                   " punctuation=" + std::to_string(c.punctuation) +
                   " faults=" + std::to_string(c.faults.size()) + ">";
        });
    // Both are filled in one pass over the table, so FORMATS and the keys of FORMAT_EXTENSIONS
    // hold the same names.
    py::list formats;
    py::dict extensions;
    for (const auto& f : output::output_formats()) {
        formats.append(py::str(std::string(f.name)));
        extensions[py::str(std::string(f.name))] = py::str(std::string(f.extension));
    }
    // The names every format= and --format takes, the default first, from the format table.
    m.attr("FORMATS") = py::tuple(formats);
    // The file extension of each format ("tag", "tsv", "conllu"), without the dot.
    m.attr("FORMAT_EXTENSIONS") = extensions;
    m.attr("DEFAULT_LEXICON") = py::str(std::string(default_lexicon_file));
    m.def(
        "empty_lexicon_warning",
        [](std::string_view lexicon) { return empty_lexicon_warning(lexicon); }, py::arg("lexicon"),
        R"(empty_lexicon_warning(lexicon) -> str

What every front end says of a lexicon that holds no words records: every word will be
a problem word.)");
    m.def(
        "format_header",
        [](std::string_view format) { return py::bytes(output::format_header(format_of(format))); },
        py::arg("format"), R"(format_header(format) -> bytes

The text written once before the first line in a format, as bytes.

The tsv header row for "tsv"; empty for "records" and "conllu". A file's whole
output is format_header(F) followed by the text of each of its chunks in order.)");
}

}  // namespace moravil::python
