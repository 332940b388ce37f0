#include "shell/text_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "shell/output_temporary.hpp"
#include "shell/unfinished_file.hpp"
#include "tagger/store/stop.hpp"

namespace moravil::shell {

bool file_exists(const std::string& name) {
    std::error_code ec;
    return !name.empty() && std::filesystem::exists(name, ec);
}

bool same_file(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

namespace {

file_handle open_or_stop(const std::string& name, const char* mode) {
    // A directory opens like a file here but cannot be read as one.
    std::error_code ec;
    if (std::filesystem::is_directory(name, ec)) stop_file_error(name, EISDIR);
    // Cleared so that an old error number is not reported when the open fails without setting one.
    errno = 0;
    file_handle f = open_file(name, mode);
    if (!f) stop_file_error(name, errno != 0 ? errno : ENOENT);
    return f;
}

}  // namespace

std::string file_to_text(const std::string& name) {
    auto f = open_or_stop(name, "rb");
    std::string text;
    char block[1 << 14];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, f.get())) > 0) text.append(block, got);
    if (std::ferror(f.get())) stop_file_error(name, errno);
    return text;
}

line_input::line_input(const std::string& name)
    : name_(name), file_(open_or_stop(name, "rb")), reader_(file_.get()) {}

bool line_input::next(std::string& line) {
    line.clear();
    if (!file_) return false;
    std::string_view read;
    const bool got = reader_.next(read);
    if (reader_.failed()) stop_file_error(name_, reader_.error());
    if (got) line.assign(read);
    return got;
}

namespace {

// The permissions of a new file: those of the file it replaces, or what creating it would give.
::mode_t permissions_for(const std::string& target) {
    struct ::stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    // umask gives the old mask only while setting a new one, so it is put back at once; 022 gives
    // 0644.
    const ::mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

output_plan plan_output(const std::string& name) {
    struct ::stat st {};
    if (::stat(name.c_str(), &st) != 0) return {output_route::replace, {}};  // none there yet
    if (S_ISREG(st.st_mode)) return {output_route::replace, {}};
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return {output_route::in_place, {}};
    if (S_ISDIR(st.st_mode)) return {output_route::refused, "a directory"};
    if (S_ISBLK(st.st_mode)) return {output_route::refused, "a block device"};
    if (S_ISSOCK(st.st_mode)) return {output_route::refused, "a socket"};
    return {output_route::refused, "a file of an unknown kind"};
}

line_output::line_output(const std::string& name) : name_(name), target_(name) {
    std::error_code ec;
    if (std::filesystem::is_symlink(name, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(name, ec);
        if (!ec) target_ = resolved.string();
    }
    const auto plan = plan_output(target_);
    switch (plan.route) {
        case output_route::replace:
            start_replacement();
            return;
        case output_route::in_place:
            open_in_place();
            return;
        case output_route::refused:
            break;
    }
    throw stop{file_error_code(EACCES),
               "it is " + plan.kind +
                   "; output is written only to a regular file, a character device or a FIFO",
               name_, 0};
}

void line_output::start_replacement() {
    // Beside the target, so that putting it in place is a rename within one file system.
    remove_abandoned_temporaries(target_);
    temporary_ = temporary_pattern(target_);
    const int fd = ::mkstemp(temporary_.data());
    if (fd < 0) stop_file_error(name_, errno);
    ::fchmod(fd, permissions_for(target_));
    file_.reset(::fdopen(fd, "wb"));
    if (!file_) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary_.c_str());
        stop_file_error(name_, error);
    }
    pending_ = true;
    remove_on_ending_signal(temporary_);
}

void line_output::open_in_place() {
    // A reader that goes away makes a write fail with EPIPE, reported as a file error, instead
    // of ending the program before the terminal is restored.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    pipe_held_ = ::sigaction(SIGPIPE, &ignore, &broken_pipe_) == 0;
    const int fd = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) file_.reset(::fdopen(fd, "wb"));
    if (!file_) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        discard();
        stop_file_error(name_, error);
    }
}

line_output::~line_output() { discard(); }

void line_output::discard() {
    file_.reset();
    if (pipe_held_) ::sigaction(SIGPIPE, &broken_pipe_, nullptr);
    pipe_held_ = false;
    if (!pending_) return;
    pending_ = false;
    ::unlink(temporary_.c_str());
    clear_ending_signal_mark();
}

void line_output::write(std::string_view text) {
    if (write_error_ != 0 || !file_) return;
    if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size())
        write_error_ = errno != 0 ? errno : EIO;
}

void line_output::close() {
    if (!file_) return;
    int error = write_error_;
    std::FILE* f = file_.get();
    if (std::fflush(f) != 0 && error == 0) error = errno;
    // A device or a FIFO has nothing to put on a disk.
    if (error == 0 && pending_ && ::fsync(::fileno(f)) != 0) error = errno;
    if (std::fclose(file_.release()) != 0 && error == 0) error = errno;
    // Only a regular file, or none, is replaced: the target may have become something else
    // while the text was written.
    if (error == 0 && pending_ && plan_output(target_).route != output_route::replace)
        error = EACCES;
    if (error == 0 && pending_ && std::rename(temporary_.c_str(), target_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        discard();
        stop_file_error(name_, error);
    }
    if (pending_) clear_ending_signal_mark();
    pending_ = false;
    discard();
}

}  // namespace moravil::shell
