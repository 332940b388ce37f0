// The --forms lexicon review mode, run as a program on a fixture lexicon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/run_program.hpp"

namespace moravil {
namespace {

using testing::moravil_binary;
using testing::program_result;
using testing::run_program;
using testing::scratch_dir;

// Verbs of classes 1, 2d, 5c, 3b and 2c; paTi stored as a noun and then as verbs of classes 6
// and 7; ndil with a class that is not a code; u too short for class 5a; maram only a noun.
const std::string fixture = MORAVIL_SOURCE_DIR "/tests/fixtures/forms/verbs.dat";

program_result forms(std::vector<std::string> args) {
    scratch_dir dir;
    args.insert(args.begin(), {"--forms", "--lexicon", fixture});
    return run_program(moravil_binary, args, "", dir);
}

TEST(FormsMode, EveryVerbRecordInStoredOrder) {
    const auto r = forms({});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "cey\ttr\t1\tceyt\tceyv\tceyya\tceytu\n"
              "vaa\tintr\t2d\tvandt\tvaruv\tvara\tvandtu\n"
              "keeL\ttr\t5c\tkeeTT\tkeeTp\tkeeTka\tkeeTTu\n"
              "aaku\tintr\t3b\taan\taakuv\taaka\taay\n"
              "veeku\tintr\t2c\tvendt\tveekuv\tveeka\tvendtu\n"
              "paTi\ttr\t6\tpaTitt\tpaTipp\tpaTikka\tpaTittu\n"
              "paTi\ttr\t7\tpaTindt\tpaTipp\tpaTikka\tpaTindtu\n"
              "ndil\tintr\t9\t-\t-\t-\t-\n"
              "u\ttr\t5a\t-\t-\t-\t-\n");
}

TEST(FormsMode, NamedRootsTakeTheirFirstVerbRecord) {
    const auto r = forms({"paTi", "maram", "kaaN", "vaa"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "paTi\ttr\t6\tpaTitt\tpaTipp\tpaTikka\tpaTittu\n"
              "maram\t-\t-\t-\t-\t-\t-\n"
              "kaaN\t-\t-\t-\t-\t-\t-\n"
              "vaa\tintr\t2d\tvandt\tvaruv\tvara\tvandtu\n");
}

TEST(FormsMode, WrongOptionsAndMissingLexicon) {
    scratch_dir dir;
    const auto bad = run_program(moravil_binary, {"--forms", "--what"}, "", dir);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("unknown option --what"), std::string::npos) << bad.err;
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
    EXPECT_NE(bad.err.find("moravil --help"), std::string::npos) << bad.err;
    const auto no_value = run_program(moravil_binary, {"--forms", "--lexicon"}, "", dir);
    EXPECT_EQ(no_value.status, 2);
    const auto missing =
        run_program(moravil_binary, {"--forms", "--lexicon", "no-such.dat", "cey"}, "", dir);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no-such.dat"), std::string::npos) << missing.err;
    EXPECT_TRUE(missing.out.empty());
    // The mode may follow --lexicon and its value.
    const auto later =
        run_program(moravil_binary, {"--lexicon", fixture, "--forms", "cey"}, "", dir);
    EXPECT_EQ(later.out, "cey\ttr\t1\tceyt\tceyv\tceyya\tceytu\n") << later.err;
}

TEST(FormsMode, UsageNamesTheMode) {
    scratch_dir dir;
    const auto r = run_program(moravil_binary, {"--help"}, "", dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("moravil --forms [--lexicon FILE] [ROOT...]"), std::string::npos);
    const auto own = run_program(moravil_binary, {"--forms", "--help"}, "", dir);
    EXPECT_EQ(own.status, 0);
    EXPECT_EQ(own.out, "usage: moravil --forms [--lexicon FILE] [ROOT...]\n");
}

}  // namespace
}  // namespace moravil
