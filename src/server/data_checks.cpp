/*
 * Looks for the first fault in request data and describes it with line and byte numbers that count
 * from 1. data_fault cuts the data at each LF and has line_fault test the length, then the
 * encoding. beyond_translit searches the whole data for a byte of 0x80 or more and works out its
 * position from the text before it.
 */
#include "server/data_checks.hpp"

#include <algorithm>

#include "tagger/text/utf8.hpp"

namespace moravil::server {

namespace {

std::string hex_byte(unsigned char c) {
    constexpr char hex[] = "0123456789ABCDEF";
    return {hex[c >> 4], hex[c & 15]};
}

// The fault of one line without its LF, or nothing.
std::optional<std::string> line_fault(std::string_view line, std::size_t max_line) {
    if (line.size() > max_line) return " is longer than " + std::to_string(max_line) + " bytes";
    for (std::size_t i = 0; i < line.size();) {
        // ASCII bytes skip the decoder, which is asked only about the others.
        if (static_cast<unsigned char>(line[i]) < 0x80) {
            ++i;
            continue;
        }
        const auto d = utf8::decode(line.substr(i));
        if (!d)
            return ": byte " + std::to_string(i + 1) + ": invalid UTF-8 byte " +
                   hex_byte(static_cast<unsigned char>(line[i]));
        i += d->length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> data_fault(std::string_view data, std::size_t max_line) {
    std::size_t number = 0;
    while (!data.empty()) {
        ++number;
        const auto end = std::min(data.find('\n'), data.size());
        if (auto fault = line_fault(data.substr(0, end), max_line))
            return "line " + std::to_string(number) + *fault;
        // A last line without LF has end equal to the size; the min keeps remove_prefix in range.
        data.remove_prefix(std::min(end + 1, data.size()));
    }
    return std::nullopt;
}

std::optional<std::string> beyond_translit(std::string_view data) {
    const auto at = std::find_if(data.begin(), data.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (at == data.end()) return std::nullopt;
    const auto before = std::string_view(data.begin(), at);
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const auto line_start = before.rfind('\n') == before.npos ? 0 : before.rfind('\n') + 1;
    return "line " + std::to_string(line) + ": byte " +
           std::to_string(before.size() - line_start + 1) +
           ": a character beyond ASCII is not the transliteration (send Unicode text with the "
           "tokenizer, or input=horizontal)";
}

}  // namespace moravil::server
