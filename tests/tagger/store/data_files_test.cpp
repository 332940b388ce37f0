// Finding the data files: the current directory first, then MORAVIL_DATA, then the installed
// data directory; a file found nowhere is reported with every place looked in.
#include "tagger/store/data_files.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/caught_stop.hpp"

namespace moravil {
namespace {

namespace fs = std::filesystem;
using testing::caught_stop;

// A scratch directory as the current directory, a second one as MORAVIL_DATA; both go, and the
// old current directory and environment come back, with the object.
class DataFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        old_cwd_ = fs::current_path();
        root_ = fs::temp_directory_path() / ("moravil-data-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "here");
        fs::create_directories(root_ / "data");
        fs::current_path(root_ / "here");
        if (const char* v = std::getenv("MORAVIL_DATA")) old_data_ = v;
        ::setenv("MORAVIL_DATA", (root_ / "data").c_str(), 1);
    }
    void TearDown() override {
        fs::current_path(old_cwd_);
        if (old_data_)
            ::setenv("MORAVIL_DATA", old_data_->c_str(), 1);
        else
            ::unsetenv("MORAVIL_DATA");
        fs::remove_all(root_);
    }
    static void make(const fs::path& p) { std::ofstream(p) << "x\n"; }

    fs::path old_cwd_;
    fs::path root_;
    std::optional<std::string> old_data_;
};

TEST_F(DataFilesTest, TheCurrentDirectoryComesFirstThenMoravilData) {
    make(root_ / "data" / "tag.dat");
    EXPECT_EQ(find_data_file("tag.dat"), (root_ / "data" / "tag.dat").string());
    make("tag.dat");
    EXPECT_EQ(find_data_file("tag.dat"), "tag.dat");
    EXPECT_EQ(data_directories().front(), (root_ / "data").string());
}

TEST_F(DataFilesTest, ANameWithADirectoryIsTakenAsItIs) {
    make(root_ / "data" / "tag.dat");
    EXPECT_EQ(find_data_file("./tag.dat"), "./tag.dat");
    EXPECT_EQ(find_data_file_or_name("sub/none.dat"), "sub/none.dat");
}

TEST_F(DataFilesTest, AFileFoundNowhereNamesEveryPlaceLookedIn) {
    const stop e = caught_stop([] { find_data_file("mywords.dat"); });
    EXPECT_EQ(e.code, 7002);
    EXPECT_EQ(e.file, "mywords.dat");
    EXPECT_NE(e.what.find("current directory"), std::string::npos) << e.what;
    for (const auto& d : data_directories()) EXPECT_NE(e.what.find(d), std::string::npos) << e.what;
    EXPECT_NE(e.what.find("MORAVIL_DATA"), std::string::npos) << e.what;
    EXPECT_EQ(find_data_file_or_name("mywords.dat"), "mywords.dat");
}

TEST_F(DataFilesTest, AnEmptyMoravilDataIsNoDirectory) {
    ::setenv("MORAVIL_DATA", "", 1);
    for (const auto& d : data_directories()) EXPECT_FALSE(d.empty());
}

}  // namespace
}  // namespace moravil
