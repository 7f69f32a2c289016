/*
 * Turns a raw stored value into display text: the value kind selects the scale and unit, and for
 * output levels the target kind selects the wording. Only the time of day and dimmer levels are
 * first rounded to whole numbers here; the other kinds are scaled and formatted directly.
 */
#include "texts/ValueText.h"

#include <cmath>

#include "model/Strings.h"
#include "model/ValueKinds.h"
#include "texts/NumberFormat.h"

namespace zeb {

namespace {

// Rounds halves to the even neighbour, as the stored values are rounded. Returns false when the value
// is not finite or lies outside lo..hi.
bool RoundEven(double v, long long lo, long long hi, long long& out) {
    // NaN would pass both range comparisons below, so it is refused here.
    if (!std::isfinite(v)) return false;
    const double r = std::nearbyint(v);
    // Checked before the cast, since converting a double that does not fit the integer type is
    // undefined. With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) return false;
    out = static_cast<long long>(r);
    return true;
}

std::string Whole(double v) { return FormatDisplayNumber(v, 0); }

std::string LevelText(double r, int targetKind) {
    switch (targetKind) {
        case 1:  // relay output
            if (r == 0) return GetText(403);
            // A relay counts as on with either 1 or 255; the motor and default cases accept 255
            // only.
            if (r == 255 || r == 1) return GetText(402);
            if (r == 3) return GetText(401);
            return "????";
        case 2: {  // dimmer output
            if (r == 0) return "0 %";
            if (r == 255) return "100 %";
            if (r == 3) return GetText(401);
            // 0, 255 and 3 are handled above, so only intermediate levels are converted; a value
            // that yields no byte shows as 0 %.
            const auto level = RoundToByte(r);
            const int percent = level ? DimLevelToPercent(*level) : 0;
            return std::to_string(percent) + " %";
        }
        case 51:  // buzzer
        case 52:  // key simulation
            return Whole(r);
        case 55:  // motor up/down
            if (r == 0) return GetText(1045);
            if (r == 255) return GetText(1044);
            return "????";
        default:
            if (r == 0) return GetText(405);
            if (r == 255) return GetText(404);
            return "????";
    }
}

}  // namespace

std::string ValueText(int valueKind, float value, int targetKind) {
    const double r = value;
    switch (valueKind) {
        case 7: {  // time of day in quarter hours
            long long q = 0;
            // A value that is not finite or is out of range reads as midnight, 00u 00m.
            if (!RoundEven(r, -1000000000LL, 1000000000LL, q)) q = 0;
            // Four quarters make an hour: 30 gives 30 / 4 = 7 hours and remainder 2, times 15 is
            // 30 minutes, so 07u 30m.
            return FormatDigits(q / 4, 2) + "u " + FormatDigits((q % 4) * 15, 2) + "m";
        }
        case 1:
            // Half-degree steps with raw 200 at 60 degrees: 161 gives -19.5 + 60 = 40.5.
            return FormatDisplayNumber((r - 200) / 2 + 60, 1) + " \u00B0C";
        case 6:
            return FormatDisplayNumber(r / 2, 1) + " s";
        case 2:
            return Whole(r * 2) + " mSec";
        case 11:
            return Whole(r * 40) + " mSec";
        case 3:
            return LevelText(r, targetKind);
        case 4:
        case 5:
            return Whole(r) + " Sec";
        default:
            return Whole(r);
    }
}

}  // namespace zeb
