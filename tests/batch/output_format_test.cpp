// Output formats and threads of batch tagging: the same analyses in every format, the same bytes
// for every number of threads.
#include "batch/output_format.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "run_program.hpp"

namespace moravil::batch {
namespace {

using moravil::testing::moravil_binary;
using moravil::testing::run_program;
using moravil::testing::scratch_dir;

// Each analysis is written as the tagger gives it: main tag, stem, then further tags. The expected
// feature strings list their names in alphabetical order joined by "|", with "_" when there are
// none, and the comparison is on the exact text.
TEST(UniversalTags, MapMainTagsAndPersonTags) {
    struct row {
        std::string_view token;
        word_analysis analysis;
        std::string_view upos;
        std::string_view feats;
    };
    // Near neighbours pin the tag spelling: "neg.ajp" gives VERB with VerbForm=Part, while
    // "neg_ajp" gives ADJ with Polarity=Neg alone. "1hon" yields Person=1 and Polite=Form but no
    // Number. With an empty analysis only the token is left to decide, so "?" is PUNCT and "ab" is
    // X.
    const std::vector<row> rows = {
        {"maram", {"nom", "maram"}, "NOUN", "Case=Nom"},
        {"marattil", {"loc", "maram", "emp"}, "NOUN", "Case=Loc"},
        {"paTippaarkaL",
         {"fut", "paTi", "3pl"},
         "VERB",
         "Mood=Ind|Number=Plur|Person=3|Tense=Fut|VerbForm=Fin"},
        {"vandtavan", {"nom_pn_mas.sg", "vaa"}, "NOUN", "Case=Nom|Gender=Masc|Number=Sing"},
        {"ceyyaata", {"neg.ajp", "cey"}, "VERB", "Polarity=Neg|VerbForm=Part"},
        {"nalla", {"adj", "nalla"}, "ADJ", "_"},
        {"maramillaata", {"neg_ajp", "maram"}, "ADJ", "Polarity=Neg"},
        {"vandtatu",
         {"pa", "vaa", "neut.sg"},
         "VERB",
         "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Tense=Past|VerbForm=Fin"},
        {"ceyviir",
         {"fut", "cey", "1hon"},
         "VERB",
         "Mood=Ind|Person=1|Polite=Form|Tense=Fut|VerbForm=Fin"},
        {"vandtavai",
         {"pa_ajp_pn_neut.pl", "vaa"},
         "VERB",
         "Gender=Neut|Number=Plur|Tense=Past|VerbForm=Part"},
        {"vandtoor", {"pa_ajp_0pn_humpl", "vaa"}, "VERB", "Number=Plur|Tense=Past|VerbForm=Part"},
        {"?", {}, "PUNCT", "_"},
        {"qzq", {"nul", "qzq"}, "X", "_"},
        {"ab", {}, "X", "_"},
    };
    for (const auto& r : rows) {
        const auto u = universal_tags(r.token, r.analysis);
        EXPECT_EQ(u.upos, r.upos) << r.token;
        EXPECT_EQ(u.feats, r.feats) << r.token;
    }
}

// One analysis of the universal-tags table and what the output gives for it.
struct universal_tags_row {
    // Counted from 1 in the table file, so that a failing row can be found there.
    int line;
    word_analysis analysis;  // with a stand-in stem
    std::string upos;
    std::string feats;
};

// The rows of a table whose lines read "TAGS => UPOS FEATS"; "#" starts a comment line.
std::vector<universal_tags_row> read_universal_tags(const std::string& path) {
    // A failed open is recorded but does not stop the function: the read loop ends at once and the
    // caller gets no rows.
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<universal_tags_row> rows;
    std::string text;
    // The count advances in the loop header, so skipped blank and comment lines are numbered too.
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text.starts_with('#')) continue;
        const auto arrow = text.find("=>");
        std::istringstream tags(text.substr(0, arrow));
        // Without the test for a missing arrow, npos + 2 would wrap round to 1 and the line's own
        // text would be read as the result.
        std::istringstream result(arrow == std::string::npos ? "" : text.substr(arrow + 2));
        universal_tags_row row{line, {}, {}, {}};
        for (std::string tag; tags >> tag;) {
            row.analysis.push_back(tag);
            // The table leaves out the stem, which belongs right after the main tag: "pa neut.sg"
            // becomes {"pa", "x", "neut.sg"}.
            if (row.analysis.size() == 1) row.analysis.push_back("x");
        }
        // Catches a missing arrow, a missing UPOS or FEATS, and a line with no tag before the
        // arrow. A row without features must therefore still write "_".
        if (!(result >> row.upos >> row.feats) || row.analysis.empty()) {
            ADD_FAILURE() << path << ":" << line << ": not a row: " << text;
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(UniversalTags, EveryTagTheAnalysersGive) {
    const auto rows =
        read_universal_tags(MORAVIL_SOURCE_DIR "/tests/fixtures/batch/universal_tags.txt");
    // An unreadable or cut-down table would otherwise let the loop below pass with little or
    // nothing checked.
    EXPECT_GT(rows.size(), 300u);
    for (const auto& r : rows) {
        SCOPED_TRACE("universal_tags.txt:" + std::to_string(r.line));
        const auto u = universal_tags("x", r.analysis);
        EXPECT_EQ(u.upos, r.upos);
        EXPECT_EQ(u.feats, r.feats);
    }
}

// GoogleTest builds a new fixture for each test, so every test has its own scratch directory and
// lexicon.
class FormatsTest : public ::testing::Test {
  protected:
    FormatsTest() {
        lexicon = dir.file("lex.dat",
                           "words(\"maram\",\"noun\",\"\",[])\nwords(\"paTi\",\"tr\",\"6\",[])\n");
    }
    std::string tag(const std::string& input, std::vector<std::string> more) {
        std::vector<std::string> args = {"--tag", "--lexicon", lexicon};
        args.insert(args.end(), more.begin(), more.end());
        const auto r = run_program(moravil_binary, args, input, dir);
        // The check is non-fatal, as ASSERT macros cannot be used in a function that returns a
        // value; the output is returned even after a failure.
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    }
    scratch_dir dir;
    std::string lexicon;
};

TEST_F(FormatsTest, TsvHasAHeaderAndOneRowPerWord) {
    // The empty second line writes no row but still counts, so the third line is sentence 3. The
    // script column stays empty for "?" and for the problem word.
    EXPECT_EQ(tag("maram ?\n\nqzq\tpaTi\n", {"--format", "tsv"}),
              "sentence\tword\ttoken\ttag\tstem\ttags\tscript\n"
              "1\t1\tmaram\tnom\tmaram\t\t\xe0\xae\xae\xe0\xae\xb0\xe0\xae\xae\xe0\xaf\x8d\n"
              "1\t2\t?\t\t\t\t\n"
              "3\t1\tqzq\tnul\tqzq\t\t\n"
              "3\t2\tpaTi\timp.imp\tpaTi\t\t\xe0\xae\xaa\xe0\xae\x9f\xe0\xae\xbf\n");
}

TEST_F(FormatsTest, ConlluHasSentenceCommentsAndTenColumns) {
    const auto out = tag("maram `New York'\n\n", {"--format", "conllu"});
    // The quoted literal stays one token despite its blank, and the main tag goes in the fifth
    // column. The empty input line adds no block of its own.
    EXPECT_EQ(out,
              "# sent_id = 1\n# text = maram `New York'\n"
              "1\tmaram\tmaram\tNOUN\tnom\tCase=Nom\t_\t_\t_\t_\n"
              "2\t`New York'\t`New York'\tX\tspl\tForeign=Yes\t_\t_\t_\t_\n\n");
}

TEST_F(FormatsTest, OutputIsTheSameForEveryNumberOfJobs) {
    std::ostringstream input;
    // The number in the quoted literal differs on every line, so lines that are lost, repeated or
    // out of order change the output.
    for (int i = 0; i < 30000; ++i)
        input << "maram paTi" << (i % 97) << " `q" << i << "' x" << (i % 13) << ",\n";
    const auto one = tag(input.str(), {"--jobs", "1"});
    // Checks the single-job output by itself first, since the other runs are only compared with
    // it.
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 30000);
    for (const char* jobs : {"2", "3", "8"})
        EXPECT_EQ(tag(input.str(), {"--jobs", jobs}), one) << jobs;
}

TEST_F(FormatsTest, BadFormatOrJobsIsAUsageError) {
    // The first element names its type because a list made only of nested braces gives the loop no
    // type to deduce.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--format", "xml"},
                                         {"--jobs", "0"},
                                         {"--jobs", "x"},
                                         {"--jobs"}}) {
        std::vector<std::string> args = {"--tag", "--lexicon", lexicon};
        // The bad option goes last, so that the lone "--jobs" really has no value after it.
        args.insert(args.end(), bad.begin(), bad.end());
        EXPECT_EQ(run_program(moravil_binary, args, "", dir).status, 2) << bad[0];
    }
}

}  // namespace
}  // namespace moravil::batch
