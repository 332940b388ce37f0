// The CoNLL-U output of every sentence of the development corpus passes the Universal
// Dependencies validator for Tamil, without the layers beyond the rules, with the extended layer,
// with the guesser and with the readings chosen in context. The corpus and the validator live
// beside the tree in ../shared; the test is skipped where they, or the Python modules the
// validator needs, are missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_program.hpp"

namespace moravil::output {
namespace {

using moravil::testing::moravil_binary;
using moravil::testing::run_program;
using moravil::testing::scratch_dir;

const std::string shared_dir = MORAVIL_SOURCE_DIR "/../shared";

TEST(UdValidation, ConlluOfTheDevelopmentCorpusPassesTheValidator) {
    const auto sentences = shared_dir + "/corpus/ud-tamil-dev.ta.txt";
    const auto validator = shared_dir + "/tools/ud-validate";
    if (!std::filesystem::exists(sentences) || !std::filesystem::exists(validator))
        GTEST_SKIP() << "no corpus or validator in " << shared_dir;
    scratch_dir dir;
    if (run_program("/usr/bin/python3", {"-c", "import regex, termcolor, colorama"}, "", dir)
            .status != 0)
        GTEST_SKIP() << "the validator needs python3-regex, python3-termcolor, python3-colorama";
    for (const std::vector<std::string>& more :
         {std::vector<std::string>{},
          {"--extended"},
          {"--guess"},
          {"--context", "--model", MORAVIL_SOURCE_DIR "/data/context.model"}}) {
        std::vector<std::string> args = {"--tag",     "--unicode",
                                         "--format",  "conllu",
                                         "--lexicon", MORAVIL_SOURCE_DIR "/data/mywords.dat",
                                         sentences};
        args.insert(args.end(), more.begin(), more.end());
        const auto tagged = run_program(moravil_binary, args, "", dir);
        ASSERT_EQ(tagged.status, 0) << tagged.err;
        const auto file = dir.file("out.conllu", tagged.out);
        const auto checked = run_program(validator, {file}, "", dir);
        EXPECT_EQ(checked.status, 0) << (more.empty() ? "" : more[0]) << "\n"
                                     << checked.out.substr(0, 3000) << checked.err.substr(0, 3000);
    }
}

}  // namespace
}  // namespace moravil::output
