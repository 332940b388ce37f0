// Reading data given as tokens (horizontal text, CoNLL-U) and writing the horizontal and
// plain-text outputs from our CoNLL-U.
#include "server/tokenized_input.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moravil::server {
namespace {

// The sentences as "NUMBER: form form_ ..." (a trailing _ marks a token no blank follows).
std::vector<std::string> shown(const std::vector<given_sentence>& sentences) {
    std::vector<std::string> out;
    for (const auto& s : sentences) {
        // The number means different things in the two readers: for horizontal text it is the line
        // the sentence stands on, for CoNLL-U the sentence's place in the data.
        std::string line = std::to_string(s.number) + ":";
        for (const auto& t : s.tokens) line += " " + t.form + (t.space_after ? "" : "_");
        out.push_back(line);
    }
    return out;
}

TEST(HorizontalInput, TokensAreTheTextBetweenBlanksAndEmptyLinesAreNoSentence) {
    EXPECT_THAT(shown(horizontal_sentences("avan  paTi,\tvandtaan \r\n\n \nஅவன்")),
                testing::ElementsAre("1: avan paTi, vandtaan", "4: அவன்"));
}

TEST(ConlluInput, MultiwordTokensGiveTheirSurfaceFormAndEmptyNodesNothing) {
    // The range 1-2 gives maramum, and its words 1 and 2 add nothing more. SpaceAfter=No is found
    // beside another entry in the same field, and the extra blank line makes no empty sentence.
    const auto data =
        "# sent_id = x\n# text = maramum paTi?\n"
        "1-2\tmaramum\t_\t_\t_\t_\t_\t_\t_\t_\n1\tmaram\t_\t_\t_\t_\t_\t_\t_\t_\n"
        "2\tum\t_\t_\t_\t_\t_\t_\t_\t_\n3\tpaTi\t_\t_\t_\t_\t_\t_\t_\tSpaceAfter=No|X=1\n"
        "3.1\tnull\t_\t_\t_\t_\t_\t_\t_\t_\n4\t?\t_\t_\t_\t_\t_\t_\t_\t_\n\n\n"
        "1\tavan\t_\t_\t_\t_\t_\t_\t_\t_";  // the last sentence without its blank line
    EXPECT_THAT(shown(conllu_sentences(data)),
                testing::ElementsAre("1: maramum paTi_ ?", "2: avan"));
}

TEST(ConlluInput, AWordLineThatCannotBeReadNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a\n1\tx\t_\n",
         "line 2: a CoNLL-U word line has 10 fields separated by tabs, "
         "this one has 3"},
        {"a\tx\t_\t_\t_\t_\t_\t_\t_\t_\n", "line 1: the ID a is not a number"},
        {"3-1\tx\t_\t_\t_\t_\t_\t_\t_\t_\n", "line 1: the ID 3-1 is not a range"},
        {"\n\n1-\tx\t_\t_\t_\t_\t_\t_\t_\t_\n", "line 3: the ID 1- is not a range"},
    };
    for (const auto& [data, message] : cases) {
        try {
            conllu_sentences(data);
            ADD_FAILURE() << "read: " << data;
        } catch (const input_error& e) {
            EXPECT_EQ(e.what, message);
        }
    }
}

TEST(OutputsFromConllu, HorizontalGivesTokensAndPlaintextTheSentences) {
    const auto conllu =
        "# sent_id = 1\n# text = maramum paTi?\n1-2\tmaramum\t_\t_\t_\t_\t_\t_\t_\t_\n"
        "1\tmaram\t_\t_\t_\t_\t_\t_\t_\t_\n2\tum\t_\t_\t_\t_\t_\t_\t_\t_\n"
        "3\tpaTi\t_\t_\t_\t_\t_\t_\t_\tSpaceAfter=No\n4\t?\t_\t_\t_\t_\t_\t_\t_\t_\n\n"
        "# sent_id = 3\n# text = avan\n1\tavan\t_\t_\t_\t_\t_\t_\t_\t_\n\n";
    // Horizontal output puts a blank between tokens even after SpaceAfter=No, so the question mark
    // stands apart; plain text keeps it joined. The jump from sent_id 1 to 3 leaves no empty line.
    EXPECT_EQ(horizontal_of(conllu), "maramum paTi ?\navan\n");
    EXPECT_EQ(plaintext_of(conllu), "maramum paTi?\navan\n");
    EXPECT_EQ(horizontal_of(""), "");
}

}  // namespace
}  // namespace moravil::server
