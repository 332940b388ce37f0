// moravil --tag --context and moravil --train as programs: the chosen readings in every format,
// the same output on any number of threads, a missing, damaged or stale model refused, and a
// model trained from CoNLL-U files the same for the same files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_program.hpp"

namespace moravil::testing {
namespace {

using ::testing::HasSubstr;

// Both paths lead to the data in the source tree, not to small fixtures, so a change to that
// lexicon or model can change the readings expected below.
const std::string lexicon = MORAVIL_SOURCE_DIR "/data/mywords.dat";
const std::string shipped_model = MORAVIL_SOURCE_DIR "/data/context.model";

// Puts the lexicon first and appends the options of the test. The directory comes from the caller,
// so model files a test has put there can be named in the options.
program_result tag(const std::vector<std::string>& options, const std::string& input,
                   const scratch_dir& dir) {
    std::vector<std::string> args = {"--tag", "--lexicon", lexicon};
    args.insert(args.end(), options.begin(), options.end());
    return run_program(moravil_binary, args, input, dir);
}

// A form of uL after a noun: the layers map it AUX, the model reads the existential VERB.
const std::string existential_line = "avanukku oru viiTu uLLatu\n";

// One sentence is run through the three formats. CoNLL-U and tsv must show that the context model
// chose the reading; the records carry no such mark.
TEST(ContextMode, MarksTheWordsItChoosesOtherwiseInEveryFormat) {
    const scratch_dir dir;
    const auto conllu =
        tag({"--context", "--model", shipped_model, "--format", "conllu"}, existential_line, dir);
    ASSERT_EQ(conllu.status, 0) << conllu.err;
    // The columns are number, form, lemma, universal tag and the program's own tag: the fourth
    // word, uLLatu, has lemma uL and is VERB where the layers alone would give AUX.
    EXPECT_THAT(conllu.out, HasSubstr("4\tuLLatu\tuL\tVERB\tpart\t"));
    // The newline in the pattern ties the mark to the last column of its line.
    EXPECT_THAT(conllu.out, HasSubstr("\tSource=context\n"));
    const auto tsv =
        tag({"--context", "--model", shipped_model, "--format", "tsv"}, existential_line, dir);
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    EXPECT_THAT(tsv.out, HasSubstr("\tuLLatu\tஉள்ளது\tpart\tuLLatu\t\tஉள்ளது\tcontext\n"));
    // The records show the chosen reading, here the layers' own analysis.
    const auto records = tag({"--context", "--model", shipped_model}, existential_line, dir);
    const auto guessed = tag({"--guess"}, existential_line, dir);
    ASSERT_EQ(records.status, 0) << records.err;
    // The model changes only how this word is mapped, not its analysis, so the records equal those
    // of --guess, which runs the extended layer and the guesser without the model.
    EXPECT_EQ(records.out, guessed.out);
}

TEST(ContextMode, WritesTheSameOnAnyNumberOfThreads) {
    const scratch_dir dir;
    std::string input;
    // The pair of lines repeated 300 times makes 600 lines, enough work to share among four
    // threads. Comparing the whole output also catches lines written out of order.
    for (int k = 0; k < 300; ++k)
        input += "avar vandta ceyti , avan ceytu vandtaan .\nmaram paTi ? kuRaittaar\n";
    const auto one = tag(
        {"--context", "--model", shipped_model, "--format", "conllu", "--jobs", "1"}, input, dir);
    const auto four = tag(
        {"--context", "--model", shipped_model, "--format", "conllu", "--jobs", "4"}, input, dir);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, four.out);
}

TEST(ContextMode, RefusesAMissingDamagedOrStaleModel) {
    const scratch_dir dir;
    std::ifstream in(shipped_model, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto damaged = text.str();
    // Flipping the lowest bit always changes the byte and leaves the file length as it was, so the
    // damage has to be found from the content.
    damaged[damaged.size() / 2] ^= 1;
    auto stale = text.str();
    // "fingerprint " has 12 characters, so this is the index of the first character of the value
    // after it.
    const auto fingerprint = stale.find("fingerprint ") + 12;
    // A '0' becomes '1' and anything else becomes '0', so the character is sure to differ from the
    // one stored.
    stale[fingerprint] = stale[fingerprint] == '0' ? '1' : '0';
    const struct {
        std::string file;
        std::string what;
    } cases[] = {
        {dir.path("none.model"), "none.model: cannot open the model"},
        {dir.file("damaged.model", damaged), "damaged.model: the model is damaged"},
        // A fingerprint changed by hand breaks the checksum too: the file is refused either way.
        {dir.file("stale.model", stale), "stale.model: the model is damaged"},
        {dir.file("other.model", "moravil lexicon\n"), "other.model:1: not a context model"},
    };
    // Each case is run with --context and must end with status 1 and no output: the model is
    // refused before any record is written.
    for (const auto& c : cases) {
        const auto r = tag({"--context", "--model", c.file}, existential_line, dir);
        EXPECT_EQ(r.status, 1) << c.file;
        // Cutting after the last '/' leaves the directory, so "/d/x.model" gives "/d/". This
        // checks that the message starts with the full path, while c.what covers the file name and
        // the reason.
        EXPECT_THAT(r.err, HasSubstr("moravil: " + c.file.substr(0, c.file.rfind('/') + 1)));
        EXPECT_THAT(r.err, HasSubstr(c.what));
        EXPECT_EQ(r.out, "");
    }
}

// Two sentences of the treebank's kind, in Tamil script, one with a multiword token.
const std::string small_treebank =
    "# sent_id = s1\n"
    "# text = அவன் வந்தான்.\n"
    "1\tஅவன்\tஅவன்\tPRON\t_\tCase=Nom|Gender=Masc|Number=Sing|Person=3|PronType=Prs\t2\tnsubj\t_\t_\n"
    "2\tவந்தான்\tவா\tVERB\t_\tGender=Masc|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|"
    "Tense=Past|VerbForm=Fin|Voice=Act\t0\troot\t_\tSpaceAfter=No\n"
    "3\t.\t.\tPUNCT\t_\tPunctType=Peri\t2\tpunct\t_\t_\n"
    "\n"
    "# sent_id = s2\n"
    "# text = அவர் வந்த செய்தி\n"
    "1\tஅவர்\tஅவர்\tPRON\t_\tCase=Nom|Gender=Com|Number=Sing|Person=3|Polite=Form|PronType=Prs\t2"
    "\tnsubj\t_\t_\n"
    "2\tவந்த\tவா\tVERB\t_\tPolarity=Pos|Tense=Past|VerbForm=Part\t3\tacl\t_\t_\n"
    "3\tசெய்தி\tசெய்தி\tNOUN\t_\tCase=Nom|Gender=Neut|Number=Sing|Person=3\t0\troot\t_\t_\n"
    "\n";

// The treebank has fewer sentences than the ten folds, so training must also cope with folds that
// have nothing to test.
TEST(TrainMode, WritesTheSameModelForTheSameFilesAndPrintsItsFolds) {
    const scratch_dir dir;
    const auto treebank = dir.file("small.conllu", small_treebank);
    const auto first = run_program(
        moravil_binary, {"--train", "--lexicon", lexicon, "--model", "a.model", treebank}, "", dir);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_THAT(first.out, HasSubstr("2 sentences; 10-fold cross-validation"));
    EXPECT_THAT(first.out, HasSubstr("\nall "));
    EXPECT_THAT(first.out, HasSubstr("model written to a.model\n"));
    const auto second = run_program(
        moravil_binary, {"--train", "--lexicon", lexicon, "--model", "b.model", treebank}, "", dir);
    ASSERT_EQ(second.status, 0) << second.err;
    // The comparison is byte for byte, and the two runs differ only in the name of the model file.
    // Nothing that varies between runs, nor that name, may get into the model.
    EXPECT_EQ(dir.read("a.model"), dir.read("b.model"));
    // The model serves --context at once.
    const auto tagged = tag({"--context", "--model", dir.path("a.model")}, existential_line, dir);
    // tag() passes the same lexicon the model was trained with, and the program must accept the
    // pair.
    EXPECT_EQ(tagged.status, 0) << tagged.err;
}

TEST(TrainMode, ABadTreebankIsNamedWithItsLine) {
    const scratch_dir dir;
    const auto bad = dir.file("bad.conllu", "# text = அவன்\n1\tஅவன்\tஅவன்\tPRON\n");
    const auto r = run_program(moravil_binary,
                               {"--train", "--lexicon", lexicon, "--model", "m", bad}, "", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("moravil: " + bad + ":2: a word line needs 10 columns"));
    // A failed training must not leave a model file behind, not even an empty one, which a later
    // --context run could pick up.
    EXPECT_FALSE(std::filesystem::exists(dir.path("m")));
    const auto none = run_program(moravil_binary, {"--train", "--lexicon", lexicon}, "", dir);
    // Leaving out the treebanks gives status 1, not the 2 of a wrong option: the command line
    // parses, and the mode itself reports what it lacks.
    EXPECT_EQ(none.status, 1);
    EXPECT_THAT(none.err, HasSubstr("--train needs the CoNLL-U files to train on"));
}

}  // namespace
}  // namespace moravil::testing
