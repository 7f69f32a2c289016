#include "texts/NumberFormat.h"

#include <clocale>
#include <cmath>
#include <cstdio>

namespace zeb {

std::string RegionalDecimalSeparator() {
    const std::lconv* lc = std::localeconv();
    if (lc && lc->decimal_point && lc->decimal_point[0] != '\0') return lc->decimal_point;
    return ".";
}

std::string FormatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 3) decimals = 3;
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const double scaled = value * static_cast<double>(scale);
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1e15) return decimals ? "0" + RegionalDecimalSeparator() + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    const long long n = std::llround(scaled);  // halves away from zero
    const bool negative = n < 0;
    const unsigned long long mag = negative ? static_cast<unsigned long long>(-n) : static_cast<unsigned long long>(n);
    std::string out = negative ? "-" : "";
    out += std::to_string(mag / static_cast<unsigned long long>(scale));
    if (decimals > 0) {
        std::string frac = std::to_string(mag % static_cast<unsigned long long>(scale));
        frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
        out += RegionalDecimalSeparator() + frac;
    }
    return out;
}

std::string FormatDigits(long long value, int digits) {
    const bool negative = value < 0;
    const unsigned long long mag = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string s = std::to_string(mag);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return negative ? "-" + s : s;
}

}  // namespace zeb
