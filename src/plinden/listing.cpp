#include "listing.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "numeric_field.hpp"

namespace plinden {

namespace {

constexpr std::size_t flush_at = std::size_t{1} << 20;

// Appends the number right-aligned in five columns (wider numbers take the room they need).
void append_count(std::string& line, std::uint64_t n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const std::size_t width = static_cast<std::size_t>(end - digits);
    if (width < 5) line.append(5 - width, ' ');
    line.append(digits, end);
}

void write_text(std::string_view text, std::FILE* out) {
    std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace

void order_listing(std::vector<word_count>& words, listing_style style) {
    // Words hold no blanks, so a line's first field is the count of a counted line and the whole
    // word of a brief one; what follows the count is the same two blanks before every word.
    if (!style.by_count) {
        std::sort(words.begin(), words.end(),
                  [](const word_count& a, const word_count& b) { return a.word < b.word; });
    } else if (style.counted) {
        std::sort(words.begin(), words.end(), [](const word_count& a, const word_count& b) {
            return a.count != b.count ? a.count > b.count : a.word < b.word;
        });
    } else {
        std::sort(words.begin(), words.end(), [](const word_count& a, const word_count& b) {
            const int c = compare_leading_numbers(a.word, b.word);
            return c != 0 ? c > 0 : a.word < b.word;
        });
    }
}

std::uint64_t write_listing(const word_table& table, listing_style style, std::FILE* out) {
    std::vector<word_count> words = table.entries();
    order_listing(words, style);
    std::string buffer;
    for (const word_count& w : words) {
        if (style.counted) {
            append_count(buffer, w.count);
            buffer.append("  ");
        }
        buffer.append(w.word);
        buffer.push_back('\n');
        if (buffer.size() >= flush_at) {
            write_text(buffer, out);
            buffer.clear();
        }
    }
    write_text(buffer, out);
    return words.size();
}

void write_summary(std::uint64_t total, std::uint64_t different, std::FILE* out) {
    std::string text = "------------------------------\n";
    append_count(text, total);
    text.append("  Total number of words\n");
    append_count(text, different);
    text.append("  Different words used\n");
    write_text(text, out);
}

}  // namespace plinden
