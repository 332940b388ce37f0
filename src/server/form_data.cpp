/*
 * Splits a form body into pairs before decoding them, so that an escaped "&" or "=" stays part of
 * its name or value.
 */
#include "server/form_data.hpp"

namespace moravil::server {

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string form_decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
                   hex_value(text[i + 2]) >= 0) {
            // "%4a" gives 4 * 16 + 10 = 74, the letter J; i then passes over both digits.
            out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void read_form(std::string_view body, process_params& params) {
    while (!body.empty()) {
        const auto end = body.find('&');
        // For the last pair end is npos, and substr takes all that is left.
        const auto pair = body.substr(0, end);
        body.remove_prefix(end == body.npos ? body.size() : end + 1);
        if (pair.empty()) continue;
        // Only the first "=" divides: "a=b=c" gives a the value "b=c", and "a" alone gives it an
        // empty value.
        const auto eq = pair.find('=');
        auto name = form_decoded(pair.substr(0, eq));
        auto value = eq == pair.npos ? std::string() : form_decoded(pair.substr(eq + 1));
        params.insert_or_assign(std::move(name), std::move(value));
    }
}

}  // namespace moravil::server
