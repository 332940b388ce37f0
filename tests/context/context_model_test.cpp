// The model file: what is written is read back exactly, and a damaged or stale file is refused
// with a message naming the file, never used.
#include "context/context_model.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "context/feature_keys.hpp"
#include "support/run_program.hpp"

namespace moravil::context {
namespace {

using ::testing::HasSubstr;

// Holds one key with a single reading and one with two readings of two parts each, so a round trip
// covers both shapes of alternatives.
context_model small_model() {
    context_model m;
    m.alternatives["rules\tADJ Polarity=Pos|VerbForm=Part"] = {
        {{"VERB", "Polarity=Pos|Tense=Past|VerbForm=Part"}}};
    m.alternatives["nul\tPROPN Case=Nom + PART _"] = {{{"NOUN", "Case=Nom"}, {"PART", "_"}},
                                                      {{"X", "_"}, {"PART", "_"}}};
    m.weights[3] = 0.5f;
    // One third has no finite binary form, so this weight comes back equal only if the text keeps
    // every bit of the stored float.
    m.weights[12345] = -1.0f / 3.0f;
    // The last slot tests the upper end of the index range.
    m.weights.back() = 2.75f;
    return m;
}

// The text with its checksum line made anew, as a file edited by hand would need.
std::string with_new_checksum(std::string text) {
    // Cuts at the last "checksum ", which the text must contain: without it rfind gives npos and
    // resize throws. The case cut before the weights adds an empty checksum line for this.
    text.resize(text.rfind("checksum "));
    // Sixteen hex digits and the closing null.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(text_key(text)));
    return text + "checksum " + buf + "\n";
}

model_fault fault_of(const std::string& text) {
    try {
        parse_model(text, "my.model");
    } catch (const model_fault& f) {
        return f;
    }
    // The failure is not fatal, so the empty fault returned next also fails the caller's check of
    // the file name.
    ADD_FAILURE() << "accepted:\n" << text.substr(0, 200);
    return {};
}

TEST(ContextModel, ItsTextIsReadBackExactly) {
    const auto model = small_model();
    const auto text = model_text(model);
    const auto read = parse_model(text, "my.model");
    EXPECT_EQ(read.alternatives, model.alternatives);
    EXPECT_EQ(read.weights, model.weights);
    // Writing the model read back must give the same bytes, so the order of entries is tested too.
    EXPECT_EQ(model_text(read), text);
}

TEST(ContextModel, ADamagedOrStaleFileIsRefused) {
    const auto good = model_text(small_model());
    const auto fingerprint = good.find("fingerprint ") + 12;
    auto flipped = good;
    const auto half = good.find("\t1p-1\n") + 1;  // the weight 0.5
    // A failed find gives npos, and adding 1 wraps it to 0.
    ASSERT_NE(half, 0u);
    // "1p-1" becomes "9p-1", still a well-formed number (4.5), so the checksum has to catch it.
    flipped[half] = '9';  // one weight changed, the checksum kept
    auto stale = good;
    // Picks "1111" when the digits are already "0000", so the fingerprint really changes.
    stale.replace(fingerprint, 4, stale.substr(fingerprint, 4) == "0000" ? "1111" : "0000");
    auto bad_weight = good;
    // Overwrites exactly the four characters of "1p-1".
    bad_weight.replace(half, 4, "half");
    const struct {
        std::string text;
        std::string what;
    } cases[] = {
        {"", "not a context model"},
        {"moravil lexicon\n", "not a context model"},
        {good.substr(0, good.size() / 2), "its checksum does not match"},
        {flipped, "its checksum does not match"},
        {with_new_checksum(stale), "trained for another universal mapping or reading walk"},
        {with_new_checksum(bad_weight), "malformed weight"},
        {with_new_checksum(good.substr(0, good.find("weights ")) + "checksum \n"),
         "the file ends too early"},
    };
    for (const auto& c : cases) {
        const auto f = fault_of(c.text);
        EXPECT_EQ(f.file, "my.model");
        EXPECT_THAT(f.what, HasSubstr(c.what)) << c.text.substr(0, 120);
    }
}

TEST(ContextModel, AFileThatCannotBeReadIsNamed) {
    const testing::scratch_dir dir;
    try {
        load_model(dir.path("missing.model"));
        ADD_FAILURE() << "no fault";
    } catch (const model_fault& f) {
        EXPECT_EQ(f.file, dir.path("missing.model"));
        EXPECT_THAT(f.what, HasSubstr("cannot open the model"));
    }
    const auto path = dir.path("saved.model");
    save_model(small_model(), path);
    EXPECT_EQ(model_text(load_model(path)), model_text(small_model()));
}

}  // namespace
}  // namespace moravil::context
