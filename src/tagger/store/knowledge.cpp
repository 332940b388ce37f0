/*
 * Brings an empty record store to the tagger's starting state in a fixed order, and tests for and
 * words the missing-lexicon warning.
 */
#include "tagger/store/knowledge.hpp"

#include "tagger/store/data_files.hpp"

namespace moravil {

void load_knowledge(record_store& store, const knowledge_files& files) {
    store.add_first(make_fstop("nul"));
    store.add_first(make_markit("", {}));
    if (files.lexicon) read_records(store, find_data_file(*files.lexicon));
    store.add_first(make_counter(record_kind::count, 0));
    store.add_first(make_counter(record_kind::counting, 0));
    // Tags are appended, so of two files tagging one word the earlier file's analysis wins.
    for (const auto& file : files.user_tags) read_records(store, file);
}

bool holds_no_words(const record_store& store) { return store.size(record_kind::words) == 0; }

std::string empty_lexicon_warning(std::string_view lexicon) {
    return std::string(lexicon) + " holds no words records; every word will be a problem word";
}

}  // namespace moravil
