// A small in-memory lexicon for tests: words records (word, category, class) in the order given.
#pragma once

#include <initializer_list>
#include <string_view>

#include "tagger/lexicon.hpp"
#include "tagger/records.hpp"

namespace moravil::testing {

struct fixture_word {
    std::string_view word;
    std::string_view category;
    std::string_view cls;
};

class lexicon_fixture {
public:
    lexicon_fixture(std::initializer_list<fixture_word> words) {
        for (const auto& w : words) store_.add_last(make_words(w.word, w.category, w.cls));
    }
    const lexicon& lex() const { return store_.lex(); }

private:
    record_store store_;
};

}  // namespace moravil::testing
