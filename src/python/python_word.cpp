/*
 * Builds the Python type Word directly on the C API, as an object holding a shared tagged line and
 * an index into it. A getter runs inside guarded, reaches the line through word_of and makes its
 * Python value at that moment; repr, hash, equality and pickling instead work on the full set of
 * fields. Unpickling makes an empty Word first and then gives it a line of one word through
 * __setstate__. bind_word has to run before words_list, which allocates from the type it stores in
 * word_type.
 */
#include "python/python_word.hpp"

#include <pybind11/stl.h>

#include <new>
#include <utility>

#include "python/python_text.hpp"

namespace py = pybind11;

namespace moravil::python {

namespace {

// Cuts the text at each bar and each feature at its first equals sign. "Case=Nom|Number=Sing" is
// cut at position 8, giving Case the value Nom; the rest has no bar, so Number gets Sing and the
// loop ends.
py::dict feats_dict(std::string_view feats) {
    py::dict out;
    // Without this test the mark for no features would become a key "_" with an empty value.
    if (feats == "_") return out;
    while (!feats.empty()) {
        const auto bar = feats.find('|');
        const auto feature = feats.substr(0, bar);
        const auto equals = feature.find('=');
        // A feature without an equals sign gets an empty value, and a name that occurs twice keeps
        // its last value.
        out[to_str(feature.substr(0, equals))] =
            to_str(equals == std::string_view::npos ? "" : feature.substr(equals + 1));
        feats = bar == std::string_view::npos ? std::string_view() : feats.substr(bar + 1);
    }
    return out;
}

// Parts 0 and 1 are the main tag and the stem, so five parts give a tuple of three, part 2 at
// place 0.
py::tuple further_tuple(const python_word& w) {
    const std::size_t parts = w.line->parts(w.index);
    // The count is unsigned: for an analysis of no parts or one, a plain subtraction would wrap
    // round to a huge size.
    py::tuple out(parts > 2 ? parts - 2 : 0);
    for (std::size_t k = 2; k < parts; ++k) out[k - 2] = to_str(w.part(k));
    return out;
}

// Python's repr does the quoting and escaping. It also writes a lone surrogate, which to_str makes
// of a byte that is not UTF-8, as an escape, so the result can be turned into a UTF-8 string.
std::string quoted(const std::string& s) { return std::string(py::repr(to_str(s))); }

std::string word_repr(const word_fields& w) {
    std::string further;
    for (const auto& f : w.further) further += (further.empty() ? "" : ", ") + quoted(f);
    // Python writes a tuple of one with a trailing comma: ("guess",).
    if (w.further.size() == 1) further += ",";
    return "Word(token=" + quoted(w.token) + ", tag=" + quoted(w.tag) + ", stem=" + quoted(w.stem) +
           ", further=(" + further + "), upos=" + quoted(w.upos) + ", feats=" + quoted(w.feats) +
           ", lemma=" + quoted(w.lemma) + ", source=" + quoted(w.source) + ")";
}

// The source named as the outputs write it ("rules", "user", ...); the rules' for another.
analysis_source source_named(std::string_view name) {
    // A source missing from this list comes back from a pickle as rules, so a new one has to be
    // added here too.
    for (const auto s : {analysis_source::rules, analysis_source::user, analysis_source::extended,
                         analysis_source::guess, analysis_source::context})
        if (source_name(s) == name) return s;
    return analysis_source::rules;
}

// A Word read back from its fields: a line of that one word, its mapping given.
python_word restored_word(const word_fields& f) {
    // An analysis with no parts has to come back with none, not with two empty ones. When any part
    // is present, tag and stem are both stored, even if empty, so that the further tags start at
    // part 2. The problem and guessed fields are not used: python_word works them out again from
    // the tag and the source.
    word_analysis analysis;
    if (!f.tag.empty() || !f.stem.empty() || !f.further.empty()) {
        analysis = {f.tag, f.stem};
        analysis.insert(analysis.end(), f.further.begin(), f.further.end());
    }
    // The restored line has no knowledge to map its tags with, so the mapping is handed over
    // complete.
    output::written_word mapped{{f.token, f.lemma, f.upos, f.feats, {}}, f.token, f.lemma};
    return {std::make_shared<const tagged_line>(
                f.token, sourced_analysis{std::move(analysis), source_named(f.source)},
                std::move(mapped)),
            0};
}

// moravil.Word is a type of the Python C API rather than a pybind11 class: a tagged line hands
// over thousands of Words a millisecond, and a pybind11 instance costs two allocations and an
// entry in its registry of instances each.
struct word_object {
    // The object header has to come first, as the interpreter reaches the object through a
    // PyObject pointer. The C++ member is constructed and destroyed by hand in word_new,
    // words_list and word_dealloc.
    PyObject_HEAD python_word
        word;  // its line is none for a Word made by unpickling until its state is set
};

// The type, made once when the module is loaded and only read after.
PyTypeObject* word_type = nullptr;

// Runs a body that makes a Python object; a C++ exception becomes the Python error.
template <typename Body>
PyObject* guarded(Body&& body) {
    // A C++ exception must not pass through the interpreter's C frames. The handlers run from the
    // special to the general: std::exception is a base of the others and would catch them all if
    // it came first.
    try {
        return std::forward<Body>(body)().release().ptr();
    } catch (py::error_already_set& e) {
        e.restore();
    } catch (const py::builtin_exception& e) {
        e.set_error();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    }
    // A null result with an error set is how the C API reports failure.
    return nullptr;
}

// The Word of an object of the type; raises ValueError for one whose state was never set.
const python_word& word_of(PyObject* self) {
    const auto& w = reinterpret_cast<word_object*>(self)->word;
    if (!w.line) throw py::value_error("a Word made without its state");
    return w;
}

// The first call for a line may map all its tokens, so upos, feats or lemma can cost more than the
// other fields.
const output::written_word& mapped_of(PyObject* self) {
    const auto& w = word_of(self);
    return w.line->mapped(w.index);
}

// The field function is a template argument, so each instance is a plain function with the
// signature a getter table needs.
template <py::object (*Field)(PyObject*)>
PyObject* get(PyObject* self, void*) {
    return guarded([self] { return Field(self); });
}

py::object token_field(PyObject* self) {
    const auto& w = word_of(self);
    return to_str(w.line->form(w.index));
}
py::object tag_field(PyObject* self) { return to_str(word_of(self).part(0)); }
py::object stem_field(PyObject* self) { return to_str(word_of(self).part(1)); }
py::object further_field(PyObject* self) { return further_tuple(word_of(self)); }
py::object upos_field(PyObject* self) { return to_str(mapped_of(self).word.upos); }
// A new dict is made at each reading, so changing it does not change the Word.
py::object feats_field(PyObject* self) { return feats_dict(mapped_of(self).word.feats); }
py::object lemma_field(PyObject* self) { return to_str(mapped_of(self).lemma); }
py::object source_field(PyObject* self) {
    const auto& w = word_of(self);
    return to_str(source_name(w.line->source(w.index)));
}
py::object problem_field(PyObject* self) { return py::bool_(word_of(self).problem()); }
py::object guessed_field(PyObject* self) {
    const auto& w = word_of(self);
    return py::bool_(w.line->source(w.index) == analysis_source::guess);
}

// Each field, as the class's docstring describes it.
PyGetSetDef word_fields_table[] = {
    {"token", get<token_field>, nullptr, "the word as the sentence writes it", nullptr},
    {"tag", get<tag_field>, nullptr, "the main tag", nullptr},
    {"stem", get<stem_field>, nullptr, "the stem, in the transliteration", nullptr},
    {"further", get<further_field>, nullptr, "tuple of the further tags", nullptr},
    {"upos", get<upos_field>, nullptr, "the universal part of speech", nullptr},
    {"feats", get<feats_field>, nullptr, "dict of the universal features", nullptr},
    {"lemma", get<lemma_field>, nullptr, "the lemma as the conllu output writes it", nullptr},
    {"source", get<source_field>, nullptr, "the layer that gave the analysis", nullptr},
    {"problem", get<problem_field>, nullptr, "True for a problem word", nullptr},
    {"guessed", get<guessed_field>, nullptr, "True when the guesser gave the analysis", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The state a Word is pickled as: its fields, the texts as bytes.
py::object state_of(PyObject* self) {
    const auto w = word_of(self).fields();
    py::list further;
    for (const auto& f : w.further) further.append(py::bytes(f));
    // The ten entries follow the order of word_fields; word_setstate reads them by the same
    // indices and checks the count.
    return py::make_tuple(py::bytes(w.token), py::bytes(w.tag), py::bytes(w.stem), further,
                          py::bytes(w.upos), py::bytes(w.feats), py::bytes(w.lemma),
                          py::bytes(w.source), w.problem, w.guessed);
}

PyObject* word_getstate(PyObject* self, PyObject*) {
    return guarded([self] { return state_of(self); });
}

PyObject* word_setstate(PyObject* self, PyObject* state) {
    return guarded([self, state]() -> py::object {
        auto& w = reinterpret_cast<word_object*>(self)->word;
        // Only a Word still without a line accepts a state. This keeps a finished Word, and with
        // it its hash, from changing while it is in a set or a dict.
        if (w.line) throw py::type_error("a Word cannot be changed");
        const auto t = py::reinterpret_borrow<py::object>(state);
        // The type is tested first, because asking the length of an object that has none would
        // raise a different error.
        if (!py::isinstance<py::tuple>(t) || py::len(t) != 10)
            throw py::value_error("not the state of a Word");
        const auto text = [&](std::size_t i) { return t[py::int_(i)].cast<std::string>(); };
        // The new value is complete before it is assigned, so a failing cast leaves the Word
        // without a state.
        w = restored_word(
            {text(0), text(1), text(2), t[py::int_(3)].cast<std::vector<std::string>>(), text(4),
             text(5), text(6), text(7), t[py::int_(8)].cast<bool>(), t[py::int_(9)].cast<bool>()});
        return py::none();
    });
}

PyMethodDef word_methods[] = {
    {"__getstate__", word_getstate, METH_NOARGS, "The state a Word is pickled as."},
    {"__setstate__", word_setstate, METH_O, "Sets the state of a Word being unpickled."},
    {nullptr, nullptr, 0, nullptr},
};

// Word() makes a Word without its state, for unpickling; its fields raise ValueError.
PyObject* word_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
    // The interpreter may pass a null kwargs when there are no keyword arguments.
    if (PyTuple_GET_SIZE(args) != 0 || (kwargs != nullptr && PyDict_GET_SIZE(kwargs) != 0)) {
        PyErr_SetString(PyExc_TypeError, "Word() takes no arguments: Words come from a Tagger");
        return nullptr;
    }
    PyObject* self = type->tp_alloc(type, 0);
    // tp_alloc gives zeroed memory but runs no C++ constructor; placement new makes a python_word
    // whose line is null, which word_of reports.
    if (self != nullptr) new (&reinterpret_cast<word_object*>(self)->word) python_word();
    return self;
}

// Destroying the member drops this Word's share of the line, and the last share frees it. The type
// is read before the object's memory is freed; the reference to the type that the allocation took
// is given back last.
void word_dealloc(PyObject* self) {
    auto* type = Py_TYPE(self);
    reinterpret_cast<word_object*>(self)->word.~python_word();
    type->tp_free(self);
    Py_DECREF(type);
}

PyObject* word_repr_of(PyObject* self) {
    return guarded([self] { return py::str(word_repr(word_of(self).fields())); });
}

// Equal Words have equal fields and therefore the same repr, so hashing the repr agrees with
// word_compare. The repr leaves out problem and guessed, which can at worst give unequal Words the
// same hash.
Py_hash_t word_hash(PyObject* self) {
    PyObject* text = word_repr_of(self);
    if (text == nullptr) return -1;
    const auto hash = PyObject_Hash(text);
    Py_DECREF(text);
    return hash;
}

PyObject* word_compare(PyObject* a, PyObject* b, int op) {
    // Ordering and other types are left to Python, which then tries the other operand or raises
    // TypeError. The type test also has to come before b is read as a word_object.
    if ((op != Py_EQ && op != Py_NE) || !PyObject_TypeCheck(b, word_type)) Py_RETURN_NOTIMPLEMENTED;
    return guarded([a, b, op] {
        const bool equal = word_of(a).fields() == word_of(b).fields();
        return py::bool_(op == Py_EQ ? equal : !equal);
    });
}

}  // namespace

// Copies everything out of the line, and makes the line's mapping if it is not there yet.
word_fields python_word::fields() const {
    std::vector<std::string> further;
    for (std::size_t k = 2; k < line->parts(index); ++k) further.emplace_back(part(k));
    const auto& m = line->mapped(index);
    const auto source = line->source(index);
    return {line->form(index),
            std::string(part(0)),
            std::string(part(1)),
            std::move(further),
            m.word.upos,
            m.word.feats,
            m.lemma,
            std::string(source_name(source)),
            problem(),
            source == analysis_source::guess};
}

// Each Word holds a share of the line, so the line lives as long as the list or any Word taken
// from it.
py::list words_list(const std::shared_ptr<const tagged_line>& line) {
    py::list out(line->size());
    for (std::size_t i = 0; i < line->size(); ++i) {
        PyObject* word = word_type->tp_alloc(word_type, 0);
        if (word == nullptr) throw py::error_already_set();
        new (&reinterpret_cast<word_object*>(word)->word) python_word{line, i};
        // PyList_SET_ITEM takes over the reference and does not release an old item, which is
        // right only because the list is new and its places are empty.
        PyList_SET_ITEM(out.ptr(), static_cast<Py_ssize_t>(i), word);
    }
    return out;
}

void bind_word(py::module_& m) {
    static const char* const doc =
        R"(One word of a tagged sentence: the analysis the batch mode prints for it.

Attributes (all read-only):
    token    the word as the sentence writes it (CoNLL-U's FORM): in the
             transliteration, or for a line read as Unicode Tamil in its Tamil script.
    tag      the main tag ("nom", "pa", ...; "nul" for a problem word).
    stem     the stem, in the transliteration ("" when the analysis has none).
    further  tuple of the further tags (person, clitics, "guess", ...).
    upos     the universal part of speech, as the conllu output maps the tags.
    feats    dict of the universal features ({} for none), e.g. {"Case": "Nom"}.
    lemma    the lemma as the conllu output writes it (Tamil script for Unicode Tamil).
    source   the layer that gave the analysis: "rules", "user", "extended", "guess".
    problem  True for a problem word (main tag nul: no rule could analyse it).
    guessed  True when the guesser gave the analysis (its further tags end in "guess").

A token that the treebank writes as several syntactic words (a host and its clitic,
maramum = maram + um) is one Word: upos, feats and lemma are those of its first
syntactic word, the host; the further tags keep the clitics. The conllu output gives
every syntactic word.)";
    // The getter and method tables are static because the type keeps pointers into them; the entry
    // with slot 0 ends the list.
    PyType_Slot slots[] = {
        {Py_tp_doc, const_cast<char*>(doc)},
        {Py_tp_new, reinterpret_cast<void*>(word_new)},
        {Py_tp_dealloc, reinterpret_cast<void*>(word_dealloc)},
        {Py_tp_repr, reinterpret_cast<void*>(word_repr_of)},
        {Py_tp_hash, reinterpret_cast<void*>(word_hash)},
        {Py_tp_richcompare, reinterpret_cast<void*>(word_compare)},
        {Py_tp_getset, word_fields_table},
        {Py_tp_methods, word_methods},
        {0, nullptr},
    };
    // The type's name, object size, flags and slots, as the interpreter makes a type from them.
    PyType_Spec word_layout = {"moravil._moravil.Word", sizeof(word_object), 0, Py_TPFLAGS_DEFAULT,
                               slots};
    auto type = py::reinterpret_steal<py::object>(PyType_FromSpec(&word_layout));
    if (!type) throw py::error_already_set();
    // word_type holds no reference of its own; the module attribute set next keeps the type alive
    // after the local object is gone.
    word_type = reinterpret_cast<PyTypeObject*>(type.ptr());
    // Pickle finds the class by its module and name, so this attribute has to match the name in
    // the type's specification.
    m.attr("Word") = type;
}

}  // namespace moravil::python
