/*
 * Answers word queries from indexes that follow the record store's words and markit records.
 * on_add files each well-formed record under its word in stored order and, for words, sets filter
 * bits; on_remove takes it out again but leaves the bits and length bounds as they were. Word
 * lookups try a filter first and probe the index only when the bit is set. Entries point into the
 * stored record, so it must stay in place until on_remove has run for it.
 */
#include "tagger/store/lexicon.hpp"

#include <algorithm>

namespace moravil {

bool is_verb_category(std::string_view category) { return category == "tr" || category == "intr"; }

std::span<const lexicon_entry> lexicon::lookup(std::string_view word) const {
    const auto hash = word_hash(word);
    if (!stored_words_.may_hold(hash)) return {};
    const auto* records = by_word_.find(word, hash);
    if (!records) return {};
    return records->entries;
}

const lexicon_entry* lexicon::first_with_category(std::string_view word,
                                                  std::string_view category) const {
    for (const auto& e : lookup(word))
        if (e.category == category) return &e;
    return nullptr;
}

const lexicon_entry* lexicon::first_verb(std::string_view word) const {
    const auto hash = word_hash(word);
    if (!stored_verbs_.may_hold(hash)) return nullptr;
    const auto* records = by_word_.find(word, hash);
    if (!records) return nullptr;
    return records->first_verb;
}

// Starts from a verb record with the empty word, which is a prefix of every stem. Stored order
// decides, not length: with "wal" at position 3 and "walk" at 7, the stem "walked" gives "wal".
const lexicon_entry* lexicon::first_verb_prefix(std::string_view stem) const {
    // No verb word is longer than a prefix that begins none: the probes stop there.
    const lexicon_entry* best = first_verb({});
    const auto longest = std::min(stem.size(), longest_verb_);
    std::uint64_t hash = prefix_hash_start;
    for (std::size_t n = 1; n <= longest; ++n) {
        hash = prefix_hash_step(hash, stem[n - 1]);
        if (!verb_beginnings_.may_hold(hash)) break;
        // A prefix can begin a verb without being one: with only "walk" stored, "wa" is passed
        // over here unless another verb shares its bit, and then first_verb finds nothing.
        if (!verb_ends_.may_hold(hash)) continue;
        const lexicon_entry* e = first_verb(stem.substr(0, n));
        if (e && (!best || e->position < best->position)) best = e;
    }
    return best;
}

void lexicon::scan(const std::function<bool(const lexicon_entry&)>& visit) const {
    for (const auto& [pos, e] : by_position_)
        if (!visit(e)) return;
}

std::optional<word_analysis> lexicon::user_tags(std::string_view word) const {
    const auto* tags = user_tags_.find(word);
    if (!tags || tags->empty()) return std::nullopt;
    // on_add admits only markit records whose second field is a list, so fields[1] can be read
    // untested.
    return symbols_of(tags->front().source->fields[1]);
}

namespace {

template <class V>
void insert_in_order(std::vector<V>& items, V item) {
    // With positions 2 and 5 held, a new 3 goes in before the 5.
    const auto at = std::upper_bound(items.begin(), items.end(), item.position,
                                     [](std::int64_t p, const V& v) { return p < v.position; });
    items.insert(at, item);
}

// The size is tested before any field is indexed, and on_add dereferences the symbols relying on
// this. A words record that fails is in no index and not counted by size().
bool well_formed_words(const record& r) {
    return r.kind == record_kind::words && r.fields.size() == 4 && r.fields[0].symbol() &&
           r.fields[1].symbol() && r.fields[2].symbol();
}

bool well_formed_markit(const record& r) {
    return r.kind == record_kind::markit && r.fields.size() == 2 && r.fields[0].symbol() &&
           r.fields[1].list();
}

}  // namespace

void lexicon::on_add(const record& r, std::int64_t position) {
    if (well_formed_words(r)) {
        const lexicon_entry e{*r.fields[0].symbol(),
                              *r.fields[1].symbol(),
                              *r.fields[2].symbol(),
                              &r.fields[3],
                              position,
                              &r};
        by_position_.emplace(position, e);
        const std::string& word = *r.fields[0].symbol();
        longest_word_ = std::max(longest_word_, word.size());
        stored_words_.add(word_hash(word));
        auto& records = by_word_[word];
        insert_in_order(records.entries, e);
        refresh_first_verb(records);  // the insertion may have moved the entries
        if (is_verb_category(e.category)) {
            stored_verbs_.add(word_hash(word));
            std::uint64_t hash = prefix_hash_start;
            // For "run" this marks r, ru and run; the hash left over is that of the whole word.
            for (const char byte : word) verb_beginnings_.add(hash = prefix_hash_step(hash, byte));
            verb_ends_.add(hash);
            longest_verb_ = std::max(longest_verb_, word.size());
        }
    } else if (well_formed_markit(r)) {
        insert_in_order(user_tags_[*r.fields[0].symbol()], user_tag{&r, position});
    }
}

void lexicon::on_remove(const record& r) {
    if (well_formed_words(r)) {
        const std::string& word = *r.fields[0].symbol();
        auto* found = by_word_.find(word);
        if (!found) return;
        auto& records = *found;
        // Matching by address removes just this record when others have the same word and
        // category.
        std::erase_if(records.entries, [&](const lexicon_entry& e) {
            if (e.source != &r) return false;
            by_position_.erase(e.position);
            return true;
        });
        refresh_first_verb(records);
        // The erase may move another word's records into this slot, so the reference is dead
        // afterwards.
        if (records.entries.empty()) by_word_.erase(word);
    } else if (well_formed_markit(r)) {
        const std::string& word = *r.fields[0].symbol();
        auto* tags = user_tags_.find(word);
        if (!tags) return;
        std::erase_if(*tags, [&](const user_tag& u) { return u.source == &r; });
        if (tags->empty()) user_tags_.erase(word);
    }
}

// first_verb points into the vector's buffer: it survives the index moving the word to another
// slot, but not an insertion or removal among the entries.
void lexicon::refresh_first_verb(word_records& records) {
    const auto verb = std::ranges::find_if(
        records.entries, [](const lexicon_entry& e) { return is_verb_category(e.category); });
    records.first_verb = verb == records.entries.end() ? nullptr : &*verb;
}

// The pointers hold until a record of this word is added or removed.
std::vector<const lexicon_entry*> lexicon_lookup_category(const lexicon& lex, std::string_view word,
                                                          std::string_view category) {
    std::vector<const lexicon_entry*> out;
    for (const auto& e : lex.lookup(word))
        if (e.category == category) out.push_back(&e);
    return out;
}

}  // namespace moravil
