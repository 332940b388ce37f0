// Comparing the numbers that texts begin with, as a numeric sort key compares them.
#pragma once

#include <string_view>

namespace plinden {

// Compares the numeric values that a and b begin with: leading blanks are skipped, a number is an
// optional minus sign, digits and an optional decimal point with more digits, and a text that
// does not begin with a number counts as zero. Values compare exactly, whatever their length.
// Returns a negative number, zero or a positive number as a is lower than, equal to or higher than
// b.
int compare_leading_numbers(std::string_view a, std::string_view b);

}  // namespace plinden
