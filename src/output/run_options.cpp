/*
 * Parses a byte count by stripping one unit suffix, reading the remaining digits and shifting them
 * by the unit's power of two.
 */
#include "output/run_options.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace moravil::output {

std::optional<std::size_t> parse_byte_count(std::string_view v) {
    constexpr std::array<std::pair<char, int>, 3> units = {{{'K', 10}, {'M', 20}, {'G', 30}}};
    constexpr std::uint64_t most = std::uint64_t{1} << 40;
    int shift = 0;
    for (const auto& [unit, bits] : units) {
        if (!v.empty() && v.back() == unit) {
            shift = bits;
            v.remove_suffix(1);
            break;
        }
    }
    std::uint64_t n = 0;
    const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // from_chars stops at the first non-digit, so the end check refuses "12x" and "1KM"; a bare
    // "K" leaves no digits and fails through ec.
    if (ec != std::errc{} || p != v.data() + v.size() || n == 0 || n > most) return std::nullopt;
    n <<= shift;
    if (n > most) return std::nullopt;
    return static_cast<std::size_t>(n);
}

}  // namespace moravil::output
