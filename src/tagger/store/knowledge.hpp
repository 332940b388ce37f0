// The knowledge the tagger starts from: the start-up records, the lexicon and the user tag
// files. The interactive program, every batch mode, the tests and the benchmarks load it here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tagger/store/records.hpp"

namespace moravil {

// The lexicon read when none is named: mywords.dat, found as find_data_file finds it.
inline constexpr std::string_view default_lexicon_file = "mywords.dat";

// The record files to load, each read in turn.
struct knowledge_files {
    std::optional<std::string> lexicon;  // none: the caller stores its own words records
    std::vector<std::string> user_tags;  // user tag files, read after the lexicon in this order
};

// Fills an empty store as the tagger starts: fstop("nul") and markit("",[]), every record of
// the lexicon in file order, the counters count and counting at zero, then every record of each
// user tag file, as the "y" command appends them. The start-up records go in front of the
// records of their kind, the files' records after them. A lexicon named without a directory
// and not in the current directory is read from the data directories (find_data_file). Throws
// stop with the record reader's error (file, line and code) at the first file that cannot be
// read or holds a bad line, or find_data_file's when the lexicon is nowhere; the records read
// before it stay stored.
void load_knowledge(record_store& store, const knowledge_files& files);

// True when the store holds no words record: every word would be a problem word. A lexicon
// loaded so (an empty file, /dev/null) is loaded with the warning below.
bool holds_no_words(const record_store& store);

// The warning every front end gives for such a lexicon: "NAME holds no words records; every
// word will be a problem word".
std::string empty_lexicon_warning(std::string_view lexicon);

}  // namespace moravil
