#include "shell/text_files.hpp"

#include <cerrno>
#include <filesystem>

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

line_output::line_output(const std::string& name) : name_(name), file_(open_or_stop(name, "wb")) {}

void line_output::write(std::string_view text) {
    if (write_error_ != 0 || !file_) return;
    if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size())
        write_error_ = errno != 0 ? errno : EIO;
}

void line_output::close() {
    if (!file_) return;
    std::FILE* f = file_.release();
    if (std::fflush(f) != 0 && write_error_ == 0) write_error_ = errno;
    if (std::fclose(f) != 0 && write_error_ == 0) write_error_ = errno;
    if (write_error_ != 0) stop_file_error(name_, write_error_);
}

}  // namespace moravil::shell
