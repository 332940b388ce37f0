/*
 * Each text is cut into a sign and two runs of digits, stripped of the zeros that add no value.
 * The runs are compared as text, so no conversion can overflow or round. The sign decides first,
 * then the magnitude, reversed for two negative numbers.
 */
#include "numeric_field.hpp"

namespace plinden {

namespace {

struct leading_number {
    int sign = 0;               // -1, 0 (the value zero) or 1
    std::string_view integer;   // digits before the point, without leading zeros
    std::string_view fraction;  // digits after the point, without trailing zeros
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view take_digits(std::string_view& s) {
    std::size_t n = 0;
    while (n < s.size() && is_digit(s[n])) ++n;
    const std::string_view digits = s.substr(0, n);
    s.remove_prefix(n);
    return digits;
}

leading_number parse_leading_number(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    const bool minus = !s.empty() && s.front() == '-';
    if (minus) s.remove_prefix(1);
    leading_number n;
    n.integer = take_digits(s);
    while (!n.integer.empty() && n.integer.front() == '0') n.integer.remove_prefix(1);
    if (!s.empty() && s.front() == '.') {
        s.remove_prefix(1);
        n.fraction = take_digits(s);
        while (!n.fraction.empty() && n.fraction.back() == '0') n.fraction.remove_suffix(1);
    }
    // Needs a digit other than zero, so "-0.0", "abc" and an empty text all get sign 0 and compare
    // equal.
    if (!n.integer.empty() || !n.fraction.empty()) n.sign = minus ? -1 : 1;
    return n;
}

int compare_magnitudes(const leading_number& a, const leading_number& b) {
    // With leading zeros gone, more digits mean a larger number: "0100" keeps three and beats "99"
    // with two.
    if (a.integer.size() != b.integer.size()) return a.integer.size() < b.integer.size() ? -1 : 1;
    if (const int c = a.integer.compare(b.integer); c != 0) return c;
    // Fractions align at the point, so byte order serves at unequal lengths: "5" is above "25", as
    // 0.5 is above 0.25.
    return a.fraction.compare(b.fraction);
}

}  // namespace

int compare_leading_numbers(std::string_view a, std::string_view b) {
    const leading_number x = parse_leading_number(a);
    const leading_number y = parse_leading_number(b);
    if (x.sign != y.sign) return x.sign < y.sign ? -1 : 1;
    if (x.sign == 0) return 0;
    const int magnitude = compare_magnitudes(x, y);
    return x.sign > 0 ? magnitude : -magnitude;
}

}  // namespace plinden
