// The file services of the interactive program: how an output reaches the file its name leads
// to, and the new files beside a target that writers leave.
#include "shell/text_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "shell_test_support.hpp"

namespace moravil::shell::testing {
namespace {

class TextFilesTest : public shell_test {};

// Only a regular file, or none, is ever replaced by a new file: /dev/null is a character
// device, written straight into (looked at only, never opened here), and so is a FIFO.
TEST_F(TextFilesTest, TheRouteOfAnOutputByTheKindOfItsFile) {
    write_file(file("plain.txt"), "x\n");
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(file("folder"));
    make_socket_file(file("sock"));
    std::filesystem::create_symlink("/dev/null", file("to-null"));
    const struct {
        std::string name;
        output_route route;
        std::string kind;
    } cases[] = {
        {file("plain.txt").string(), output_route::replace, ""},
        {file("absent.txt").string(), output_route::replace, ""},
        {"/dev/null", output_route::in_place, ""},
        {file("to-null").string(), output_route::in_place, ""},
        {file("pipe").string(), output_route::in_place, ""},
        {file("folder").string(), output_route::refused, "a directory"},
        {file("sock").string(), output_route::refused, "a socket"},
    };
    for (const auto& c : cases) {
        const auto plan = plan_output(c.name);
        EXPECT_EQ(plan.route, c.route) << c.name;
        EXPECT_EQ(plan.kind, c.kind) << c.name;
    }
    // A block device where the machine has one.
    for (const char* device : {"/dev/loop0", "/dev/sda", "/dev/vda", "/dev/nvme0n1"}) {
        struct ::stat st {};
        if (::stat(device, &st) != 0 || !S_ISBLK(st.st_mode)) continue;
        EXPECT_EQ(plan_output(device).route, output_route::refused) << device;
        EXPECT_EQ(plan_output(device).kind, "a block device") << device;
        break;
    }
}

// Written into a FIFO, the text reaches the reader that waits on it, and the FIFO stays a
// FIFO: no file takes its place.
TEST_F(TextFilesTest, AFifoIsWrittenIntoAndStaysAFifo) {
    const auto pipe = file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = read_file(pipe); });
    {
        line_output out(pipe.string());
        out.write("mytag([])");
        out.new_line();
        out.close();
    }
    reader.join();
    EXPECT_EQ(received, "mytag([])\r\n");
    struct ::stat st {};
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);  // and the lexicon
}

}  // namespace
}  // namespace moravil::shell::testing
