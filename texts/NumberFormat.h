#pragma once
// Whole numbers in the fixed-width columns of the element texts.

#include <string>

namespace zeb {

// An integer with at least `digits` digits (leading zeros), a minus sign before them when negative.
std::string FormatDigits(long long value, int digits);

}  // namespace zeb
