// moravil.Word: one word of a tagged sentence as the batch outputs describe it. A Word is a
// place in its tagged line, cheap to hand over; its fields are made when they are read.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "python/tagged_line.hpp"

namespace moravil::python {

// Every field of a Word, as its equality, repr and pickled state take them.
struct word_fields {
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
    friend bool operator==(const word_fields&, const word_fields&) = default;
};

struct python_word {
    std::shared_ptr<const tagged_line> line;
    std::size_t index = 0;

    // Part k of its analysis (0 the main tag, 1 the stem, then the further tags); empty when
    // the analysis has none.
    std::string_view part(std::size_t k) const {
        return k < line->parts(index) ? line->part(index, k) : std::string_view();
    }
    // A problem word: its main tag is nul (no rule could analyse it).
    bool problem() const { return part(0) == "nul"; }
    word_fields fields() const;
};

// The Words of a tagged line as a Python list.
pybind11::list words_list(const std::shared_ptr<const tagged_line>& line);

void bind_word(pybind11::module_& m);

}  // namespace moravil::python
