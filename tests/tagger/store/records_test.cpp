/*
 * Exercises record_store directly (order, removal during iteration, counters) and then through
 * read_records on real files in a temporary directory. Order is checked by rendering records back
 * to their text form with texts(). Failures arrive as a stop carrying a code and, for a bad line,
 * the file and line number; read_failure() catches it so that a test can inspect it. A failed read
 * leaves the records it had already added in the store.
 */
#include "tagger/store/records.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/caught_stop.hpp"
#include "tagger/store/knowledge.hpp"
#include "tagger/store/stop.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil {
namespace {

namespace fs = std::filesystem;
using testing::caught_stop;

// Owns a fresh directory for one test and deletes it with its contents on destruction, so paths
// from file() are usable only while the object lives.
class temp_dir {
  public:
    temp_dir() {
        std::string tmpl = (fs::temp_directory_path() / "moravil-XXXXXX").string();
        // mkdtemp replaces the X's in place and returns a pointer into the same buffer, so tmpl
        // must be writable and the path is copied before tmpl goes out of scope.
        path_ = mkdtemp(tmpl.data());
    }
    ~temp_dir() { fs::remove_all(path_); }
    std::string file(const std::string& name, const std::string& contents) const {
        const auto p = (path_ / name).string();
        // Binary mode keeps "\r\n" and a missing final break exactly as given. The unnamed stream
        // is closed at the end of this statement, so the contents are written before a reader
        // opens the path.
        std::ofstream(p, std::ios::binary) << contents;
        return p;
    }
    fs::path path() const { return path_; }

  private:
    fs::path path_;
};

std::vector<std::string> texts(record_store& s, record_kind kind) {
    std::vector<std::string> out;
    s.iterate(kind, [&](record_store::position p) {
        out.push_back(record_text(record_store::at(p)));
        return true;
    });
    return out;
}

stop read_failure(record_store& s, const std::string& file) {
    return caught_stop([&] { read_records(s, file); });
}

TEST(RecordStore, AddsFirstAndLastInOrderPerKind) {
    record_store s;
    s.add_last(make_fstop("b"));
    s.add_first(make_fstop("a"));
    s.add_last(make_fstop("c"));
    // A record of another kind in the same store must not show up among the fstop records.
    s.add_last(make_counter(record_kind::count, 1));
    EXPECT_EQ(texts(s, record_kind::fstop),
              (std::vector<std::string>{R"(fstop("a"))", R"(fstop("b"))", R"(fstop("c"))"}));
    EXPECT_EQ(s.size(record_kind::count), 1u);
    s.remove_all(record_kind::fstop);
    EXPECT_EQ(s.size(record_kind::fstop), 0u);
    EXPECT_EQ(s.first(record_kind::fstop), nullptr);
}

TEST(RecordStore, IterationSurvivesRemovingTheCurrentAndLaterRecords) {
    record_store s;
    for (const char* w : {"a", "b", "c", "d", "e"}) s.add_last(make_fstop(w));
    std::vector<std::string> seen;
    // Positions gathered in a first pass let the second pass remove a record ahead of the one it
    // is visiting.
    std::vector<record_store::position> all;
    s.iterate(record_kind::fstop, [&](record_store::position p) {
        all.push_back(p);
        return true;
    });
    s.iterate(record_kind::fstop, [&](record_store::position p) {
        // The word is copied out before remove(), since the record must not be read once it is
        // gone.
        seen.push_back(*record_store::at(p).fields[0].symbol());
        s.remove(p);                             // the record at which the iteration stands
        if (seen.size() == 1) s.remove(all[2]);  // and one it has yet to visit ("c")
        return true;
    });
    // "c" was removed while the iteration stood at "a", so it is never visited; the other four
    // each remove themselves, which leaves the store empty.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "d", "e"}));
    EXPECT_EQ(s.size(record_kind::fstop), 0u);
}

TEST(RecordStore, CountersIncrementAndStopAtTheSixteenBitLimit) {
    record_store s;
    load_knowledge(s, {});
    EXPECT_EQ(increment_counter(s, record_kind::count), 1);
    EXPECT_EQ(increment_counter(s, record_kind::count), 2);
    // Incrementing replaces the counter record, so there is still one after two steps.
    EXPECT_EQ(s.size(record_kind::count), 1u);
    s.remove_all(record_kind::counting);
    // 32767 is the highest value a counter holds; the next increment must raise stop 1031 and not
    // wrap round.
    s.add_first(make_counter(record_kind::counting, 32767));
    EXPECT_EQ(caught_stop([&] { increment_counter(s, record_kind::counting); }).code, 1031);
}

TEST(ReadRecords, ReadsEveryLineWithOrWithoutFinalBreakAndCrLf) {
    temp_dir d;
    record_store s;
    // One file mixes the three endings: CR LF, LF alone, and no break after the last line.
    read_records(s, d.file("a.dat", "fstop(\"x\")\r\nfstop(\"y\")\nfstop(\"z\")"));
    EXPECT_EQ(texts(s, record_kind::fstop),
              (std::vector<std::string>{R"(fstop("x"))", R"(fstop("y"))", R"(fstop("z"))"}));
}

TEST(ReadRecords, ReadingAFileTwiceAddsItsRecordsTwice) {
    temp_dir d;
    record_store s;
    const auto f =
        d.file("u.dat", "markit(\"x\",[\"noun\",\"x1\"])\nwords(\"x\",\"noun\",\"\",[])\n");
    read_records(s, f);
    read_records(s, f);
    EXPECT_EQ(s.size(record_kind::markit), 2u);
    // Records read from a file reach the lexicon too, and equal ones are kept as duplicates.
    EXPECT_EQ(s.lex().lookup("x").size(), 2u);
}

TEST(ReadRecords, StopsAtABadLineKeepingTheRecordsBeforeIt) {
    temp_dir d;
    record_store s;
    const auto f = d.file("bad.dat", "fstop(\"a\")\nfstop(\"b\")\n\nfstop(\"c\")\n");
    const stop e = read_failure(s, f);
    EXPECT_EQ(e.code, 1407);
    EXPECT_EQ(e.line, 3);
    EXPECT_EQ(e.file, f);
    EXPECT_EQ(s.size(record_kind::fstop), 2u);
}

TEST(ReadRecords, FilesThatCannotBeOpenedGiveTheFileErrorCodes) {
    temp_dir d;
    record_store s;
    EXPECT_EQ(read_failure(s, (d.path() / "missing.dat").string()).code, 7002);
    // A missing directory on the way has its own code, distinct from a missing file in a directory
    // that exists.
    EXPECT_EQ(read_failure(s, (d.path() / "nodir" / "x.dat").string()).code, 7003);
    EXPECT_EQ(read_failure(s, d.path().string()).code, 7005);  // a directory
    const auto locked = d.file("locked.dat", "fstop(\"a\")\n");
    chmod(locked.c_str(), 0);
    // Root can open a file whatever its mode bits say, so the check holds only for an ordinary
    // user.
    if (geteuid() != 0) {
        EXPECT_EQ(read_failure(s, locked).code, 7005);
    }
}

}  // namespace
}  // namespace moravil
