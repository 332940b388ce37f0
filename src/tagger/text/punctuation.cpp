#include "tagger/text/punctuation.hpp"

#include <algorithm>
#include <array>

#include "tagger/text/utf8.hpp"

namespace moravil {

namespace {

constexpr std::string_view ascii_marks = ".,?!;:'\"()[]{}-/\\_`";

struct code_range {
    char32_t first;
    char32_t last;
};

// Unicode's punctuation (its categories Pc, Pd, Ps, Pe, Pi, Pf, Po) in the Latin-1 and general
// punctuation blocks, where text written on a computer takes its quotation marks and dashes;
// the fraction slash and the commercial minus there are mathematical signs.
constexpr std::array<code_range, 10> unicode_marks = {{
    {0x00A1, 0x00A1},  // inverted exclamation mark
    {0x00A7, 0x00A7},  // section sign
    {0x00AB, 0x00AB},  // left guillemet
    {0x00B6, 0x00B7},  // pilcrow, middle dot
    {0x00BB, 0x00BB},  // right guillemet
    {0x00BF, 0x00BF},  // inverted question mark
    {0x2010, 0x2027},  // dashes, quotation marks, daggers, bullets, the ellipsis
    {0x2030, 0x2043},  // per mille, primes, angle quotation marks, reference mark, ...
    {0x2045, 0x2051},  // square brackets with quill, double question marks, ...
    {0x2053, 0x205E},  // swung dash, undertie, dotted marks
}};

}  // namespace

bool is_punctuation_mark(std::string_view token) {
    if (token.size() == 1) return ascii_marks.find(token.front()) != std::string_view::npos;
    const auto d = utf8::decode(token);
    if (!d || d->length != token.size()) return false;
    return std::any_of(unicode_marks.begin(), unicode_marks.end(), [&](const code_range& r) {
        return d->code >= r.first && d->code <= r.last;
    });
}

}  // namespace moravil
