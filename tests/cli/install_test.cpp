// cmake --install puts the programs, their data files and the manual pages under the chosen
// prefix, and the installed tagger runs from any directory on the installed data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/run_program.hpp"

namespace moravil::testing {
namespace {

namespace fs = std::filesystem;

TEST(Install, TheInstalledProgramsRunAnywhereOnTheInstalledData) {
    const scratch_dir prefix;
    const std::string install = "cmake --install " + shell_quote(MORAVIL_BINARY_DIR) +
                                " --prefix " + shell_quote(prefix.path("")) + " >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0);
    for (const char* file :
         {"bin/moravil", "bin/plinden", "share/moravil/mywords.dat", "share/moravil/problem.dat",
          "share/moravil/tag.dat", "share/moravil/readme.doc", "share/moravil/tagtable.tam",
          "share/moravil/examples.dat", "share/moravil/nerilam.doc", "share/man/man1/moravil.1",
          "share/man/man1/plinden.1"})
        EXPECT_TRUE(fs::exists(prefix.path(file))) << file;

    // The scratch directory of the run holds no mywords.dat.
    const scratch_dir elsewhere;
    const auto r = run_program(prefix.path("bin/moravil"), {"--tag"}, "avan vandtaan\n", elsewhere);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "mytag([[\"nom\",\"avan\"],[\"pa\",\"vaa\",\"3mas.sg\"]])\n");
}

TEST(Install, ALexiconFoundNowhereIsReportedWithThePlacesLookedIn) {
    // A copy of the program outside the build tree, with no data installed beside it.
    const scratch_dir here;
    const scratch_dir empty_data;
    const std::string data = empty_data.path("");
    fs::create_directories(here.path("bin"));
    fs::copy_file(moravil_binary, here.path("bin/moravil"));
    const auto r =
        run_program("/usr/bin/env", {"MORAVIL_DATA=" + data, here.path("bin/moravil"), "--tag"},
                    "avan\n", here);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("mywords.dat: error 7002"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("current directory"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(data), std::string::npos) << r.err;
    EXPECT_NE(r.err.find((fs::path(here.path("")) / "share/moravil").lexically_normal().string()),
              std::string::npos)
        << r.err;
}

TEST(Install, TheProgramOfTheBuildTreeReadsTheSourceTreesData) {
    const auto source_data = fs::canonical(MORAVIL_SOURCE_DIR "/data").string();
    // From the source tree's root (which holds no mywords.dat) and from a directory elsewhere.
    const scratch_dir elsewhere;
    for (const std::string where : {MORAVIL_SOURCE_DIR, ""}) {
        const auto run = [&](std::vector<std::string> args, const std::string& input) {
            // sh -c 'cd DIR; exec PROGRAM ARGS...' with MORAVIL_DATA unset.
            args.insert(args.begin(), {"-u", "MORAVIL_DATA", "sh", "-c", "cd \"$0\" && exec \"$@\"",
                                       where.empty() ? elsewhere.path("") : where, moravil_binary});
            return run_program("/usr/bin/env", args, input, elsewhere);
        };
        const auto r = run({"--tag"}, "avan vandtaan\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "mytag([[\"nom\",\"avan\"],[\"pa\",\"vaa\",\"3mas.sg\"]])\n") << where;
        // A file found nowhere is reported with the places that were really looked in.
        const auto missing = run({"--tag", "--lexicon", "none.dat"}, "avan\n");
        EXPECT_EQ(missing.status, 1);
        EXPECT_NE(missing.err.find("none.dat: error 7002 (not in the current directory nor in " +
                                   source_data + ";"),
                  std::string::npos)
            << missing.err;
    }
}

}  // namespace
}  // namespace moravil::testing
