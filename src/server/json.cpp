/*
 * Writes text as JSON strings, copying runs of plain bytes whole and putting escapes between them.
 */
#include "server/json.hpp"

namespace moravil::server {

void append_json_string(std::string& out, std::string_view text) {
    out.push_back('"');
    append_json_escaped(out, text);
    out.push_back('"');
}

void append_json_escaped(std::string& out, std::string_view text) {
    constexpr char hex[] = "0123456789abcdef";
    std::size_t plain = 0;  // the start of the run of bytes written as they are
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Taken as unsigned, bytes of 0x80 and more pass this test, so UTF-8 characters stay
        // whole.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // For a"b the quote at i = 1 flushes a and sets plain to 2; the append after the loop adds
        // b.
        out.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\r':
                out.append("\\r");
                break;
            default:
                // Only control characters below 0x20 get here, so two digits suffice: 0x1f ends in
                // 1f.
                out.append("\\u00");
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 15]);
        }
    }
    out.append(text.substr(plain));
}

}  // namespace moravil::server
