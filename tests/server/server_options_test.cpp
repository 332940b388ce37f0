// moravil-server's command line: its defaults, its values and what it refuses.
#include "server/server_options.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace moravil::server {
namespace {

server_options parsed(std::vector<std::string_view> args) { return parse_server_options(args); }

TEST(ServerOptions, DefaultsListenOnThisMachineOnly) {
    const auto o = parsed({});
    EXPECT_EQ(o.host, "127.0.0.1");
    EXPECT_EQ(o.port, 8001);
    EXPECT_EQ(o.lexicon, "mywords.dat");
    EXPECT_EQ(o.queue, 64u);
    EXPECT_EQ(o.timeout.count(), 30);
    EXPECT_EQ(o.max_request, 16u << 20);
    // Zero lies outside the 1 to 256 that the --threads message below names, so it stands for an
    // option that was not given.
    EXPECT_EQ(o.threads, 0u);
}

TEST(ServerOptions, ValuesAreReadSeparateOrAfterAnEqualsSign) {
    const auto o = parsed({"--host", "0.0.0.0", "--port=9000", "--user-tags", "a.dat",
                           "--user-tags=b.dat", "--threads", "3", "--max-request", "2M",
                           "--max-line=4K", "--timeout", "5", "--queue", "8"});
    EXPECT_EQ(o.host, "0.0.0.0");
    EXPECT_EQ(o.port, 9000);
    // --user-tags may be repeated, in either spelling, and the files keep their order; a second
    // --host is refused in the next test.
    EXPECT_EQ(o.user_tags, (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_EQ(o.threads, 3u);
    // K and M are powers of 1024: 2M is 2 * 1048576 bytes, and 4K is 4096.
    EXPECT_EQ(o.max_request, 2u << 20);
    EXPECT_EQ(o.max_line, 4096u);
    EXPECT_EQ(o.timeout.count(), 5);
    EXPECT_EQ(o.queue, 8u);
}

TEST(ServerOptions, AWrongCommandLineSaysWhatIsWrong) {
    // 0 and 65536 lie just outside the two ends of the port range. --help=1 is refused because the
    // equals form is only for options that take a value.
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--port", "0"}, "--port needs a number from 1 to 65535"},
        {{"--port", "65536"}, "--port needs a number from 1 to 65535"},
        {{"--threads", "x"}, "--threads needs a number from 1 to 256"},
        {{"--max-request", "16Q"}, "--max-request needs a number of bytes, such as 16M"},
        {{"--timeout"}, "--timeout needs a value"},
        {{"--help=1"}, "--help takes no value"},
        {{"--host", "a", "--host", "b"}, "--host is given twice"},
        {{"--tag"}, "unknown option --tag"},
        {{"text.txt"}, "moravil-server takes no file arguments: text.txt"},
    };
    for (const auto& [args, what] : cases) {
        try {
            // Returning at all is the failure here. ADD_FAILURE records it without leaving the
            // loop, so the remaining rows are still tried.
            parsed(args);
            ADD_FAILURE() << "accepted " << args.front();
        } catch (const usage_error& e) {
            EXPECT_EQ(e.what, what);
        }
    }
}

TEST(ServerOptions, TheUsageShowsEveryOption) {
    const auto usage = server_usage();
    // This list is kept by hand: a new option is checked only once it is added here with its
    // placeholder, spelled as the usage prints it.
    for (const auto* name : {"--host ADDRESS", "--port N", "--lexicon FILE", "--user-tags FILE",
                             "--threads N", "--queue N", "--timeout SECONDS", "--max-request BYTES",
                             "--max-line BYTES", "--help", "--version"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace moravil::server
