/*
 * Parses a CoNLL-U file line by line into sentences. Comments and word lines fill the sentence
 * that sentence_reader is building, and a blank line or the end of the file closes it. A range
 * line such as 3-4 opens a token whose words come from the word lines after it, so the order of
 * lines matters.
 */
#include "context/treebank.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "context/context_model.hpp"

namespace moravil::context {

namespace {

// A trailing tab gives a last empty column. When no tab is left, the count runs past the end and
// substr cuts it to the rest of the line.
std::vector<std::string> columns(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        out.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

bool has_space_after_no(const std::string& misc) {
    std::size_t start = 0;
    for (;;) {
        const auto bar = misc.find('|', start);
        if (misc.compare(start, bar - start, "SpaceAfter=No") == 0) return true;
        if (bar == std::string::npos) return false;
        start = bar + 1;
    }
}

struct sentence_reader {
    std::vector<gold_sentence> sentences;
    gold_sentence current;
    std::string built_text;      // the text the forms give, for a sentence without a text comment
    std::size_t words_left = 0;  // the words of the multiword token still to come

    void finish() {
        if (current.tokens.empty()) {
            // Comments with no word line after them are dropped here, so their id and text do not
            // pass to the next sentence.
            current = {};
            return;
        }
        if (current.id.empty()) current.id = std::to_string(sentences.size() + 1);
        if (current.text.empty()) current.text = built_text;
        sentences.push_back(std::move(current));
        current = {};
        built_text.clear();
        words_left = 0;
    }
};

}  // namespace

std::vector<gold_sentence> read_treebank(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw model_fault{path, 0,
                          std::string("cannot open the treebank: ") + std::strerror(errno)};
    sentence_reader r;
    std::string line;
    long number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            r.finish();
            continue;
        }
        if (line.front() == '#') {
            if (line.rfind("# sent_id = ", 0) == 0) r.current.id = line.substr(12);
            if (line.rfind("# text = ", 0) == 0) r.current.text = line.substr(9);
            continue;
        }
        const auto c = columns(line);
        if (c.size() != 10) throw model_fault{path, number, "a word line needs 10 columns"};
        const auto& id = c[0];
        // Skipped before words_left is touched, so an empty node inside a range uses up none of
        // its words.
        if (id.find('.') != std::string::npos) continue;
        const auto dash = id.find('-');
        const bool space_after = !has_space_after_no(c[9]);
        if (dash != std::string::npos) {
            r.current.tokens.push_back({c[1], {}});
            // For 3-4 this gives 4 - 3 + 1 = 2: the next two word lines join this token and add
            // nothing to built_text.
            r.words_left = static_cast<std::size_t>(std::stoul(id.substr(dash + 1)) -
                                                    std::stoul(id.substr(0, dash)) + 1);
            r.built_text.append(c[1]).append(space_after ? " " : "");
            continue;
        }
        gold_word w{c[1], c[2], c[3], c[5]};
        if (r.words_left > 0) {
            r.current.tokens.back().words.push_back(std::move(w));
            --r.words_left;
            continue;
        }
        r.current.tokens.push_back({c[1], {std::move(w)}});
        r.built_text.append(c[1]).append(space_after ? " " : "");
    }
    if (in.bad()) throw model_fault{path, number, "cannot read the treebank"};
    // Closes a last sentence with no blank line after it; otherwise there are no tokens and
    // nothing is added.
    r.finish();
    return std::move(r.sentences);
}

}  // namespace moravil::context
