#include "python/python_word.hpp"

#include <pybind11/stl.h>

#include "output/line_formatting.hpp"
#include "python/python_text.hpp"

namespace py = pybind11;

namespace moravil::python {

namespace {

py::dict feats_dict(std::string_view feats) {
    py::dict out;
    if (feats == "_") return out;
    while (!feats.empty()) {
        const auto bar = feats.find('|');
        const auto feature = feats.substr(0, bar);
        const auto equals = feature.find('=');
        out[to_str(feature.substr(0, equals))] =
            to_str(equals == std::string_view::npos ? "" : feature.substr(equals + 1));
        feats = bar == std::string_view::npos ? std::string_view() : feats.substr(bar + 1);
    }
    return out;
}

py::tuple strings_tuple(const std::vector<std::string>& strings) {
    py::tuple out(strings.size());
    for (std::size_t i = 0; i < strings.size(); ++i) out[i] = to_str(strings[i]);
    return out;
}

std::string quoted(const std::string& s) { return std::string(py::repr(to_str(s))); }

std::string word_repr(const python_word& w) {
    std::string further;
    for (const auto& f : w.further) further += (further.empty() ? "" : ", ") + quoted(f);
    if (w.further.size() == 1) further += ",";
    return "Word(token=" + quoted(w.token) + ", tag=" + quoted(w.tag) + ", stem=" + quoted(w.stem) +
           ", further=(" + further + "), upos=" + quoted(w.upos) + ", feats=" + quoted(w.feats) +
           ", lemma=" + quoted(w.lemma) + ", source=" + quoted(w.source) + ")";
}

}  // namespace

python_word word_of(const output::analysed_word& w) {
    python_word out;
    const auto& a = w.result.analysis;
    out.token = w.form;
    if (!a.empty()) out.tag = a[0];
    if (a.size() > 1) out.stem = a[1];
    if (a.size() > 2) out.further.assign(a.begin() + 2, a.end());
    out.upos = w.first.word.upos;
    out.feats = w.first.word.feats;
    out.lemma = w.first.lemma;
    out.source = std::string(source_name(w.result.source));
    out.problem = output::is_problem_word(a);
    out.guessed = w.result.source == analysis_source::guess;
    return out;
}

py::list words_list(const std::vector<output::analysed_word>& words) {
    py::list out;
    for (const auto& w : words) out.append(py::cast(word_of(w)));
    return out;
}

void bind_word(py::module_& m) {
    py::class_<python_word>(
        m, "Word", R"(One word of a tagged sentence: the analysis the batch mode prints for it.

Attributes (all read-only):
    token    the word as the sentence writes it (CoNLL-U's FORM): in the
             transliteration, or under unicode=True in the Tamil script of the input.
    tag      the main tag ("nom", "pa", ...; "nul" for a problem word).
    stem     the stem, in the transliteration ("" when the analysis has none).
    further  tuple of the further tags (person, clitics, "guess", ...).
    upos     the universal part of speech, as the conllu output maps the tags.
    feats    dict of the universal features ({} for none), e.g. {"Case": "Nom"}.
    lemma    the lemma as the conllu output writes it (Tamil script under unicode).
    source   the layer that gave the analysis: "rules", "user", "extended", "guess".
    problem  True for a problem word (main tag nul: no rule could analyse it).
    guessed  True when the guesser gave the analysis (its further tags end in "guess").

A token that the treebank writes as several syntactic words (a host and its clitic,
maramum = maram + um) is one Word: upos, feats and lemma are those of its first
syntactic word, the host; the further tags keep the clitics. The conllu output gives
every syntactic word.)")
        .def_property_readonly("token", [](const python_word& w) { return to_str(w.token); })
        .def_property_readonly("tag", [](const python_word& w) { return to_str(w.tag); })
        .def_property_readonly("stem", [](const python_word& w) { return to_str(w.stem); })
        .def_property_readonly("further",
                               [](const python_word& w) { return strings_tuple(w.further); })
        .def_property_readonly("upos", [](const python_word& w) { return to_str(w.upos); })
        .def_property_readonly("feats", [](const python_word& w) { return feats_dict(w.feats); })
        .def_property_readonly("lemma", [](const python_word& w) { return to_str(w.lemma); })
        .def_property_readonly("source", [](const python_word& w) { return to_str(w.source); })
        .def_readonly("problem", &python_word::problem)
        .def_readonly("guessed", &python_word::guessed)
        .def("__repr__", &word_repr)
        .def("__eq__", [](const python_word& a, const python_word& b) { return a == b; })
        .def("__hash__", [](const python_word& w) { return py::hash(py::str(word_repr(w))); })
        .def(py::pickle(
            [](const python_word& w) {
                py::list further;
                for (const auto& f : w.further) further.append(py::bytes(f));
                return py::make_tuple(py::bytes(w.token), py::bytes(w.tag), py::bytes(w.stem),
                                      further, py::bytes(w.upos), py::bytes(w.feats),
                                      py::bytes(w.lemma), py::bytes(w.source), w.problem,
                                      w.guessed);
            },
            [](const py::tuple& t) {
                if (t.size() != 10) throw py::value_error("not the state of a Word");
                const auto text = [&](std::size_t i) { return t[i].cast<std::string>(); };
                return python_word{text(0),           text(1),
                                   text(2),           t[3].cast<std::vector<std::string>>(),
                                   text(4),           text(5),
                                   text(6),           text(7),
                                   t[8].cast<bool>(), t[9].cast<bool>()};
            }));
}

}  // namespace moravil::python
