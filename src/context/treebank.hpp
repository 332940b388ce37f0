// The sentences of a Universal Dependencies treebank in CoNLL-U, as training and scoring read
// them: each sentence's text and its tokens, each token with its syntactic words.
#pragma once

#include <string>
#include <vector>

namespace moravil::context {

struct gold_word {
    std::string form;
    std::string lemma;
    std::string upos;
    std::string feats;
};

struct gold_token {
    std::string form;
    std::vector<gold_word> words;  // one, or the words of a multiword token
};

struct gold_sentence {
    std::string id;    // the sent_id comment, or the sentence's number in its file
    std::string text;  // the text comment, or the forms joined by the spacing they give
    std::vector<gold_token> tokens;
};

// The sentences of a CoNLL-U file in file order; empty nodes (ids with a dot) and comments
// other than sent_id and text are skipped. Throws model_fault naming the file and line for a
// word line without ten columns or a file that cannot be read.
std::vector<gold_sentence> read_treebank(const std::string& path);

}  // namespace moravil::context
