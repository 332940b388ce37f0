// Runs a built program as a child process for the tests of the command-line modes.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace moravil::testing {

// The built tagger, run by every test of the command-line modes.
inline const std::string moravil_binary = MORAVIL_BINARY_DIR "/src/shell/moravil";

struct program_result {
    int status = -1;
    std::string out;
    std::string err;
};

// A scratch directory removed with everything in it when the object goes.
class scratch_dir {
  public:
    scratch_dir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "moravil-test-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~scratch_dir() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name, const std::string& contents) const {
        const auto p = (path_ / name).string();
        std::ofstream(p, std::ios::binary) << contents;
        return p;
    }
    std::string path(const std::string& name) const { return (path_ / name).string(); }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

  private:
    std::filesystem::path path_;
};

// Quotes an argument for the shell.
inline std::string shell_quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// Runs program with args, standard input from input (a string), in the scratch directory.
inline program_result run_program(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& input, const scratch_dir& dir) {
    const auto in = dir.file(".stdin", input);
    std::string cmd = "cd " + shell_quote(dir.path("")) + " && " + shell_quote(program);
    for (const auto& a : args) cmd += " " + shell_quote(a);
    cmd += " <" + shell_quote(in) + " >" + shell_quote(dir.path(".stdout")) + " 2>" +
           shell_quote(dir.path(".stderr"));
    const int raw = std::system(cmd.c_str());
    program_result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    r.out = dir.read(".stdout");
    r.err = dir.read(".stderr");
    return r;
}

}  // namespace moravil::testing
