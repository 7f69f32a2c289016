#pragma once
// Value kinds: how every numeric parameter of the installation is typed and shown in display units
// (degrees, percent, milliseconds, seconds, hours and minutes, lux, the words On/Off/Up/Down/Uncoupled)
// while it is stored in the raw unit of the central unit (half degrees, level bytes, 2 ms steps, ...).
//
// A value box is a text the installer sees and types plus a tag that holds the raw value. For the kinds
// 1, 3, 8 and 9 the tag is subtype * 256 + raw byte (for kind 3 the subtype is the element kind of the
// target whose level the box edits); for every other kind the whole tag is the raw value.
//
// To show a stored value: set the tag, empty the text and call ValidateValueText.
// On loss of focus: call ValidateValueText and keep its result as the box's failed-entry state.
// The spin buttons call SpinValue. These functions show no message and never beep.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Kinds.h"

namespace zeb {

// Value kind codes.
using ValueKind = int;
inline constexpr ValueKind ValueKindNumber = 0;        // plain number (also 10 and every unknown code)
inline constexpr ValueKind ValueKindTemperature = 1;   // 0.5 degC, raw = 2 d + 80
inline constexpr ValueKind ValueKindTime2ms = 2;       // 2 ms
inline constexpr ValueKind ValueKindLevel = 3;         // level byte of the target element
inline constexpr ValueKind ValueKindSeconds = 4;       // 1 s, spin 5
inline constexpr ValueKind ValueKindSeconds15 = 5;     // 1 s, spin 15
inline constexpr ValueKind ValueKindHalfSeconds = 6;   // 0.5 s
inline constexpr ValueKind ValueKindQuarterHours = 7;  // quarter hours, shown as 08u 45m
inline constexpr ValueKind ValueKindLightLevel = 8;    // raw = 40 log10(lux + 1)
inline constexpr ValueKind ValueKindPercent = 9;       // 1 %
inline constexpr ValueKind ValueKindCount = 10;        // plain number
inline constexpr ValueKind ValueKindTime40ms = 11;     // 40 ms

// Subtypes of kind 3 (the element kind of the target) that change how a level is typed and shown.
inline constexpr int LevelOfRelay = ElementKind::Relay;
inline constexpr int LevelOfDimmer = ElementKind::Dimmer;
inline constexpr int LevelOfMotorFunction = ElementKind::Motor;
inline constexpr int LevelOfAudioButton = 44;  // an audio command key
inline constexpr int LevelOfBuzzer = ElementKind::KeyBuzzer;
inline constexpr int LevelOfKeySimulation = ElementKind::KeySimulation;
inline constexpr int LevelOfMotorUpDown = ElementKind::MotorUpDown;

// Texts of the words a box shows and accepts.
inline constexpr int TextUncoupled = 401;
inline constexpr int TextRelayOn = 402;
inline constexpr int TextRelayOff = 403;
inline constexpr int TextOn = 404;
inline constexpr int TextOff = 405;
inline constexpr int TextUp = 1044;
inline constexpr int TextDown = 1045;

// One row of the value kinds: how the tag is read and how the raw value is held.
struct ValueKindRow {
    ValueKind Code = 0;
    bool SubtypeInTag = false;  // tag = subtype * 256 + raw byte (kinds 1, 3, 8, 9)
    bool ByteRaw = false;       // the raw value is a byte (kinds 1, 2, 3, 6, 7, 11); else a 16-bit integer
    int SpinStep = 1;           // default spin step in raw units (kind 3: see LevelSpinStep)
    const char* Unit = "";      // text after the number (UTF-8), empty for levels and plain numbers
};

// The row of a value kind; an unknown code gives the plain number row.
const ValueKindRow& ValueKindInfo(ValueKind kind);

// ---- Dim levels ------------------------------------------------------------------------------------------

// The level byte of the Uncoupled state; it stands for the percentage 105.
inline constexpr int UncoupledLevel = 3;

// Entry p (0..100) is floor(255 p / 100); entry 101 is the Uncoupled level. Filled at compile time.
using DimLevelTableType = std::array<int, 102>;
const DimLevelTableType& DimLevelTable();
// Kept for the programs' start-up; the table is always filled, so this does nothing harmful.
void InitDimLevelTable();

// Percentage 0..100 of a level byte, 105 for the Uncoupled level. A byte the table does not hold gives
// the percentage of the nearest entry (the lower one of two equally near): 128 gives 50, 1 gives 0.
int DimLevelToPercent(int level);
// Level byte of a percentage: 0..100 through the table (the index rounded half to even), 101..104.x
// give 255, 105 and more give the Uncoupled level, below 0 gives 0.
int PercentToDimLevel(double percent);

// ---- Rounding and display numbers ----------------------------------------------------------------------

// Rounding of values: to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double x);
// Conversions that fail outside 0..255 and -32768..32767 after rounding half to even.
std::optional<int> RoundToByte(double x);
std::optional<int> RoundToInteger(double x);

// The decimal separator that displays use. The programs set the system's regional one at start-up;
// until a program (or a test) sets one, a point is used.
void SetDecimalSeparator(const std::string& separator);
const std::string& DecimalSeparator();
bool DecimalSeparatorIsSet();

// A display number with a fixed count of decimals, halves rounded away from zero, with the given separator.
std::string FormatDisplayNumber(double x, int decimals, const std::string& separator);
// The same with DecimalSeparator().
std::string FormatDisplayNumber(double x, int decimals);

// ---- Value boxes -----------------------------------------------------------------------------------------

// The state of a value box that the entry functions read and write. Texts are UTF-8.
class ValueTextBox {
public:
    virtual ~ValueTextBox() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual std::int32_t Tag() const = 0;
    virtual void SetTag(std::int32_t tag) = 0;
};

// A value box without a window, for cores and tests.
class PlainValueBox : public ValueTextBox {
public:
    PlainValueBox() = default;
    PlainValueBox(std::string text, std::int32_t tag) : text_(std::move(text)), tag_(tag) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    std::int32_t Tag() const override { return tag_; }
    void SetTag(std::int32_t tag) override { tag_ = tag; }

private:
    std::string text_;
    std::int32_t tag_ = 0;
};

// The raw value and the subtype that a tag holds for a value kind.
struct TagParts {
    std::int32_t Raw = 0;
    int Subtype = 0;
};
TagParts SplitTag(ValueKind kind, std::int32_t tag);
std::int32_t JoinTag(ValueKind kind, int subtype, std::int32_t raw);

// Limits of a box in raw units.
struct RawLimits {
    double Min = 0;
    double Max = 0;
};
// Converts a box's limits from display units to raw units (kinds 7 and 8 take raw limits already).
RawLimits RawLimitsOf(ValueKind kind, int subtype, double min, double max);

// The display text of a raw value (the subtype matters for kind 3 only).
std::string ValueDisplayText(ValueKind kind, int subtype, std::int32_t raw);

// Default spin step of a level box of the given subtype (percent for relays, dimmers and motor
// functions; raw units for the others).
int LevelSpinStep(int subtype);

// Validates and reformats the box. min and max are the box's limits in display units (raw units for the
// kinds 7 and 8). Returns true when the entry was rejected or corrected (empty, unreadable or out of the
// limits): the box then shows and holds the previous value or the nearest limit. Returns false when the
// entry was taken as typed (reformatted). Text and tag always agree afterwards.
bool ValidateValueText(ValueTextBox& box, ValueKind kind, double min, double max);

// One spin step on the box (up adds, down subtracts). step, when given, replaces the default step and is in
// raw units (percent for the levels of relays, dimmers and motor functions). The box is validated first;
// the result is that validation's result.
bool SpinValue(bool up, ValueTextBox& box, ValueKind kind, double min, double max,
               std::optional<double> step = std::nullopt);

}  // namespace zeb
