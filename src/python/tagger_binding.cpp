#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <memory>
#include <new>

#include "batch/chunk_tagging.hpp"
#include "python/bindings.hpp"
#include "python/python_tagger.hpp"

namespace py = pybind11;

namespace moravil::python {

namespace {

std::unique_ptr<python_tagger> load_tagger(const std::optional<std::filesystem::path>& lexicon,
                                           const std::vector<std::filesystem::path>& user_tags,
                                           bool extended, bool guess) {
    tagger_options options;
    if (lexicon) options.lexicon = lexicon->string();
    for (const auto& f : user_tags) options.user_tags.push_back(f.string());
    options.extended = extended;
    options.guess = guess;
    try {
        return std::make_unique<python_tagger>(options);
    } catch (const stop& s) {
        raise_record_error(s);
    }
}

batch::chunk_output tag_chunk(const python_tagger& tagger, const py::bytes& data,
                              std::string_view format, bool unicode, std::int64_t first_line) {
    if (first_line < 1) throw py::value_error("first_line must be 1 or more");
    batch::chunk_options options;
    options.format = format_of(format);
    options.layers = tagger.layers();
    options.unicode = unicode;
    options.first_line = static_cast<std::uint64_t>(first_line);
    const std::string_view bytes = data;
    const py::gil_scoped_release unlocked;
    return batch::tag_chunk(tagger.lex(), bytes, options);
}

}  // namespace

void bind_tagger(py::module_& m) {
    py::class_<python_tagger>(m, "Tagger", R"(The tagger with its knowledge loaded once.

Tagger(lexicon=None, user_tags=(), extended=False, guess=False)

Loads the lexicon and then each user tag file in order, as ``moravil --tag
[--lexicon FILE] [--user-tags FILE]... [--extended] [--guess]`` does. lexicon None
reads mywords.dat; a lexicon named without a directory that is not in the current
directory is read from the directory MORAVIL_DATA names, then from the data
directory installed with the module (share/moravil under the installation's
prefix). guess implies extended.

Raises RecordError (file, line, code, reason) for a record file with a bad line or
one that cannot be read or is found nowhere.

A Tagger is only read once loaded: several threads may use it at once, and every
tagging method releases the GIL while it tags.)")
        .def(py::init(&load_tagger), py::arg("lexicon") = py::none(),
             py::arg("user_tags") = std::vector<std::filesystem::path>{},
             py::arg("extended") = false, py::arg("guess") = false)
        .def_property_readonly(
            "extended", [](const python_tagger& t) { return t.layers().extended; },
            "True when the extended layer is asked (also under guess).")
        .def_property_readonly(
            "guess", [](const python_tagger& t) { return t.layers().guess; },
            "True when the guesser is asked.")
        .def_property_readonly("without_words", &python_tagger::without_words,
                               "True when the lexicon holds no words records: every word "
                               "is then a problem word.")
        .def("tag_chunk", &tag_chunk, py::arg("data"), py::arg("format") = "records",
             py::arg("unicode") = false, py::arg("first_line") = 1,
             R"(Tags a piece of a file, for running moravil on the parts of a file.

data is bytes made of whole lines: it ends after an LF or at the end of the file.
It is split into lines by the rule every input is read with (LF ends a line, a CR
before it belongs to the terminator, the last line may lack its LF), and each line
is tagged exactly as ``moravil --tag --format FORMAT [--unicode]`` tags it, the
lines numbered from first_line, the 1-based number of the piece's first line in
its file (the number that ``# sent_id`` and the tsv sentence column show).

Returns a Chunk. format_header(format) followed by the text of every chunk of a
file in order, each numbered from its first line, is exactly what the command line
prints for that one file. Raises ValueError for an unknown format or a first_line
below 1, or when a line is longer than 256 MiB (the command line's --max-line).)");
}

}  // namespace moravil::python
