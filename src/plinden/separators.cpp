#include "separators.hpp"

#include <memory>

namespace plinden {

namespace {

// Blank, tab, line feed, vertical tab, form feed, carriage return.
constexpr std::string_view white_space = " \t\n\v\f\r";

struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

separator_table make_separator_table(std::string_view punctuation) {
    separator_table table{};
    for (char c : white_space) table[static_cast<unsigned char>(c)] = true;
    for (char c : punctuation) table[static_cast<unsigned char>(c)] = true;
    return table;
}

std::optional<std::string> last_separator_line(const std::string& path) {
    std::unique_ptr<std::FILE, file_closer> file{std::fopen(path.c_str(), "rb")};
    if (!file) throw separator_file_error{path};

    // A piece ends after a line feed, after separator_piece_limit bytes, or at the end of the file.
    std::optional<std::string> last;
    std::string piece;
    for (int c; (c = std::getc(file.get())) != EOF;) {
        piece.push_back(static_cast<char>(c));
        if (c == '\n' || piece.size() == separator_piece_limit) {
            last = std::move(piece);
            piece.clear();
        }
    }
    if (std::ferror(file.get())) throw separator_file_error{path};
    if (!piece.empty()) last = std::move(piece);
    if (last) last->resize(last->find('\0') == std::string::npos ? last->size() : last->find('\0'));
    return last;
}

}  // namespace plinden
