#pragma once
// Number display for the text builders: fixed decimals, halves rounded away from zero, the decimal
// separator of the system's regional settings.

#include <string>

namespace zeb {

// The decimal separator of the current C locale (the program sets it from the system at start);
// "." when the locale gives none.
std::string RegionalDecimalSeparator();

// value with exactly `decimals` decimals (0..3) and at least one digit before the separator, halves away
// from zero: 2.25 with one decimal gives "2.3", -0.5 with none gives "-1". A value that is not finite
// or too large for the display gives "0".
std::string FormatFixed(double value, int decimals);

// An integer with at least `digits` digits (leading zeros), a minus sign before them when negative.
std::string FormatDigits(long long value, int digits);

}  // namespace zeb
