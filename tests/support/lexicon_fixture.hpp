// A small in-memory lexicon for tests: a store as start-up leaves it, with words records (word,
// category, class) in the order given as its lexicon.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tagger/driver/driver.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/lexicon.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil::testing {

struct fixture_word {
    std::string_view word;
    std::string_view category;
    std::string_view cls;
};

class lexicon_fixture {
  public:
    lexicon_fixture(std::initializer_list<fixture_word> words) {
        load_knowledge(store_, {});
        for (const auto& w : words) store_.add_last(make_words(w.word, w.category, w.cls));
    }
    const lexicon& lex() const { return store_.lex(); }

  private:
    record_store store_;
};

// The tagged sentence in its text form, or "fails" when the sentence cannot be tagged.
inline std::string tagged_text(const lexicon& lex, std::string_view sentence,
                               const tagging_layers& layers = {}) {
    const auto t = tag_sentence(lex, sentence, layers);
    if (!t) return "fails";
    std::string out;
    write_analyses(out, *t);
    return out;
}

}  // namespace moravil::testing
