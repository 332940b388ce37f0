/*
 * Keeps records in one linked list per kind and tells the lexicon about each one that enters or
 * leaves. add numbers a record and puts it at either end; remove erases it at once or, while an
 * iteration runs, only marks it for purge to erase later. read_records fills the store from a file
 * through parse_record, and increment_counter rewrites a counter with iterate, remove and
 * add_first.
 */
#include "tagger/store/records.hpp"

#include <cerrno>
#include <limits>

#include "tagger/store/file_handle.hpp"
#include "tagger/store/line_reader.hpp"
#include "tagger/store/stop.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil {

record_store::record_store() : slots_(record_kind_count) {}

void record_store::add(record r, bool at_front) {
    auto& s = slot_of(r.kind);
    // Numbers grow from front to back without renumbering: two front inserts get -1 and -2, two
    // appends 1 and 2.
    const auto pos = at_front ? --first_position_ : ++last_position_;
    const auto it = at_front ? s.records.insert(s.records.begin(), stored{std::move(r), pos})
                             : s.records.insert(s.records.end(), stored{std::move(r), pos});
    ++s.live;
    lexicon_.on_add(it->rec, pos);
}

void record_store::add_first(record r) { add(std::move(r), true); }
void record_store::add_last(record r) { add(std::move(r), false); }

void record_store::remove(position p) {
    if (p->removed) return;
    auto& s = slot_of(p->rec.kind);
    // The lexicon must see the record before erase destroys it; a record that is only marked
    // leaves the lexicon now too.
    lexicon_.on_remove(p->rec);
    --s.live;
    if (iterating_ > 0) {
        p->removed = true;  // erased once no iteration can stand on it
        s.has_removed = true;
    } else {
        s.records.erase(p);
    }
}

void record_store::remove_all(record_kind kind) {
    auto& s = slot_of(kind);
    // it++ steps on before remove can erase the node it stood on.
    for (auto it = s.records.begin(); it != s.records.end();) remove(it++);
    purge(s);
}

void record_store::purge(slot& s) {
    // iterating_ counts iterations of every kind, so nested ones hold the erasing back until the
    // outermost ends.
    if (iterating_ > 0 || !s.has_removed) return;
    s.records.remove_if([](const stored& x) { return x.removed; });
    s.has_removed = false;
}

void record_store::iterate(record_kind kind, const std::function<bool(position)>& visit) {
    auto& s = slot_of(kind);
    ++iterating_;
    // A guard, so that the count drops and the purge runs even when visit throws.
    struct leave {
        record_store& store;
        slot& s;
        ~leave() {
            --store.iterating_;
            store.purge(s);
        }
    } guard{*this, s};
    for (auto it = s.records.begin(); it != s.records.end(); ++it) {
        if (it->removed) continue;
        if (!visit(it)) break;
    }
}

const record* record_store::first(record_kind kind) const {
    for (const auto& x : slot_of(kind).records)
        if (!x.removed) return &x.rec;
    return nullptr;
}

std::size_t record_store::size(record_kind kind) const { return slot_of(kind).live; }

void read_records(record_store& store, const std::string& file_name) {
    const file_handle f = open_file(file_name, "rb");
    if (!f) stop_file_error(file_name, errno);
    line_reader reader(f.get());
    std::string_view line;
    long number = 0;
    while (reader.next(line)) {
        ++number;
        try {
            store.add_last(parse_record(line));
        } catch (const record_syntax_error& e) {
            throw stop{e.code, "column " + std::to_string(e.column + 1) + ": " + e.what, file_name,
                       number};
        }
    }
    if (reader.failed()) stop_file_error(file_name, reader.error());
}

std::int16_t increment_counter(record_store& store, record_kind kind) {
    std::int16_t n = 0;
    store.iterate(kind, [&](record_store::position p) {
        // The value is copied before the removal; with no record stored n stays 0 and the counter
        // becomes 1.
        if (const auto* i = record_store::at(p).fields[0].integer()) n = *i;
        store.remove(p);
        return false;
    });
    if (n == std::numeric_limits<std::int16_t>::max())
        throw stop{error_code::integer_overflow, "counter passed 32767", "", 0};
    ++n;
    store.add_first(make_counter(kind, n));
    return n;
}

}  // namespace moravil
