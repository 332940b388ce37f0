#include "tagger/store/word_index.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace moravil {
namespace {

// Words added and removed in an interleaved order, through several growths and with long
// probe runs, are found exactly when a reference map holds them, with their own values.
TEST(WordIndex, FindsWhatWasAddedAndNotWhatWasRemoved) {
    word_index<int> index;
    std::map<std::string, int> reference;
    const auto check = [&] {
        ASSERT_EQ(index.size(), reference.size());
        for (int i = 0; i < 3000; ++i) {
            const auto w = "w" + std::to_string(i);
            const auto it = reference.find(w);
            const int* found = index.find(w);
            if (it == reference.end())
                ASSERT_EQ(found, nullptr) << w;
            else
                ASSERT_TRUE(found && *found == it->second) << w;
        }
    };
    for (int i = 0; i < 3000; ++i) {
        const auto w = "w" + std::to_string(i);
        index[w] = i;
        reference[w] = i;
        if (i % 3 == 2) {  // remove an earlier word now and then, while the table grows
            const auto gone = "w" + std::to_string(i / 2);
            index.erase(gone);
            reference.erase(gone);
        }
    }
    check();
    for (int i = 0; i < 3000; i += 2) {
        const auto w = "w" + std::to_string(i);
        index.erase(w);
        reference.erase(w);
    }
    index.erase("never added");
    check();
    index["w4"] += 7;  // a word added again starts from a fresh value
    reference["w4"] += 7;
    check();
}

TEST(WordIndex, TellsWordsApartByEveryByte) {
    word_index<int> index;
    const std::string words[] = {"",
                                 "a",
                                 "aa",
                                 "aaaaaaaa",
                                 "aaaaaaaab",
                                 "aaaaaaaaa",
                                 "b",
                                 std::string(1, '\0'),
                                 std::string(2, '\0')};
    for (int i = 0; const auto& w : words) index[w] = i++;
    for (int i = 0; const auto& w : words) {
        const int* found = index.find(w);
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, i);
        ++i;
    }
    EXPECT_EQ(index.find("ab"), nullptr);
}

}  // namespace
}  // namespace moravil
