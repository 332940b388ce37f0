// moravil.Word: one word of a tagged sentence as the batch outputs describe it.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "output/analysed_line.hpp"

namespace moravil::python {

struct python_word {
    std::string token;
    std::string tag;
    std::string stem;
    std::vector<std::string> further;
    std::string upos;
    std::string feats;  // as CoNLL-U writes them: "A=x|B=y", "_" for none
    std::string lemma;
    std::string source;
    bool problem = false;
    bool guessed = false;
    friend bool operator==(const python_word&, const python_word&) = default;
};

// The Word of an analysed word.
python_word word_of(const output::analysed_word& w);

// The Words of a line as a Python list.
pybind11::list words_list(const std::vector<output::analysed_word>& words);

void bind_word(pybind11::module_& m);

}  // namespace moravil::python
