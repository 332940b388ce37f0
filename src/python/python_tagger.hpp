// The tagger a Python program holds: the knowledge loaded once (the lexicon and the user tag
// files, as the command line loads them) and the layers its analyses ask. It is only read
// once loaded, so several threads may tag with it at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tagger/driver/layers.hpp"
#include "tagger/store/records.hpp"

namespace moravil::python {

struct tagger_options {
    std::optional<std::string> lexicon;  // none: mywords.dat, looked up as the programs do
    std::vector<std::string> user_tags;
    bool extended = false;
    bool guess = false;  // implies extended: the guesser is asked after the extended layer
};

class python_tagger {
  public:
    // Loads the knowledge; throws stop as load_knowledge does. A lexicon named without a
    // directory and not in the current directory is read from the data directories.
    explicit python_tagger(const tagger_options& options);

    const lexicon& lex() const { return store_.lex(); }
    tagging_layers layers() const { return layers_; }
    // The lexicon holds no words records (every word would be a problem word).
    bool without_words() const { return store_.size(record_kind::words) == 0; }

  private:
    record_store store_;
    tagging_layers layers_;
};

}  // namespace moravil::python
