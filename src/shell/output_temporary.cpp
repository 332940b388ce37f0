#include "shell/output_temporary.hpp"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace moravil::shell {

namespace {

// The longest file name the file systems take, in bytes.
constexpr std::size_t longest_file_name = 255;
constexpr std::string_view marker = ".moravil-";
constexpr std::size_t digest_digits = 16;
constexpr std::size_t longest_process_id = 10;  // digits of the largest process id
constexpr std::size_t random_letters = 6;       // what mkstemp fills in

// FNV-1a over the bytes: the same for a name in every run and on every machine.
std::uint64_t name_digest(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex_digits(std::uint64_t value) {
    std::string out(digest_digits, '0');
    for (std::size_t i = digest_digits; i-- > 0; value >>= 4)
        out[i] = "0123456789abcdef"[value & 0xF];
    return out;
}

// The front of every temporary file name of the target, the same for every writer: the
// target's name cut so that the longest process id still fits, the marker and the digest.
std::string target_prefix(const std::string& file_name) {
    const std::size_t fixed =
        1 + marker.size() + digest_digits + 1 + longest_process_id + 1 + random_letters;
    const std::size_t keep = std::min(file_name.size(), longest_file_name - fixed);
    return "." + file_name.substr(0, keep) + std::string(marker) +
           hex_digits(name_digest(file_name)) + "-";
}

// The process id of a temporary file name that follows the prefix: "<pid>-" and six letters.
bool writer_of(std::string_view rest, ::pid_t& pid) {
    const auto dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || rest.size() != dash + 1 + random_letters)
        return false;
    const auto got = std::from_chars(rest.data(), rest.data() + dash, pid);
    return got.ec == std::errc{} && got.ptr == rest.data() + dash && pid > 0;
}

bool still_runs(::pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::string temporary_pattern(const std::filesystem::path& target) {
    return (target.parent_path() /
            (target_prefix(target.filename().string()) + std::to_string(::getpid()) + "-XXXXXX"))
        .string();
}

void remove_abandoned_temporaries(const std::filesystem::path& target) {
    const auto prefix = target_prefix(target.filename().string());
    const auto dir =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::error_code failed;
    for (std::filesystem::directory_iterator it(dir, failed), end; !failed && it != end;
         it.increment(failed)) {
        const auto name = it->path().filename().string();
        ::pid_t pid = 0;
        if (!name.starts_with(prefix) ||
            !writer_of(std::string_view(name).substr(prefix.size()), pid))
            continue;
        struct ::stat st {};
        if (still_runs(pid) || ::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        ::unlink(it->path().c_str());
    }
}

}  // namespace moravil::shell
