/*
 * Pads whole numbers with leading zeros; the sign is not counted, so -5 with two digits gives -05.
 */
#include "texts/NumberFormat.h"

namespace zeb {

std::string FormatDigits(long long value, int digits) {
    const bool negative = value < 0;
    // Negated as unsigned, because the lowest long long has no positive counterpart.
    const unsigned long long mag = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string s = std::to_string(mag);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return negative ? "-" + s : s;
}

}  // namespace zeb
