/*
 * Converts between what an installer types or reads in a value box and the raw number kept in the
 * box's tag. Validation turns words of the active language into numbers, converts the typed number
 * to a raw value by kind, holds it inside limits converted the same way, and then writes tag and
 * text together. Spinning validates first, so that it starts from what is typed, moves the tag's
 * value by one step and writes through the same path. The shown text is parsed again at the next
 * validation, so the typing and display conversions must remain inverses of each other. The
 * decimal separator is the only changeable state shared here, and it affects display only.
 */
#include "model/ValueKinds.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "model/Strings.h"
#include "model/Utilities.h"

namespace zeb {

namespace {

// ---- Rows ------------------------------------------------------------------------------------------------

const ValueKindRow kindRows[] = {
    {ValueKindNumber, false, false, 1, ""},
    {ValueKindTemperature, true, true, 1, " \xC2\xB0" "C"},
    {ValueKindTime2ms, false, true, 1, " mSec"},
    {ValueKindLevel, true, true, 1, ""},
    {ValueKindSeconds, false, false, 5, " Sec"},
    {ValueKindSeconds15, false, false, 15, " Sec"},
    {ValueKindHalfSeconds, false, true, 1, " s"},
    {ValueKindQuarterHours, false, true, 4, ""},
    {ValueKindLightLevel, true, false, 1, " Lux"},
    {ValueKindPercent, true, false, 1, " %"},
    {ValueKindCount, false, false, 1, ""},
    {ValueKindTime40ms, false, true, 1, " mSec"},
};

// Integer division cuts the fraction off: 50 percent gives 12750 / 100 = 127. Entries 1 and 2 are
// 2 and 5, so no percentage produces 3 and that byte is free to mean Uncoupled.
constexpr DimLevelTableType BuildDimLevelTable() {
    DimLevelTableType t{};
    for (int p = 0; p <= 100; ++p) t[static_cast<std::size_t>(p)] = 255 * p / 100;
    t[101] = UncoupledLevel;
    return t;
}

constexpr DimLevelTableType dimLevels = BuildDimLevelTable();

std::string decimalSeparator = ".";
// Kept apart from the string so that a program that sets a point can be told from one that has set
// nothing.
bool decimalSeparatorSet = false;

// ---- Text helpers ----------------------------------------------------------------------------------------

std::string RightTrim(const std::string& s) {
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == ' ') --end;
    return s.substr(0, end);
}

std::string Trim(const std::string& s) {
    std::size_t begin = 0;
    while (begin < s.size() && s[begin] == ' ') ++begin;
    return RightTrim(s.substr(begin));
}

// Decodes UTF-8 into code points; a byte that is not part of a valid sequence stands for itself.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The leading bits give the sequence length; 0 marks a byte that cannot start a sequence,
        // such as a continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // The length is checked against the end of the text before the loop reads any continuation
        // byte.
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(c);
            // Only one byte is skipped after a bad sequence, so the bytes behind it are examined
            // again as possible starts.
            ++i;
        } else {
            out.push_back(cp);
            i += static_cast<std::size_t>(len);
        }
    }
    return out;
}

// Lower case for the letters the program's languages write with (Latin letters of the Windows code pages;
// Hebrew has no case).
char32_t FoldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // Within this range capitals lie 32 below their small letters. 0xD7 is the multiplication
    // sign, not a letter, and must stay as it is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // These capitals do not follow the distance of 32 and need their own pairs.
    switch (c) {
        case 0x152: return 0x153;
        case 0x160: return 0x161;
        case 0x17D: return 0x17E;
        case 0x178: return 0xFF;
        default: return c;
    }
}

// Compares code points, not bytes, because an accented letter takes more than one byte in UTF-8
// and folding single bytes would damage it.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    const auto x = DecodeUtf8(a);
    const auto y = DecodeUtf8(b);
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (FoldCase(x[i]) != FoldCase(y[i])) return false;
    }
    return true;
}

// The number a text begins with: an optional minus, digits, an optional point and digits. Nothing when the
// text does not begin with a number.
std::optional<double> LeadingNumber(const std::string& s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    // The zero in front and the one added after a point complete short forms for from_chars: ".5"
    // becomes "0.50" and "5." becomes "05.0".
    std::string digits = "0";
    bool any = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        digits += s[i++];
        any = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits += '.';
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            digits += s[i++];
            any = true;
        }
        digits += '0';
    }
    // The zero put in front is not a typed digit; without this test a lone "-" or "." would read
    // as 0.
    if (!any) return std::nullopt;
    double value = 0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (res.ec != std::errc()) return std::nullopt;
    return negative ? -value : value;
}

// The text may still carry its unit, because NumericPart stops at the first character that does
// not belong to the number: "21,5 °C" gives 21.5.
double TypedNumber(const std::string& text) { return LeadingNumber(NumericPart(text)).value_or(0.0); }

// The words of the active language: On, Up -> "100", Off, Down -> "0", Uncoupled -> "105".
std::string ReplaceWords(const std::string& text) {
    const std::string typed = RightTrim(text);
    auto matches = [&](int id) {
        // The word is fetched at each comparison, so a language change counts at once. An entry
        // without text must not match, or an empty box would be taken for that word.
        const std::string word = GetText(id);
        return !word.empty() && EqualIgnoringCase(typed, word);
    };
    // The replacements are percentages, not raw bytes: they go through the same conversion as
    // typed digits, where 100 becomes byte 255 and 105 becomes the Uncoupled byte for a relay or
    // dimmer.
    for (int id : {TextRelayOn, TextOn, TextUp}) {
        if (matches(id)) return "100";
    }
    for (int id : {TextRelayOff, TextOff, TextDown}) {
        if (matches(id)) return "0";
    }
    if (matches(TextUncoupled)) return "105";
    return text;
}

std::string IntegerText(std::int32_t n) { return std::to_string(n); }

std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// ---- Typed text to raw value -----------------------------------------------------------------------------

struct TypedValue {
    double Value = 0;     // the raw value as the kind's conversion gives it (rounded)
    double Exact = 0;     // the same before rounding
    bool Corrected = false;  // the typed value did not fit the raw byte and was moved to its nearest end
};

// The level of kind 3 that a typed percentage or number gives.
int TypedLevel(int subtype, int d) {
    switch (subtype) {
        case LevelOfRelay:
            return PercentToDimLevel(d < 50 ? 0 : d <= 104 ? 100 : 105);
        case LevelOfDimmer:
        case LevelOfMotorFunction:
            return PercentToDimLevel(d <= 100 ? d : d <= 104 ? 100 : 105);
        case LevelOfAudioButton:
            return d > 9 ? 9 : d;
        case LevelOfBuzzer:
        case LevelOfKeySimulation:
            return d;
        default:
            return PercentToDimLevel(d >= 50 ? 100 : 0);
    }
}

// An empty result means the entry is rejected and the caller keeps the previous value. Kinds using
// byteOf reject a value that does not fit the byte, while temperature and level move it to the
// nearest end and set Corrected.
std::optional<TypedValue> TypedToRaw(ValueKind kind, int subtype, const std::string& text) {
    const double d = TypedNumber(text);
    TypedValue t;
    auto byteOf = [&](double exact) -> std::optional<TypedValue> {
        const auto r = RoundToByte(exact);
        if (!r) return std::nullopt;
        t.Value = *r;
        t.Exact = exact;
        return t;
    };
    auto integerOf = [&](double exact) -> std::optional<TypedValue> {
        const auto r = RoundToInteger(exact);
        if (!r) return std::nullopt;
        t.Value = *r;
        t.Exact = exact;
        return t;
    };
    // A value outside the byte is moved to the byte's nearest end (never wrapped to another value).
    auto intoByte = [&](int value) {
        if (value < 0 || value > 255) {
            t.Corrected = true;
            value = value < 0 ? 0 : 255;
        }
        return value;
    };
    switch (kind) {
        case ValueKindTemperature: {
            // This is 2 d + 80: 21.5 degrees gives 123. A typed -50 gives -20, which intoByte
            // moves to 0, the raw value of -40 degrees.
            const auto r = RoundToInteger(200 - (60 - d) * 2);
            if (!r) return std::nullopt;
            // Exact takes the moved value too, so a later comparison with the limits cannot see
            // the correction; only Corrected reports it.
            t.Value = t.Exact = intoByte(*r);
            return t;
        }
        case ValueKindTime2ms:
            return byteOf(d / 2);
        case ValueKindLevel: {
            const auto r = RoundToInteger(d);
            if (!r) return std::nullopt;
            t.Value = t.Exact = TypedLevel(subtype, intoByte(*r));
            return t;
        }
        case ValueKindHalfSeconds:
            return byteOf(d * 2);
        case ValueKindQuarterHours: {
            double v = d * 4;
            // The hour mark: what follows it (trailing blanks aside) are minutes.
            const int u = CharPos("u", text);
            // CharPos counts from 1, so u is also the index just behind the mark. "08u 45m" gives
            // 8 * 4 = 32 plus 45 / 15 = 3, so 35; "8u" alone is accepted as 32, but text without a
            // number behind the mark is rejected.
            if (u > 0 && static_cast<std::size_t>(u) < RightTrim(text).size()) {
                const auto minutes = LeadingNumber(NumericPart(Trim(text.substr(static_cast<std::size_t>(u)))));
                if (!minutes) return std::nullopt;
                v += *minutes / 15;
            }
            return integerOf(v);
        }
        case ValueKindLightLevel:
            // The logarithm needs d + 1 above zero. The test is written as a negation so that a
            // NaN is rejected as well.
            if (!(d > -1)) return std::nullopt;
            // 100 lux gives 40 * log10(101), about 80.17, stored as 80. That is shown as 99 Lux,
            // and typing 99 gives 80 again.
            return byteOf(40 * std::log10(d + 1));
        case ValueKindTime40ms:
            return byteOf(d / 40);
        default:
            return integerOf(d);
    }
}

// Writes the raw value v to the box: rounded to the kind's raw size, kept inside the limits, formatted.
// Returns true when v itself could not be stored (a limit outside the raw range).
bool WriteValue(ValueTextBox& box, ValueKind kind, int subtype, double v, const RawLimits& limits) {
    const ValueKindRow& row = ValueKindInfo(kind);
    const double low = row.ByteRaw ? 0 : -32768;
    const double high = row.ByteRaw ? 255 : 32767;
    // A limit may arrive here as a fraction of a raw step, so the value is rounded once more
    // before the limits are applied.
    double raw = RoundHalfEven(v);
    // Rounding a value that lies on a limit between two raw steps may leave the limits: take the raw step
    // inside them, so the box never holds a value it would refuse.
    if (raw < limits.Min && std::ceil(limits.Min) <= limits.Max) raw = std::ceil(limits.Min);
    if (raw > limits.Max && std::floor(limits.Max) >= limits.Min) raw = std::floor(limits.Max);
    bool corrected = false;
    // The negated comparison also catches a NaN, which must not reach the cast to an integer
    // below.
    if (!(raw >= low)) {
        raw = low;
        corrected = true;
    }
    if (raw > high) {
        raw = high;
        corrected = true;
    }
    const auto r = static_cast<std::int32_t>(raw);
    // Tag and text are both made from r, which keeps the two in agreement whatever was typed.
    box.SetTag(JoinTag(kind, subtype, r));
    box.SetText(ValueDisplayText(kind, subtype, r));
    return corrected;
}

}  // namespace

// ---- Rows ------------------------------------------------------------------------------------------------

const ValueKindRow& ValueKindInfo(ValueKind kind) {
    for (const auto& row : kindRows) {
        if (row.Code == kind) return row;
    }
    // The fallback relies on the plain number row being first in the table.
    return kindRows[0];
}

// ---- Dim levels ------------------------------------------------------------------------------------------

const DimLevelTableType& DimLevelTable() { return dimLevels; }

void InitDimLevelTable() {}

int DimLevelToPercent(int level) {
    // This must come before the search: the nearest entry to 3 is 2, so Uncoupled would otherwise
    // be read as 1 percent.
    if (level == UncoupledLevel) return 105;
    // The entry equal to the byte, else the nearest one, the lower of two equally near (the entries rise
    // strictly, so the first entry at the least distance is the one).
    const auto distance = [level](int p) { return std::abs(dimLevels[static_cast<std::size_t>(p)] - level); };
    int nearest = 0;
    for (int p = 1; p <= 100; ++p) {
        // The strict comparison keeps the earlier, lower percentage when two entries are equally
        // near.
        if (distance(p) < distance(nearest)) nearest = p;
    }
    return nearest;
}

int PercentToDimLevel(double percent) {
    // NaN and negative values are handled first because the last line turns the number into an
    // array index.
    if (std::isnan(percent) || percent < 0) return 0;
    if (percent >= 105) return UncoupledLevel;
    if (percent > 100) return 255;
    return dimLevels[static_cast<std::size_t>(RoundHalfEven(percent))];
}

// ---- Rounding and display numbers ----------------------------------------------------------------------

double RoundHalfEven(double x) {
    // Infinity and NaN pass through unchanged; the range checks of RoundToByte and RoundToInteger
    // then refuse them.
    if (!std::isfinite(x)) return x;
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff < 0.5) return f;
    if (diff > 0.5) return f + 1;
    // An exact half goes to the even neighbour, also below zero: -2.5 has floor -3, which is odd,
    // so the result is -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

std::optional<int> RoundToByte(double x) {
    const double r = RoundHalfEven(x);
    // The range applies after rounding: -0.4 becomes 0 and is accepted, while 255.5 becomes 256
    // and fails. NaN fails too, because the comparison is negated.
    if (!(r >= 0 && r <= 255)) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<int> RoundToInteger(double x) {
    const double r = RoundHalfEven(x);
    if (!(r >= -32768 && r <= 32767)) return std::nullopt;
    return static_cast<int>(r);
}

void SetDecimalSeparator(const std::string& separator) {
    decimalSeparator = separator;
    decimalSeparatorSet = true;
}

const std::string& DecimalSeparator() { return decimalSeparator; }

bool DecimalSeparatorIsSet() { return decimalSeparatorSet; }

std::string FormatDisplayNumber(double x, int decimals, const std::string& separator) {
    if (!std::isfinite(x)) return "0";
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    double scaled = x * std::pow(10.0, decimals);
    // Read the scaled value back at 15 significant digits, so that a value written as an exact half in
    // decimal (1.005 -> 100.5) rounds as a half and not by its binary neighbour.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, scaled, std::chars_format::general, 15);
    if (res.ec == std::errc()) std::from_chars(buf, res.ptr, scaled);
    const double rounded = std::round(scaled);  // halves away from zero
    // The bound keeps the conversion to a 64-bit integer below in range; a larger number is shown
    // as "0".
    if (!(std::fabs(rounded) < 9.0e18)) return "0";
    // The sign is taken after rounding, so -0.04 with one decimal shows "0.0" and not "-0.0".
    const bool negative = rounded < 0;
    std::string digits = std::to_string(static_cast<unsigned long long>(std::fabs(rounded)));
    // At least one digit must stand before the separator: 0.05 with two decimals has the digits
    // "5", padded to "005" and split into "0" and "05".
    if (digits.size() < static_cast<std::size_t>(decimals) + 1) {
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    std::string out = negative ? "-" : "";
    out += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) out += separator + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    return out;
}

std::string FormatDisplayNumber(double x, int decimals) { return FormatDisplayNumber(x, decimals, decimalSeparator); }

// ---- Value boxes -----------------------------------------------------------------------------------------

TagParts SplitTag(ValueKind kind, std::int32_t tag) {
    // Subtype 44 with raw value 9 is stored as 44 * 256 + 9 = 11273, and the two masks take it
    // apart again.
    if (ValueKindInfo(kind).SubtypeInTag) return {tag & 0xFF, (tag >> 8) & 0xFF};
    return {tag, 0};
}

std::int32_t JoinTag(ValueKind kind, int subtype, std::int32_t raw) {
    // The raw value has to fit in 0..255 here, since anything above would carry into the subtype.
    if (ValueKindInfo(kind).SubtypeInTag) return subtype * 256 + raw;
    return raw;
}

RawLimits RawLimitsOf(ValueKind kind, int subtype, double min, double max) {
    auto temperature = [](double d) {
        const auto r = RoundToInteger(200 - (60 - d) * 2);
        // A limit whose raw value does not fit 16 bits is left in display units.
        return r ? static_cast<double>(*r) : d;
    };
    switch (kind) {
        case ValueKindTemperature:
            return {temperature(min), temperature(max)};
        case ValueKindTime2ms:
            return {min / 2, max / 2};
        case ValueKindHalfSeconds:
            return {min * 2, max * 2};
        case ValueKindTime40ms:
            return {min / 40, max / 40};
        case ValueKindLevel:
            // Key simulation has fixed limits; the box's own min and max are not used.
            if (subtype == LevelOfKeySimulation) return {1, 8};
            // A maximum of 105 cannot go through the table: it would become 3, below nearly every
            // other level. 256 lies above all bytes, and SpinValue reads it as the sign that
            // Uncoupled may be reached.
            return {static_cast<double>(PercentToDimLevel(min)),
                    max == 105 ? 256.0 : static_cast<double>(PercentToDimLevel(max))};
        default:
            return {min, max};
    }
}

// Undoes the conversion of TypedToRaw, so validating an unchanged box should find the same raw
// value in the text.
std::string ValueDisplayText(ValueKind kind, int subtype, std::int32_t raw) {
    const ValueKindRow& row = ValueKindInfo(kind);
    switch (kind) {
        case ValueKindTemperature:
            return FormatDisplayNumber(raw / 2.0 - 40, 1) + row.Unit;
        case ValueKindTime2ms:
            return IntegerText(raw * 2) + row.Unit;
        case ValueKindHalfSeconds:
            return FormatDisplayNumber(raw / 2.0, 1) + row.Unit;
        case ValueKindTime40ms:
            return IntegerText(raw * 40) + row.Unit;
        case ValueKindQuarterHours:
            // Raw 35 gives 35 / 4 = 8 hours and 35 % 4 = 3 quarters, times 15 is 45: "08u 45m".
            return TwoDigits(raw / 4) + "u " + TwoDigits(raw % 4 * 15) + "m";
        case ValueKindLightLevel: {
            const double lux = std::pow(10.0, raw / 40.0) - 1;
            // Low levels lie close together and need more decimals: raw 1 is about 0.059 lux and
            // shows as 0.06, which converts back to 1. With one decimal it would show 0.1 and read
            // back as 2.
            return FormatDisplayNumber(lux, lux < 1 ? 2 : lux < 20 ? 1 : 0) + row.Unit;
        }
        case ValueKindLevel:
            switch (subtype) {
                case LevelOfRelay:
                    if (raw == 0) return GetText(TextRelayOff);
                    if (raw == 255) return GetText(TextRelayOn);
                    if (raw == UncoupledLevel) return GetText(TextUncoupled);
                    return "????";
                case LevelOfDimmer:
                case LevelOfMotorFunction:
                    if (raw == 0) return GetText(TextOff);
                    if (raw == 255) return GetText(TextOn);
                    if (raw == UncoupledLevel) return GetText(TextUncoupled);
                    // A byte between two table entries shows the nearest percentage, so 128
                    // appears as 50 %.
                    return IntegerText(DimLevelToPercent(raw)) + " %";
                case LevelOfAudioButton:
                case LevelOfBuzzer:
                case LevelOfKeySimulation:
                    return IntegerText(raw);
                case LevelOfMotorUpDown:
                    if (raw == 0) return GetText(TextDown);
                    if (raw == 255) return GetText(TextUp);
                    return "????";
                default:
                    if (raw == 0) return GetText(TextOff);
                    if (raw == 255) return GetText(TextOn);
                    return "????";
            }
        default:
            return IntegerText(raw) + row.Unit;
    }
}

int LevelSpinStep(int subtype) {
    switch (subtype) {
        case LevelOfRelay: return 100;
        case LevelOfDimmer:
        case LevelOfMotorFunction: return 5;
        case LevelOfAudioButton:
        case LevelOfBuzzer:
        case LevelOfKeySimulation: return 1;
        // A two-state level jumps the whole range at once; SpinValue then holds the result inside
        // the limits.
        default: return 255;
    }
}

bool ValidateValueText(ValueTextBox& box, ValueKind kind, double min, double max) {
    const TagParts old = SplitTag(kind, box.Tag());
    const int subtype = old.Subtype;
    bool failed = false;

    const std::string text = ReplaceWords(box.Text());
    // The old raw value is the fallback for an empty or rejected entry. This is how a box with a
    // tag and an empty text gets its display, although the result is then true.
    double v = old.Raw;
    double exact = old.Raw;
    if (text.empty()) {
        failed = true;
    } else if (const auto typed = TypedToRaw(kind, subtype, text)) {
        v = typed->Value;
        exact = typed->Exact;
        if (typed->Corrected) failed = true;
    } else {
        failed = true;
    }

    // The limits get the same conversion as the typed value, so both are compared in raw units.
    const RawLimits limits = RawLimitsOf(kind, subtype, min, max);
    // A value whose rounding alone crossed a limit lying between two raw steps is taken: the typed value
    // itself was allowed. WriteValue then stores the raw step inside the limits.
    if (v > limits.Max) {
        // With a maximum of 7 ms in 2 ms steps the limit is 3.5. Typing 7 gives exact 3.5 and
        // rounded 4: no failure, and WriteValue stores 3, shown as 6 mSec. Typing 9 gives exact
        // 4.5 and fails.
        if (exact > limits.Max) failed = true;
        v = limits.Max;
    }
    // Tested after the maximum, so the minimum wins if the limits contradict each other. A
    // fallback value from the tag is held inside the limits as well.
    if (v < limits.Min) {
        if (exact < limits.Min) failed = true;
        v = limits.Min;
    }
    if (WriteValue(box, kind, subtype, v, limits)) failed = true;
    return failed;
}

bool SpinValue(bool up, ValueTextBox& box, ValueKind kind, double min, double max, std::optional<double> step) {
    // Must run before the tag is read, because it moves freshly typed text into the tag; otherwise
    // the step would start from the older value.
    const bool failed = ValidateValueText(box, kind, min, max);
    const TagParts tag = SplitTag(kind, box.Tag());
    const int subtype = tag.Subtype;
    RawLimits limits = RawLimitsOf(kind, subtype, min, max);

    double s = ValueKindInfo(kind).SpinStep;
    if (kind == ValueKindLevel) {
        s = LevelSpinStep(subtype);
        // An audio level spins no higher than 9, the same ceiling that TypedLevel applies to typed
        // numbers.
        if (subtype == LevelOfAudioButton) limits.Max = 9;
    }
    if (step) s = *step;

    double r = tag.Raw;
    if (kind == ValueKindLevel &&
        (subtype == LevelOfRelay || subtype == LevelOfDimmer || subtype == LevelOfMotorFunction)) {
        // These levels step in percent because the byte scale differs: a dimmer at 127 is 50
        // percent, one step up is 55, and the table gives 140.
        double x = DimLevelToPercent(tag.Raw) + (up ? s : -s);
        if (x > 100) {
            // Above 100 the next stop is Uncoupled if the limits allow it, else the value stays at
            // 100. Stepping a dimmer down from 105 by 5 lands on 100 again.
            x = limits.Max > 255 ? 105 : 100;
        } else if (subtype == LevelOfRelay && x > 0) {
            // A relay has no levels between off and on: one step down from Uncoupled gives 105 -
            // 100 = 5, which is raised to 100, and the next step down gives 0.
            x = 100;
        }
        r = PercentToDimLevel(x);
    } else {
        r += up ? s : -s;
    }
    if (r < limits.Min) r = limits.Min;
    if (r > limits.Max) r = limits.Max;
    WriteValue(box, kind, subtype, r, limits);
    // Reaching a limit by spinning is no failure; only the validation of the typed text counts.
    return failed;
}

}  // namespace zeb
