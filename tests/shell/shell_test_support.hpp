// Helpers for the shell tests: a scratch directory that the program runs in, fixture files,
// and readers for what the windows show.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "shell/app.hpp"
#include "shell/scripted_console.hpp"
#include "shell/windows.hpp"
#include "tagger/store/records.hpp"

namespace moravil::shell::testing {

inline std::filesystem::path fixture_path(std::string_view name) {
    return std::filesystem::path(MORAVIL_SOURCE_DIR) / "tests/fixtures/shell" / name;
}

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::filesystem::path& p, std::string_view text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Makes a socket file at the path (bound, then the descriptor closed: the file stays).
inline void make_socket_file(const std::filesystem::path& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto path = p.string();
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// The bytes an interior row of a window shows, trailing blanks removed.
inline std::string shown_row(const screen& s, const window_layout& w, int row) {
    auto text = s.text_at(w.row + 1 + row, w.col + 1, w.width - 2);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The bytes of the whole top frame line of a window (title and frame stand-ins).
inline std::string top_line(const screen& s, const window_layout& w) {
    return s.text_at(w.row, w.col, w.width);
}

// Runs the program in a scratch directory holding a copy of the fixture lexicon; the working
// directory is restored afterwards.
class shell_test : public ::testing::Test {
  public:
    void SetUp() override {
        old_dir_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() / scratch_name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::copy_file(fixture_path("mywords.dat"), dir_ / "mywords.dat");
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(dir_);
    }

    // The keys up to the main prompt: any key leaves the help window.
    scripted_console& past_help() { return keys_.press(char_key(' ')); }
    // Runs start-up and the command loop with the script, which must end with "q".
    void run() {
        run_program(keys_);
        EXPECT_EQ(keys_.pending(), 0u) << "the program ended before the script did";
    }
    // Ends the script with "q" and runs it on store_, which stays for a look afterwards.
    void run_with_store() {
        keys_.line("q");
        screen scr;
        start_up(store_, scr, keys_);
        command_loop(store_, scr, keys_);
        EXPECT_EQ(keys_.pending(), 0u) << "the program ended before the script did";
    }
    std::filesystem::path file(std::string_view name) const { return dir_ / name; }

    // One directory entry for the test: a parameterised test's name holds a '/' (Test/Case),
    // which would otherwise make a directory inside a directory that removing the scratch
    // directory leaves behind.
    static std::string scratch_name() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "moravil-shell-" + std::to_string(::getpid()) + "-" +
                           info->test_suite_name() + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return name;
    }

    scripted_console keys_;
    record_store store_;
    std::filesystem::path dir_, old_dir_;
};

}  // namespace moravil::shell::testing
