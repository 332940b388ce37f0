// The lexicon the tagging fuzz targets read: the shipped mywords.dat, or the file that
// MORAVIL_FUZZ_LEXICON names, loaded once for the run.
#pragma once

#include <cstdlib>
#include <memory>

#include "tagger/store/knowledge.hpp"

namespace moravil::fuzz {

inline const lexicon& shipped_lexicon() {
    static const auto store = [] {
        auto s = std::make_unique<record_store>();
        const char* path = std::getenv("MORAVIL_FUZZ_LEXICON");
        load_knowledge(*s, {path ? path : MORAVIL_SOURCE_DIR "/data/mywords.dat", {}});
        return s;
    }();
    return store->lex();
}

}  // namespace moravil::fuzz
