// The record store: for each of the fifteen kinds, its records in stored order. The words and
// markit records are indexed by the lexicon as they come and go.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "tagger/store/lexicon.hpp"
#include "tagger/store/values.hpp"

namespace moravil {

class record_store {
    struct stored {
        record rec;
        std::int64_t position;
        bool removed = false;
    };

  public:
    record_store();
    record_store(const record_store&) = delete;
    record_store& operator=(const record_store&) = delete;

    // A stored record as an iteration hands it out; valid until that record is removed.
    using position = std::list<stored>::iterator;

    // Inserts the record before every stored record of its kind.
    void add_first(record r);
    // Appends the record after every stored record of its kind.
    void add_last(record r);
    // Removes a stored record; allowed during an iteration, also for records not yet visited.
    void remove(position p);
    // Removes every record of a kind.
    void remove_all(record_kind kind);

    // Visits the records of a kind in stored order; the visitor returns false to stop. A record
    // removed during the visit is skipped and the visit goes on with the next one still stored.
    void iterate(record_kind kind, const std::function<bool(position)>& visit);
    // The record at a position.
    static const record& at(position p) { return p->rec; }
    // The first stored record of a kind, or nullptr.
    const record* first(record_kind kind) const;
    // The number of stored records of a kind.
    std::size_t size(record_kind kind) const;

    // The lexicon view of the stored words and markit records.
    const lexicon& lex() const { return lexicon_; }

  private:
    struct slot {
        std::list<stored> records;
        std::size_t live = 0;
        bool has_removed = false;
    };
    slot& slot_of(record_kind kind) { return slots_[static_cast<std::size_t>(kind)]; }
    const slot& slot_of(record_kind kind) const { return slots_[static_cast<std::size_t>(kind)]; }
    void add(record r, bool at_front);
    void purge(slot& s);

    std::vector<slot> slots_;
    int iterating_ = 0;
    std::int64_t first_position_ = 0;
    std::int64_t last_position_ = 0;
    lexicon lexicon_;
};

// Reads a record file, appending each record in file order (its lines as line_reader cuts
// them). Throws stop with the reader's code, the file name and the line number at the first
// bad line (the records before it stay stored), and the file-open code (7000 + errno) for a
// file that cannot be opened or read.
void read_records(record_store& store, const std::string& file_name);

// Replaces the counter record of a kind (count, counting) by its value plus one and returns the
// new value; throws stop 1031 when it would pass 32767.
std::int16_t increment_counter(record_store& store, record_kind kind);

}  // namespace moravil
