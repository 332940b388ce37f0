/*
 * Exposes the tagger to Python as the class Tagger. A constructor function turns the arguments
 * into run options and loads a python_tagger; the methods then read their input to bytes with the
 * GIL held, release it to tag with a leased word cache, and take it back to build Python objects
 * or raise. tag goes through tagged_line to a list of Words, tag_many hands its iterator to a
 * word_stream, and records and conllu share one path through pipeline::tag_chunk. Rendering to
 * Tamil script goes line by line through output::script_line instead.
 */
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <memory>
#include <new>
#include <thread>
#include <variant>

#include "context/context_chooser.hpp"
#include "output/script_line.hpp"
#include "pipeline/chunk_tagging.hpp"
#include "python/bindings.hpp"
#include "python/installed_data.hpp"
#include "python/python_tagger.hpp"
#include "python/python_text.hpp"
#include "python/python_word.hpp"
#include "python/tagged_line.hpp"
#include "python/word_stream.hpp"
#include "tagger/store/data_files.hpp"
#include "tagger/store/stop.hpp"

namespace py = pybind11;

namespace moravil::python {

namespace {

// The shipped model as the data files are found (the current directory, MORAVIL_DATA, the
// module's data directory); throws model_fault when none holds it.
std::string model_data_file() {
    try {
        return find_data_file(context::model_file_name, module_data_directories());
    } catch (const stop& s) {
        throw context::model_fault{std::string(context::model_file_name), 0, s.what};
    }
}

// Builds the Tagger instance for Python's constructor: the arguments become run options, the model
// path is settled, then python_tagger loads everything. It returns a finished tagger or throws, so
// Python never holds one that is half loaded.
std::unique_ptr<python_tagger> load_tagger(const std::optional<std::filesystem::path>& lexicon,
                                           const std::vector<std::filesystem::path>& user_tags,
                                           bool extended, bool guess, bool context,
                                           const std::optional<std::filesystem::path>& model) {
    // Checked before any file is read, so that a model given without context is refused rather
    // than silently ignored.
    if (model && !context) throw py::value_error("model needs context=True");
    output::run_options options;
    if (lexicon) options.knowledge.lexicon = lexicon->string();
    for (const auto& f : user_tags) options.knowledge.user_tags.push_back(f.string());
    // Choosing in context asks every layer, as --context does.
    options.layers = layers_asked(extended || context, guess || context);
    std::unique_ptr<python_tagger> tagger;
    try {
        // Stays empty without context, and python_tagger is then given no model to load. The
        // lookup stands inside the try because model_data_file throws a model_fault, which the
        // second handler below turns into a ValueError.
        std::optional<std::string> model_file;
        if (context) model_file = model ? model->string() : model_data_file();
        tagger = std::make_unique<python_tagger>(options, model_file);
    } catch (const stop& s) {
        raise_record_error(s);
    } catch (const context::model_fault& f) {
        throw py::value_error(f.file + (f.line > 0 ? ":" + std::to_string(f.line) : "") + ": " +
                              f.what);
    }
    if (tagger->without_words()) {
        const auto message = empty_lexicon_warning(*options.knowledge.lexicon);
        // PyErr_WarnEx returns nonzero when the warning filters turn the warning into an
        // exception, which is then already set in the interpreter and has to be thrown on; the
        // loaded tagger is freed on the way out. Stack level 2 places the warning at the caller's
        // line.
        if (PyErr_WarnEx(PyExc_UserWarning, message.c_str(), 2) != 0) throw py::error_already_set();
    }
    return tagger;
}

// How the lines are read for a unicode argument: None reads each line as the command line
// does (Unicode Tamil when it holds Tamil letters in UTF-8), True and False force the one or
// the other writing, as --unicode and --translit do.
input_script script_of(std::optional<bool> unicode) {
    // Tested for presence first: an optional holding false is a real choice, the transliteration,
    // and must not be taken for None.
    if (!unicode) return input_script::detect;
    return *unicode ? input_script::unicode : input_script::translit;
}

// A line with a fault does not raise here, unlike in tag or tag_text: the faults stay in the
// returned output beside the text of the chunk, so one bad line does not cost the caller the rest.
pipeline::chunk_output tag_chunk(const python_tagger& tagger, const py::bytes& data,
                                 std::string_view format, std::optional<bool> unicode,
                                 std::int64_t first_line) {
    // The parameter is signed so that 0 and negative numbers reach this check with a clear
    // message; past it the cast to unsigned cannot wrap.
    if (first_line < 1) throw py::value_error("first_line must be 1 or more");
    pipeline::chunk_options options;
    options.run = tagger.run_options(format_of(format), script_of(unicode));
    options.first_line = static_cast<std::uint64_t>(first_line);
    options.chooser = tagger.chooser();
    // A view of the bytes object's own buffer, not a copy. It can be read without the GIL because
    // bytes are immutable and the argument keeps the object alive for the whole call.
    const std::string_view bytes = data;
    // Declared before the lease, so destroyed after it: the lease ends first, then the GIL is
    // taken back. Nothing below this line may touch a Python object.
    const py::gil_scoped_release unlocked;
    cache_lease lease(tagger);
    return pipeline::tag_chunk(tagger.lex(), bytes, options, lease.cache());
}

// Raises ValueError for a line read as Unicode Tamil that is not valid UTF-8.
[[noreturn]] void raise_line_fault(std::string_view what, const output::line_fault& fault) {
    throw py::value_error(std::string(what) + ": " + fault.message);
}

// Raises KeyboardInterrupt (or what a signal handler raised) when a signal came while the
// tagging ran without the GIL; called from the tagging thread.
void stop_when_interrupted() {
    const py::gil_scoped_acquire held;
    // CheckSignals runs the pending Python signal handlers and is nonzero when one raised. The
    // exception object is made while the GIL is still held, then unwinds through the tagging to
    // tag, whose own scope takes the GIL back before Python sees it. Python runs signal handlers
    // in its main thread only, so on another thread this finds nothing to raise.
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();
}

// Works in three steps: the sentence is read to bytes under the GIL, tagged without it, and the
// Words are made under it again. The line is a C++ string by then, so the tagging needs no Python
// object except when it checks for signals.
py::list tag(const python_tagger& tagger, const py::handle& sentence, std::optional<bool> unicode) {
    const auto line = sentence_line(sentence, "sentence");
    // Refused before any tagging, since the cost lies in the Words made from the line. The limit
    // itself is allowed: 1048576 bytes pass, 1048577 do not.
    if (line.size() > longest_sentence)
        throw py::value_error("sentence: " + sentence_too_long(line.size()));
    // Declared outside the block so that it outlives the release of the GIL: both raising the
    // fault and building the list need the GIL held.
    std::variant<std::shared_ptr<const tagged_line>, output::line_fault> result;
    {
        const py::gil_scoped_release unlocked;
        cache_lease lease(tagger);
        // The empty argument is the flag by which lines of a stream tell later ones to be mapped
        // at once. A single sentence has no later lines, so its mapping waits until a Word asks
        // for it.
        result = tagged_line::tag(tagger.knowledge(), line, tagger.layers(), script_of(unicode),
                                  lease.cache(), stop_when_interrupted, {}, tagger.chooser());
    }
    if (const auto* fault = std::get_if<output::line_fault>(&result))
        raise_line_fault("sentence", *fault);
    return words_list(std::get<std::shared_ptr<const tagged_line>>(result));
}

// The output of the lines of a text in a format, as the command line writes it for a file
// of these lines; ValueError for the first line read as Unicode Tamil that is not valid UTF-8.
std::string tag_text(const python_tagger& tagger, const std::string& text,
                     output::output_format format, std::optional<bool> unicode) {
    pipeline::chunk_options options;
    options.run = tagger.run_options(format, script_of(unicode));
    options.chooser = tagger.chooser();
    pipeline::chunk_output out;
    {
        const py::gil_scoped_release unlocked;
        cache_lease lease(tagger);
        out = pipeline::tag_chunk(tagger.lex(), text, options, lease.cache());
    }
    // One faulty line discards the whole output, as a str result has no place to report it. The
    // first fault in the list gives the line number in the message.
    if (!out.faults.empty())
        raise_line_fault("line " + std::to_string(out.faults.front().number),
                         {out.faults.front().message});
    // The text of a chunk comes without the format's header, so that chunks can be joined; a whole
    // document needs it once, in front.
    return output::format_header(format) + out.text;
}

py::str records(const python_tagger& tagger, const py::handle& sentence,
                std::optional<bool> unicode) {
    auto line = sentence_line(sentence, "sentence");
    // Makes the sentence a whole line again, as tag_chunk takes it. An empty sentence so becomes
    // one empty line instead of a text without lines.
    line.push_back('\n');
    return to_str(tag_text(tagger, line, output::default_format(), unicode));
}

// The lines of a str or bytes text, or of an iterable of lines, as one text.
std::string lines_text(const py::handle& lines) {
    // Must come before the loop: str and bytes are iterable too, and would be taken apart into
    // characters or integers. A whole text is passed on unsplit, and the chunk tagger finds its
    // lines.
    if (PyUnicode_Check(lines.ptr()) || PyBytes_Check(lines.ptr()))
        return text_bytes(lines, "lines");
    std::string text;
    // Each item is closed with one LF, whether or not it brought its own: "a" and "b\n" give
    // "a\nb\n". The iterable is read to its end before any tagging starts, so it has to be finite.
    for (const auto line : lines) {
        text.append(sentence_line(line, "a line"));
        text.push_back('\n');
    }
    return text;
}

py::str conllu(const python_tagger& tagger, const py::handle& lines, std::optional<bool> unicode) {
    return to_str(tag_text(tagger, lines_text(lines), *output::format_named("conllu"), unicode));
}

py::str script(const python_tagger& tagger, const py::handle& text) {
    const auto bytes = text_bytes(text, "text");
    std::string out;
    std::size_t begin = 0;
    // The test on number lets an empty text through once, so it is rendered as one empty line. For
    // "ab\ncd" the lines start at 0 and 3; begin is then 6, past the size of 5, and the loop ends.
    // A final LF starts no further line.
    for (std::uint64_t number = 1; begin < bytes.size() || number == 1; ++number) {
        const auto end = std::min(bytes.find('\n', begin), bytes.size());
        auto rendered = output::script_line(tagger.lex(),
                                            std::string_view(bytes).substr(begin, end - begin), {});
        // A text that is one line without an LF is called "text" in the message; in any other,
        // even a single line ending in LF, the line is named by its number.
        if (const auto* fault = std::get_if<output::line_fault>(&rendered))
            raise_line_fault(
                number == 1 && end == bytes.size() ? "text" : "line " + std::to_string(number),
                *fault);
        out.append(std::get<std::string>(rendered));
        // The LF is written back only where the input had one, so the output keeps the same line
        // breaks, including a missing last one.
        if (end < bytes.size()) out.push_back('\n');
        begin = end + 1;
    }
    return to_str(out);
}

// Reads no line yet: it starts the threads, and the first next() on the stream begins reading.
// self is passed as a Python object because the stream holds it, which keeps the tagger alive
// while the pool's threads use it.
std::unique_ptr<word_stream> tag_many(const py::object& self, const py::iterable& lines,
                                      std::optional<int> jobs, std::optional<bool> unicode) {
    // A str would pass as an iterable of lines, with each character tagged as a line of its own,
    // so it is refused with a hint.
    if (PyUnicode_Check(lines.ptr()) || PyBytes_Check(lines.ptr()))
        throw py::type_error(
            "tag_many takes an iterable of lines, not one text (split it into "
            "lines, e.g. text.splitlines())");
    if (jobs && *jobs < 1) throw py::value_error("jobs must be 1 or more");
    // hardware_concurrency may return 0 when the number of cores is unknown; the maximum with 1
    // keeps at least one thread.
    const unsigned threads =
        jobs ? static_cast<unsigned>(*jobs) : std::max(1u, std::thread::hardware_concurrency());
    return std::make_unique<word_stream>(self, py::iter(lines), threads, script_of(unicode));
}

}  // namespace

// Registers Tagger and the constant MAX_SENTENCE_BYTES on the module. The constant is the same
// longest_sentence that tag and the stream's threads check against, so the limit Python sees
// cannot drift from the one applied.
void bind_tagger(py::module_& m) {
    py::class_<python_tagger>(m, "Tagger", R"(The tagger with its knowledge loaded once.

Tagger(lexicon=None, user_tags=(), extended=False, guess=False, context=False,
       model=None)

Loads the lexicon and then each user tag file in order, as ``moravil --tag
[--lexicon FILE] [--user-tags FILE]... [--extended] [--guess]`` does. lexicon None
reads mywords.dat; a lexicon named without a directory that is not in the current
directory is read from the directory MORAVIL_DATA names, then from the data
directory installed with the module (share/moravil under the installation's
prefix). guess implies extended. context chooses each word's reading in context
with the trained model, as ``--context`` does (it implies guess): model names the
model file (default: context.model, found as the lexicon is); a word so chosen has
the source "context".

Raises RecordError (file, line, code, reason) for a record file with a bad line or
one that cannot be read or is found nowhere; ValueError for a model that cannot be
read or is refused (damaged, or trained for another mapping), or a model without
context. A lexicon that holds no words record
(an empty file) is loaded with a UserWarning: every word would be a problem word.

A Tagger is only read once loaded: several threads may use it at once, and every
tagging method releases the GIL while it tags.)")
        .def(py::init(&load_tagger), py::arg("lexicon") = py::none(),
             py::arg("user_tags") = std::vector<std::filesystem::path>{},
             py::arg("extended") = false, py::arg("guess") = false, py::arg("context") = false,
             py::arg("model") = py::none(),
             "Tagger(lexicon=None, user_tags=(), extended=False, guess=False, context=False, "
             "model=None)\n\nLoads the knowledge (see the class).")
        .def_property_readonly(
            "extended", [](const python_tagger& t) { return t.layers().extended; },
            "True when the extended layer is asked (also under guess).")
        .def_property_readonly(
            "guess", [](const python_tagger& t) { return t.layers().guess; },
            "True when the guesser is asked.")
        .def_property_readonly(
            "context", [](const python_tagger& t) { return t.chooser() != nullptr; },
            "True when the readings are chosen in context with the trained model.")
        .def_property_readonly("without_words", &python_tagger::without_words,
                               "True when the lexicon holds no words records: every word "
                               "is then a problem word.")
        .def("tag_chunk", &tag_chunk, py::arg("data"), py::arg("format") = "records",
             py::arg("unicode") = py::none(), py::arg("first_line") = 1,
             R"(tag_chunk(data, format="records", unicode=None, first_line=1) -> Chunk

Tags a piece of a file, for running moravil on the parts of a file.

data is bytes made of whole lines: it ends after an LF or at the end of the file.
It is split into lines by the rule every input is read with (LF ends a line, a CR
before it belongs to the terminator, the last line may lack its LF), and each line
is tagged exactly as ``moravil --tag --format FORMAT`` tags it (with --unicode
when unicode is True, --translit when it is False), the
lines numbered from first_line, the 1-based number of the piece's first line in
its file (the number that ``# sent_id`` and the tsv sentence column show).

Returns a Chunk. format_header(format) followed by the text of every chunk of a
file in order, each numbered from its first line, is exactly what the command line
prints for that one file. Raises ValueError for an unknown format or a first_line
below 1, or when a line is longer than 256 MiB (the command line's --max-line).)")
        .def("tag", &tag, py::arg("sentence"), py::arg("unicode") = py::none(),
             R"(tag(sentence, unicode=None) -> list[Word]

Tags one sentence and returns its words, a list of Word.

sentence is str or bytes: one line, as a line of a file given to ``moravil --tag``
(a final LF or CR LF is dropped, as are trailing blanks; another line break raises
ValueError). It is in Unicode Tamil (UTF-8, NFC or decomposed) when it holds Tamil
letters, else in the transliteration, as the command line reads a line; unicode=True
reads it as Unicode Tamil always, unicode=False as the transliteration always. For
Unicode Tamil the Word tokens and lemmas are in Tamil script, as the conllu output
writes them. The analyses are those that the batch mode prints for the line with
the Tagger's options. Raises ValueError for a line read as Unicode Tamil that is not
valid UTF-8 or a sentence longer than MAX_SENTENCE_BYTES (1 MiB: its Words would take
some forty times its size; give tag_many a text's lines, or tag long text with
tag_chunk), TypeError for another type than str or bytes, MemoryError when memory
runs out. Ctrl-C interrupts it.)")
        .def("records", &records, py::arg("sentence"), py::arg("unicode") = py::none(),
             R"(records(sentence, unicode=None) -> str

The records-format line of a sentence, exactly as ``moravil --tag`` prints it.

Such as ``mytag([["nom","avan"],["pa","vaa","3mas.sg"]])`` and its LF. sentence as for
tag(). A character that is neither ASCII nor Tamil (“ — é) is one token, whole. A
byte that is not UTF-8 (a byte of the Tamil screen font) comes back as a surrogate
escape: ``.encode("utf-8", "surrogateescape")`` gives the command line's bytes (the
same holds for every str the Tagger returns).)")
        .def("conllu", &conllu, py::arg("lines"), py::arg("unicode") = py::none(),
             R"(conllu(lines, unicode=None) -> str

A CoNLL-U document of lines, as ``moravil --tag --format conllu``.

lines is a text (str or bytes; split into lines as a file is) or an iterable of lines
(str or bytes each, a final LF dropped). The sentences are numbered from 1 (# sent_id);
empty lines give no sentence. Each line is read as tag() reads it (unicode=None: Unicode
Tamil when it holds Tamil letters; True and False force one writing). Raises ValueError
naming the first line read as Unicode Tamil that is not valid UTF-8.)")
        .def("script", &script, py::arg("text"),
             R"(script(text) -> str

The text in Tamil script (Unicode), as ``moravil --script`` writes it.

text is in the transliteration (str or bytes); each of its lines is rendered (its
trailing blanks dropped) and the line breaks are kept. Digits and marks with no
Tamil-script form are written as they are; numerals in the lexicon render from
its num records, which is why this is a method of the Tagger. Raises ValueError
for a letter with no rendering, such as "no Tamil-script form for 'b' at byte 3".)")
        .def("tag_many", &tag_many, py::arg("lines"), py::arg("jobs") = py::none(),
             py::arg("unicode") = py::none(),
             R"(tag_many(lines, jobs=None, unicode=None) -> WordStream

Tags many lines on several threads; an iterator of the Words of each line.

lines is any iterable of lines (str or bytes each, as for tag(): a final LF or CR LF
is dropped), such as an open file; it may be endless: it is read only a few hundred
lines per thread ahead of what has been handed back. The result of each line (a list
of Word, exactly what tag() gives for it) comes in input order. The lines are tagged
on jobs threads (default: the number of cores), the batch mode's own thread pool,
each with its own analysis cache, without the GIL; unicode as for tag(). A line read
as Unicode Tamil that is not valid UTF-8 raises ValueError ("line N: ...") when its turn comes; so does an
error of the iterable itself, after the lines before it.)");
    // The longest sentence tag() takes, and the longest line of tag_many().
    m.attr("MAX_SENTENCE_BYTES") = longest_sentence;
}

}  // namespace moravil::python
