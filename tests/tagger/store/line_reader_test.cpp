#include "tagger/store/line_reader.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tagger/store/file_handle.hpp"

namespace moravil {
namespace {

using namespace std::string_literals;

// Every line the reader gives for the bytes, and whether a read failed.
std::vector<std::string> lines_of(const std::string& bytes) {
    const file_handle f(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    std::rewind(f.get());
    line_reader reader(f.get());
    std::vector<std::string> out;
    for (std::string_view line; reader.next(line);) out.emplace_back(line);
    EXPECT_FALSE(reader.failed());
    return out;
}

using lines = std::vector<std::string>;

TEST(LineReader, ALineEndsAtLfOrTheEndOfTheFileAndACrBeforeThatEndIsDropped) {
    const std::string block(1 << 16, 'x');  // the reader's block size
    const struct {
        std::string bytes;
        lines expected;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"a\rb\n", {"a\rb"}},
        {"\r\r\n", {"\r"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\0b\n"s, {"a\0b"s}},
        // The CR is the last byte of a block and its LF the first of the next.
        {block.substr(1) + "\r\ny", {block.substr(1), "y"}},
        {block + "\n", {block}},
        {block + block + "zz\r", {block + block + "zz"}},
    };
    for (const auto& c : cases) EXPECT_EQ(lines_of(c.bytes), c.expected) << c.bytes.substr(0, 20);
}

TEST(LineReader, AFailedReadIsToldApartFromTheEnd) {
    const file_handle dir = open_file(std::filesystem::temp_directory_path().string(), "rb");
    ASSERT_TRUE(dir);
    line_reader reader(dir.get());
    std::string_view line;
    EXPECT_FALSE(reader.next(line));
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.error(), EISDIR);
}

}  // namespace
}  // namespace moravil
