/*
 * Checks the order in which loading fills a record store: start-up records, then the lexicon file,
 * then the user tag files as listed. Each test writes small data files into a scratch directory,
 * loads them into an empty store, and compares the stored records in text form or by count. The
 * failure test also pins down what stays in the store when a file stops the loading.
 */
#include "tagger/store/knowledge.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tagger/store/stop.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil {
namespace {

namespace fs = std::filesystem;

class KnowledgeTest : public ::testing::Test {
  protected:
    KnowledgeTest() {
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "moravil-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    ~KnowledgeTest() override { fs::remove_all(dir_); }

    std::string file(const std::string& name, const std::string& contents) const {
        const auto path = (dir_ / name).string();
        // The stream is a temporary, closed at the end of this statement, so the contents are on
        // file before the path is handed to the loader.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    // The records of a kind in stored order, in the text form.
    std::vector<std::string> texts(record_kind kind) {
        std::vector<std::string> out;
        store.iterate(kind, [&](record_store::position p) {
            out.push_back(record_text(record_store::at(p)));
            return true;
        });
        return out;
    }

    record_store store;
    fs::path dir_;
};

using texts_t = std::vector<std::string>;

TEST_F(KnowledgeTest, StartUpRecordsInFrontThenTheLexiconThenEachUserTagFile) {
    const auto lexicon = file("lex.dat",
                              "words(\"x\",\"noun\",\"\",[])\n"
                              "markit(\"x\",[\"adj\",\"x0\"])\n"
                              "count(5)\n");
    const auto first =
        file("u1.dat", "markit(\"x\",[\"noun\",\"x1\"])\nwords(\"x\",\"adj\",\"\",[])\n");
    const auto second = file("u2.dat", "markit(\"y\",[\"noun\",\"y2\"])\n");
    load_knowledge(store, {lexicon, {first, second}});
    EXPECT_EQ(texts(record_kind::fstop), texts_t{R"(fstop("nul"))"});
    EXPECT_EQ(texts(record_kind::markit),
              (texts_t{R"(markit("",[]))", R"(markit("x",["adj","x0"]))",
                       R"(markit("x",["noun","x1"]))", R"(markit("y",["noun","y2"]))"}));
    // The counters at zero go in front of any counter the lexicon holds.
    EXPECT_EQ(texts(record_kind::count), (texts_t{"count(0)", "count(5)"}));
    EXPECT_EQ(texts(record_kind::counting), texts_t{"counting(0)"});
    ASSERT_EQ(store.lex().lookup("x").size(), 2u);
    EXPECT_EQ(store.lex().lookup("x")[1].category, "adj");
    // Both x0 from the lexicon and x1 from u1.dat are stored for "x"; the earlier record answers.
    EXPECT_EQ(store.lex().user_tags("x"), (word_analysis{"adj", "x0"}));
}

TEST_F(KnowledgeTest, WithoutALexiconOnlyTheStartUpRecords) {
    load_knowledge(store, {});
    for (const auto kind :
         {record_kind::fstop, record_kind::markit, record_kind::count, record_kind::counting})
        EXPECT_EQ(store.size(kind), 1u);
    EXPECT_EQ(store.lex().size(), 0u);
}

TEST_F(KnowledgeTest, TheFirstFileThatFailsStopsTheLoadingKeepingWhatWasRead) {
    const auto lexicon = file("lex.dat", "words(\"x\",\"noun\",\"\",[])\n");
    const auto good = file("good.dat", "markit(\"x\",[\"noun\",\"x1\"])\n");
    const auto bad = file("bad.dat", "markit(\"y\",[\"noun\",\"y1\"])\nmarkit(\"z\" [])\n");
    try {
        load_knowledge(store, {lexicon, {good, bad, file("never.dat", "bad")}});
        FAIL() << "no stop";
    } catch (const stop& s) {
        EXPECT_EQ(s.file, bad);
        EXPECT_EQ(s.line, 2);
        EXPECT_EQ(s.code, error_code::bad_field_separator);
    }
    // One start-up record, x1 from good.dat and y1 from the first line of bad.dat make three.
    EXPECT_EQ(store.size(record_kind::markit), 3u);
    EXPECT_EQ(store.lex().size(), 1u);

    record_store missing;
    try {
        // The start-up records go in before the lexicon is opened; reading good.dat as well would
        // make the markit count 2.
        load_knowledge(missing, {(dir_ / "none.dat").string(), {good}});
        FAIL() << "no stop";
    } catch (const stop& s) {
        EXPECT_EQ(s.code, 7002);
    }
    EXPECT_EQ(missing.size(record_kind::markit), 1u);  // markit("",[]) only
}

}  // namespace
}  // namespace moravil
