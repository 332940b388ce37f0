// Inputs built to exhaust the batch tagger: a line of a hundred megabytes, many distinct long
// tokens, input that never breaks its line, a line full of unclosed backquotes. Each is run
// under a cap on the address space and ends either with its whole output in bounded memory, or
// with a clear message and status 1; never with a signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/run_program.hpp"

namespace moravil {
namespace {

using testing::moravil_binary;
using testing::scratch_dir;

// The sanitizers reserve terabytes of address space and double what a run takes, so under them
// the memory caps and figures cannot hold; those cases are left out there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool memory_can_be_capped = false;
#else
constexpr bool memory_can_be_capped = true;
#endif

constexpr long mib = 1 << 20;

struct bounded_run {
    int status = -1;  // the exit status, or 128 + the signal
    long peak_kib = 0;
};

// Runs the tagger on the input file with its output to out, its address space capped at
// cap_mib (0: no cap).
bounded_run run_capped(const std::vector<std::string>& args, const std::string& input,
                       const std::string& out, const std::string& err, long cap_mib) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (cap_mib > 0) {
            const rlimit cap{static_cast<rlim_t>(cap_mib * mib),
                             static_cast<rlim_t>(cap_mib * mib)};
            ::setrlimit(RLIMIT_AS, &cap);
        }
        const int in_fd = ::open(input.c_str(), O_RDONLY);
        const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(in_fd, 0);
        ::dup2(out_fd, 1);
        ::dup2(err_fd, 2);
        std::vector<char*> argv{const_cast<char*>(moravil_binary.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(moravil_binary.c_str(), argv.data());
        ::_exit(127);
    }
    int raw = 0;
    rusage usage{};
    ::wait4(child, &raw, 0, &usage);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), usage.ru_maxrss};
}

// Writes count copies of the piece to the file, then the tail.
void write_repeated(const std::string& file, const std::string& piece, std::size_t count,
                    const std::string& tail) {
    std::ofstream f(file, std::ios::binary);
    for (std::size_t i = 0; i < count; ++i) f << piece;
    f << tail;
}

// True when the file holds count copies of the piece between head and tail.
bool holds_repeated(const std::string& file, const std::string& head, const std::string& piece,
                    std::size_t count, const std::string& tail) {
    std::ifstream f(file, std::ios::binary);
    std::string got(head.size(), '\0');
    if (!f.read(got.data(), static_cast<std::streamsize>(got.size())) || got != head) return false;
    got.resize(piece.size());
    for (std::size_t i = 0; i < count; ++i)
        if (!f.read(got.data(), static_cast<std::streamsize>(got.size())) || got != piece)
            return false;
    const std::string rest((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return rest == tail;
}

std::string error_text(const scratch_dir& dir) { return dir.read("err.txt"); }

struct bound_case {
    std::string name;
    std::function<std::string(const scratch_dir&)> make_input;  // the standard input
    std::vector<std::string> args;
    long cap_mib;       // the address space the run may take (0: none)
    long max_peak_mib;  // the resident memory it may reach (checked without sanitizers)
    int status;
    std::function<bool(const scratch_dir&)> output_is_right;
};

TEST(ResourceBounds, EveryHostileInputEndsCompletelyOrWithAMessage) {
    // One line of 100 MB: three words over and over. Its output is written as it is tagged, so
    // the run holds the line and little else.
    const std::string words = "maram paTi vandtaan ";
    const std::size_t copies = 100 * mib / words.size();
    const std::string analyses = R"(["nom","maram"],["postp","paTi"],["pa","vaa","3mas.sg"])";
    // Distinct tokens of 10 KB: no two alike, so no cache can serve them; 200 of them per
    // megabyte of cache budget.
    const auto distinct_tokens = [](const scratch_dir& dir) {
        std::ofstream f(dir.path("in.txt"), std::ios::binary);
        std::string token(10 * 1024, 'q');
        for (int i = 0; i < 20000; ++i) {
            for (int k = 0, n = i; k < 5; ++k, n /= 10) token[k] = static_cast<char>('a' + n % 10);
            f << token << '\n';
        }
        return dir.path("in.txt");
    };
    const std::vector<bound_case> cases = {
        {"a line of 100 MB",
         [&](const scratch_dir& dir) {
             write_repeated(dir.path("in.txt"), words, copies, "\n");
             return dir.path("in.txt");
         },
         {"--tag", "--jobs", "2"},
         600,
         3 * 100 + 40,
         0,
         [&](const scratch_dir& dir) {
             return holds_repeated(dir.path("out.txt"), "mytag([" + analyses, "," + analyses,
                                   copies - 1, "])\n");
         }},
        {"a line of 100 MB in CoNLL-U",
         [&](const scratch_dir& dir) {
             write_repeated(dir.path("in.txt"), words, copies, "\n");
             return dir.path("in.txt");
         },
         {"--tag", "--jobs", "2", "--format", "conllu"},
         700,
         3 * 100 + 40,
         0,
         [&](const scratch_dir& dir) {
             return std::filesystem::file_size(dir.path("out.txt")) > 3 * copies * 30;
         }},
        {"200 MB of distinct 10 KB tokens on 4 threads",
         distinct_tokens,
         {"--tag", "--jobs", "4"},
         1200,
         4 * 8 + 60,
         0,
         [](const scratch_dir& dir) {
             std::ifstream f(dir.path("out.txt"), std::ios::binary);
             std::size_t lines = 0;
             for (std::string line; std::getline(f, line);)
                 lines += line.starts_with("mytag([[\"nul\",\"") ? 1 : 0;
             return lines == 20000;
         }},
        {"endless input without a line break",
         [](const scratch_dir&) { return std::string("/dev/zero"); },
         {"--tag", "--jobs", "2"},
         800,
         256 * 2 + 40,
         1,
         [](const scratch_dir& dir) {
             return dir.read("out.txt").empty() &&
                    error_text(dir) ==
                        "moravil: (standard input):1: the line is longer than 268435456 bytes "
                        "(--max-line BYTES allows longer lines)\n";
         }},
        {"a line over the longest set",
         [](const scratch_dir& dir) {
             write_repeated(dir.path("in.txt"), "maram\n", 1, std::string(3000, 'a') + "\nmaram\n");
             return dir.path("in.txt");
         },
         {"--tag", "--max-line", "2K"},
         0,
         0,
         1,
         [](const scratch_dir& dir) {
             return dir.read("out.txt") == "mytag([[\"nom\",\"maram\"]])\n" &&
                    error_text(dir) ==
                        "moravil: (standard input):2: the line is longer than 2048 bytes "
                        "(--max-line BYTES allows longer lines)\n";
         }},
        // The reader runs out of memory holding the long line: every line before it is written,
        // from the chunk being filled and the chunks in flight alike, and the report names it.
        {"300 lines, then a line of 100 MB that cannot be held",
         [](const scratch_dir& dir) {
             write_repeated(dir.path("in.txt"), "avan maram\n", 300,
                            std::string(100 * mib, 'a') + "\nmaram\n");
             return dir.path("in.txt");
         },
         {"--tag", "--jobs", "1"},
         150,
         0,
         1,
         [](const scratch_dir& dir) {
             return holds_repeated(dir.path("out.txt"), "",
                                   "mytag([[\"nom\",\"avan\"],[\"nom\",\"maram\"]])\n", 300, "") &&
                    error_text(dir) == "moravil: out of memory ((standard input), line 301)\n";
         }},
        {"144,000 lines on 4 threads, then a line of 100 MB that cannot be held",
         [](const scratch_dir& dir) {
             write_repeated(dir.path("in.txt"), "avan maram\n", 144000,
                            std::string(100 * mib, 'a') + "\n");
             return dir.path("in.txt");
         },
         {"--tag", "--jobs", "4"},
         150,
         0,
         1,
         [](const scratch_dir& dir) {
             return holds_repeated(dir.path("out.txt"), "",
                                   "mytag([[\"nom\",\"avan\"],[\"nom\",\"maram\"]])\n", 144000,
                                   "") &&
                    error_text(dir) == "moravil: out of memory ((standard input), line 144001)\n";
         }},
        // Each backquote looks for its closing apostrophe; searching the rest of the line for
        // every one of them would take minutes here.
        {"four million unclosed backquotes",
         [](const scratch_dir& dir) {
             write_repeated(dir.path("in.txt"), "`", 4 * mib, "\n");
             return dir.path("in.txt");
         },
         {"--tag", "--jobs", "2"},
         0,
         0,
         0,
         [](const scratch_dir& dir) {
             return holds_repeated(dir.path("out.txt"), "mytag([[\"nul\",\"`\"]",
                                   ",[\"nul\",\"`\"]", 4 * mib - 1, "])\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cap_mib > 0 && !memory_can_be_capped) continue;
        scratch_dir dir;
        const auto input = c.make_input(dir);
        std::vector<std::string> args = c.args;
        args.push_back("--lexicon");
        args.push_back(MORAVIL_SOURCE_DIR "/data/mywords.dat");
        const auto run =
            run_capped(args, input, dir.path("out.txt"), dir.path("err.txt"), c.cap_mib);
        EXPECT_EQ(run.status, c.status) << error_text(dir);
        EXPECT_TRUE(c.output_is_right(dir)) << error_text(dir);
        if (memory_can_be_capped && c.max_peak_mib > 0) {
            EXPECT_LE(run.peak_kib, c.max_peak_mib * 1024) << "peak " << run.peak_kib << " KiB";
        }
    }
}

}  // namespace
}  // namespace moravil
