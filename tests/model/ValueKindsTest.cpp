/*
 * Pins down how typed text becomes the raw number held in a box's tag, and how that number is
 * shown again. Rows of EntryCase or SpinCase put a text and a tag into a PlainValueBox, run
 * ValidateValueText or SpinValue on it, and compare tag, text and result. The conversions
 * underneath, such as the dim level table, the rounding and the raw limits, are tested on their
 * own first. Decimal separator and language are global: the fixture saves and restores the
 * separator, while a test that changes the language has to set it back itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/Strings.h"
#include "model/ValueKinds.h"

using namespace zeb;

namespace {

// The literal is split because C is a hexadecimal digit and would otherwise be read as part of the
// escape \xB0. The leading blank belongs to the unit.
const std::string degC = " \xC2\xB0" "C";

// Every test here formats with a point unless it chooses another separator.
class ValueKinds : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the point is chosen, so that TearDown brings back the earlier separator
        // even after a test has switched to a comma.
        saved_ = DecimalSeparator();
        SetDecimalSeparator(".");
    }
    void TearDown() override { SetDecimalSeparator(saved_); }

private:
    std::string saved_;
};

// Expected text: literal, or the string-table text with this id.
struct ExpectedText {
    // Both constructors are left implicit so that the case tables can give a plain literal or a
    // built string where an ExpectedText is wanted.
    ExpectedText(const char* t) : text(t) {}
    ExpectedText(std::string t) : text(std::move(t)) {}
    // Keeps only the id. The text is looked up in Resolve, at the moment of comparison, and so
    // follows the language active then.
    static ExpectedText Id(int id) {
        ExpectedText e("");
        e.id = id;
        return e;
    }
    // An id of 0 marks a literal, so string-table text 0 cannot be expected this way.
    std::string Resolve() const { return id ? GetText(id) : text; }
    std::string text;
    int id = 0;
};

}  // namespace

TEST_F(ValueKinds, DimLevelTableHoldsFloorOfPercentAndTheUncoupledLevel) {
    const auto& t = DimLevelTable();
    const std::pair<int, int> entries[] = {{0, 0},    {1, 2},    {2, 5},    {3, 7},    {10, 25},  {11, 28},
                                           {12, 30},  {50, 127}, {97, 247}, {98, 249}, {99, 252}, {100, 255},
                                           {101, 3}};
    for (auto [p, level] : entries) EXPECT_EQ(t[static_cast<std::size_t>(p)], level) << "entry " << p;
    // Percent 1 to 100 must rise strictly and skip the Uncoupled level. Entry 1 is 2 and entry 2
    // is 5, so byte 3 is free to mean Uncoupled; if an entry held it, a stored 3 would have two
    // meanings.
    for (int p = 1; p <= 100; ++p) {
        EXPECT_LT(t[static_cast<std::size_t>(p - 1)], t[static_cast<std::size_t>(p)]) << p;
        EXPECT_NE(t[static_cast<std::size_t>(p)], UncoupledLevel) << p;
    }
}

TEST_F(ValueKinds, DimLevelAndPercentConvertBothWays) {
    // Entry p is floor(255 p / 100): ..., 0, 2, 5, 7, ..., 127 (50), 130 (51), ..., 198 (78), 201 (79), ...,
    // 252 (99), 255 (100). A byte between two entries takes the nearer one, the lower of two equally near.
    const std::pair<int, int> toPercent[] = {
        {0, 0},     {1, 0},    // 0 and 2 equally near
        {2, 1},     {3, 105},  // the Uncoupled level
        {4, 2},     {6, 2},    // 5 nearer than 2; 5 and 7 equally near
        {127, 50},  {128, 50}, // 127 nearer than 130
        {130, 51},  {200, 79}, // 201 nearer than 198
        {254, 100}, {255, 100}, {-5, 0},
    };
    for (auto [level, percent] : toPercent) EXPECT_EQ(DimLevelToPercent(level), percent) << "level " << level;

    // The percent is rounded half to even before the table is read: 2.5 becomes 2 and gives 5, 3.5
    // becomes 4 and gives 10. The limit for Uncoupled is applied to the unrounded percent, since
    // 104.9 still gives 255 although it would round to 105. Negative percents give 0.
    const std::pair<double, int> toLevel[] = {{0, 0},     {1, 2},   {50, 127},  {100, 255}, {101, 255},
                                              {104, 255}, {104.9, 255}, {105, 3}, {200, 3},  {-1, 0},
                                              {-0.4, 0},  {2.5, 5}, {3.5, 10},  {99.5, 255}, {100.3, 255}};
    for (auto [percent, level] : toLevel) EXPECT_EQ(PercentToDimLevel(percent), level) << "percent " << percent;
}

TEST_F(ValueKinds, ValuesRoundHalfToEvenAndFailOutsideTheirRange) {
    const std::pair<double, double> even[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {12.5, 12},
                                              {0.5, 0}, {2.4, 2}, {2.6, 3},   {-0.4, 0}};
    for (auto [x, r] : even) EXPECT_EQ(RoundHalfEven(x), r) << x;

    // The range is checked after rounding, so the edges are not symmetrical. -0.5 rounds to the
    // even 0 and passes while -0.6 becomes -1 and fails; 32767.5 becomes 32768 and fails while
    // -32768.5 becomes -32768 and passes.
    EXPECT_EQ(RoundToByte(255.4), 255);
    EXPECT_EQ(RoundToByte(255.5), std::nullopt);  // 256
    EXPECT_EQ(RoundToByte(-0.5), 0);
    EXPECT_EQ(RoundToByte(-0.6), std::nullopt);
    EXPECT_EQ(RoundToInteger(32767.4), 32767);
    EXPECT_EQ(RoundToInteger(32767.5), std::nullopt);
    EXPECT_EQ(RoundToInteger(-32768.5), -32768);
    EXPECT_EQ(RoundToInteger(-32769), std::nullopt);
}

TEST_F(ValueKinds, DisplaysRoundHalfAwayFromZeroWithTheChosenSeparator) {
    struct Case { double x; int decimals; const char* sep; const char* text; };
    // Display rounding differs from the rounding used for storing: 2.5 is shown as "3" but stored
    // as 2. 1.005 must give "1.01" although the nearest double lies just below it, so rounding the
    // exact binary value would fail here. A negative number that rounds to zero loses its sign, as
    // -0.04 does. The separator is a string and may take more than one byte.
    const Case cases[] = {
        {2.5, 0, ".", "3"},      {-2.5, 0, ".", "-3"},     {0.25, 1, ".", "0.3"},   {-0.25, 1, ",", "-0,3"},
        {21.5, 1, ",", "21,5"},  {-40, 1, ".", "-40.0"},   {1.005, 2, ".", "1.01"}, {0.004, 2, ".", "0.00"},
        {-0.04, 1, ".", "0.0"},  {944060.9, 0, ",", "944061"}, {9.0, 1, "\xD9\xAB", "9\xD9\xAB" "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDisplayNumber(c.x, c.decimals, c.sep), c.text) << c.x;
}

TEST_F(ValueKinds, LimitsConvertToRawUnits) {
    struct Case { ValueKind kind; int subtype; double min, max, rawMin, rawMax; };
    // Temperatures are counted in half degrees from -40, so 5..30 becomes (5+40)*2 = 90 to
    // (30+40)*2 = 140. Raw limits are not rounded: 25 ms in 2 ms steps stays 12.5. For a relay,
    // 105 becomes 256, above the largest byte. Key simulation has 1..8 whatever limits are passed.
    // Quarter hours and light levels pass their limits in raw steps already, so these come back
    // unchanged.
    const Case cases[] = {
        {ValueKindTemperature, 0, -40, 80, 0, 240},  {ValueKindTemperature, 0, 5, 30, 90, 140},
        {ValueKindTemperature, 0, -5, 5, 70, 90},    {ValueKindTime2ms, 0, 25, 500, 12.5, 250},
        {ValueKindLevel, LevelOfRelay, 0, 105, 0, 256}, {ValueKindLevel, LevelOfDimmer, 0, 100, 0, 255},
        {ValueKindLevel, LevelOfDimmer, 10, 50, 25, 127}, {ValueKindLevel, LevelOfKeySimulation, 0, 100, 1, 8},
        {ValueKindSeconds, 0, 0, 7200, 0, 7200},     {ValueKindHalfSeconds, 0, 1, 10, 2, 20},
        {ValueKindQuarterHours, 0, 0, 250, 0, 250},  {ValueKindLightLevel, 0, 0, 239, 0, 239},
        {ValueKindPercent, 0, 1, 25, 1, 25},         {ValueKindTime40ms, 0, 0, 600, 0, 15},
    };
    for (const auto& c : cases) {
        const RawLimits l = RawLimitsOf(c.kind, c.subtype, c.min, c.max);
        EXPECT_DOUBLE_EQ(l.Min, c.rawMin) << "kind " << c.kind << " subtype " << c.subtype;
        EXPECT_DOUBLE_EQ(l.Max, c.rawMax) << "kind " << c.kind << " subtype " << c.subtype;
    }
}

TEST_F(ValueKinds, TagHoldsSubtypeBesideTheRawByteForTemperaturesLevelsLightAndPercent) {
    EXPECT_EQ(SplitTag(ValueKindLevel, 2 * 256 + 94).Raw, 94);
    EXPECT_EQ(SplitTag(ValueKindLevel, 2 * 256 + 94).Subtype, 2);
    EXPECT_EQ(SplitTag(ValueKindPercent, 7 * 256 + 40).Raw, 40);
    // Seconds need more than a byte and use the whole tag. Split like a level, 7200 = 28 * 256 +
    // 32 would read as 32 seconds.
    EXPECT_EQ(SplitTag(ValueKindSeconds, 7200).Raw, 7200);
    EXPECT_EQ(SplitTag(ValueKindSeconds, 7200).Subtype, 0);
    EXPECT_EQ(JoinTag(ValueKindTemperature, 5, 123), 5 * 256 + 123);
    // A kind that uses the whole tag has no room for a subtype, so the 5 is dropped.
    EXPECT_EQ(JoinTag(ValueKindQuarterHours, 5, 250), 250);

    // A stored value is shown by emptying the text; the caller's subtype is written back unchanged.
    PlainValueBox box("", 5 * 256 + 123);
    // An empty text gives true although the value is shown correctly, so true alone does not mean
    // that a typed value was wrong.
    EXPECT_TRUE(ValidateValueText(box, ValueKindTemperature, -40, 80));
    EXPECT_EQ(box.Tag(), 5 * 256 + 123);
    EXPECT_EQ(box.Text(), "21.5" + degC);
}

// Typed text (or an empty text showing the stored value) -> tag, text and result.
struct EntryCase {
    const char* name;
    ValueKind kind;
    int subtype;
    std::string typed;
    // Stands in the tag before validation and must come back when the text is empty or cannot be
    // turned into a raw value.
    std::int32_t oldRaw;
    // Passed on as they are, in the unit the kind expects: degrees or milliseconds for
    // temperatures and short times, raw steps for quarter hours and light levels, where 250 means
    // 62u 30m.
    double min, max;
    std::int32_t raw;
    ExpectedText text;
    // The result of ValidateValueText. When it is true, raw and text still tell what the box must
    // hold: the restored or corrected value, not the typed one.
    bool failed;
};

// The subtype is joined into the tag before the call and expected in it afterwards, so each row
// also checks that validation leaves it alone. EXPECT is used instead of ASSERT so that one bad
// row does not hide those after it.
void CheckEntries(const std::vector<EntryCase>& cases) {
    for (const auto& c : cases) {
        PlainValueBox box(c.typed, JoinTag(c.kind, c.subtype, c.oldRaw));
        const bool failed = ValidateValueText(box, c.kind, c.min, c.max);
        EXPECT_EQ(box.Tag(), JoinTag(c.kind, c.subtype, c.raw)) << c.name;
        EXPECT_EQ(box.Text(), c.text.Resolve()) << c.name;
        EXPECT_EQ(failed, c.failed) << c.name;
    }
}

TEST_F(ValueKinds, TemperaturesAreTypedInDegreesAndHeldInHalfDegrees) {
    // 21.5 is stored as (21.5 + 40) * 2 = 123. 21.25 gives 122.5, which goes to the even 122 and
    // is shown as 21.0. Text without a number reads as 0 degrees and is accepted, whereas an empty
    // text restores the old value. 88 would be 256, which as a byte is 0 or -40 degrees; it has to
    // stop at the upper limit instead. 99999 is too large even for that and leaves the old value.
    CheckEntries({
        {"21.5", 1, 0, "21.5", 0, -40, 80, 123, "21.5" + degC, false},
        {"comma", 1, 0, "21,5", 0, -40, 80, 123, "21.5" + degC, false},
        {"unit typed too", 1, 0, "21.5 \xC2\xB0" "C", 0, -40, 80, 123, "21.5" + degC, false},
        {"lowest", 1, 0, "-40", 50, -40, 80, 0, "-40.0" + degC, false},
        {"quarter rounds to even", 1, 0, "21.25", 0, -40, 80, 122, "21.0" + degC, false},
        {"no number reads 0", 1, 0, "warm", 0, -40, 80, 80, "0.0" + degC, false},
        {"only blanks read 0", 1, 0, "   ", 0, -40, 80, 80, "0.0" + degC, false},
        {"empty keeps old", 1, 0, "", 123, -40, 80, 123, "21.5" + degC, true},
        {"above sensor range", 1, 0, "31", 100, 5, 30, 140, "30.0" + degC, true},
        {"old outside limits", 1, 0, "", 0, 5, 30, 90, "5.0" + degC, true},
        {"compensation", 1, 0, "3", 80, -5, 5, 86, "3.0" + degC, false},
        // Beyond the byte: never wrapped round to the other end of the scale.
        {"88 clamps, no wrap to -40", 1, 0, "88", 100, -40, 80, 240, "80.0" + degC, true},
        {"88 in a wide box", 1, 0, "88", 100, -40, 87.5, 255, "87.5" + degC, true},
        {"-50 clamps, no wrap to 78", 1, 0, "-50", 100, -40, 80, 0, "-40.0" + degC, true},
        {"huge is unreadable", 1, 0, "99999", 123, -40, 80, 123, "21.5" + degC, true},
    });
}

TEST_F(ValueKinds, TimesAreTypedInDisplayUnitsAndHeldInTheirSteps) {
    // In 2 ms steps the lower limit is 12.5, so the smallest stored value is 13: 25 is accepted as
    // 13, while 24 gives 12 and is corrected to 13 with a failure. Slightly too much is clamped,
    // 503 to 250, but 600 would be step 300, which is no byte, and so the old 20 stays. The same
    // split shows in 40 ms steps: 620 is 15.5, rounds to 16 and is clamped to 15, while 10300
    // keeps the old 3.
    CheckEntries({
        // 2 ms steps, relay delay 25..500 ms.
        {"26 ms", 2, 0, "26", 20, 25, 500, 13, "26 mSec", false},
        {"smallest allowed is taken", 2, 0, "25", 20, 25, 500, 13, "26 mSec", false},
        {"below the smallest", 2, 0, "24", 20, 25, 500, 13, "26 mSec", true},
        {"27 rounds to even", 2, 0, "27", 20, 25, 500, 14, "28 mSec", false},
        {"500 ms", 2, 0, "500", 20, 25, 500, 250, "500 mSec", false},
        {"503 ms", 2, 0, "503", 20, 25, 500, 250, "500 mSec", true},
        {"not a byte", 2, 0, "600", 20, 25, 500, 20, "40 mSec", true},
        // Seconds: kinds 4 and 5.
        {"90 s", 4, 0, "90", 0, 0, 7200, 90, "90 Sec", false},
        {"2.5 s to even", 5, 0, "2.5", 0, 0, 7200, 2, "2 Sec", false},
        {"above 7200", 4, 0, "7201", 0, 0, 7200, 7200, "7200 Sec", true},
        {"negative", 5, 0, "-3", 60, 0, 7200, 0, "0 Sec", true},
        {"not an integer", 4, 0, "40000", 60, 0, 7200, 60, "60 Sec", true},
        // Half seconds.
        {"2.5 s ramp", 6, 0, "2.5", 0, 0.5, 127.5, 5, "2.5 s", false},
        {"0.75 s to 1", 6, 0, "0,75", 0, 0.5, 127.5, 2, "1.0 s", false},
        {"200 s not a byte", 6, 0, "200", 7, 0.5, 127.5, 7, "3.5 s", true},
        {"long press 1 s", 6, 0, "1", 4, 1, 10, 2, "1.0 s", false},
        {"long press 11 s", 6, 0, "11", 4, 1, 10, 20, "10.0 s", true},
        // 40 ms steps, motor pulse 0..600 ms.
        {"100 ms to even", 11, 0, "100", 0, 0, 600, 2, "80 mSec", false},
        {"620 ms", 11, 0, "620", 0, 0, 600, 15, "600 mSec", true},
        {"not a byte", 11, 0, "10300", 3, 0, 600, 3, "120 mSec", true},
    });
}

TEST_F(ValueKinds, QuarterHoursAreTypedAsHoursAndMinutes) {
    // An hour is four steps and minutes are rounded to a quarter: 8u 20m is 32 + 1.33, stored as
    // 33 and shown as 08u 15m. Without a "u" the number is decimal hours, so 1.5 is 6 steps. A
    // blank after the "u" counts as no minutes, but other text without a number there fails and
    // keeps the old value. 250 hours would be 1000 steps and is clamped to 250.
    CheckEntries({
        {"8u 20m", 7, 0, "8u 20m", 0, 0, 250, 33, "08u 15m", false},
        {"8u 30m", 7, 0, "8u 30m", 0, 0, 250, 34, "08u 30m", false},
        {"8u30", 7, 0, "8u30", 0, 0, 250, 34, "08u 30m", false},
        {"as shown", 7, 0, "08u 45m", 0, 0, 250, 35, "08u 45m", false},
        {"hours only", 7, 0, "8u", 0, 0, 250, 32, "08u 00m", false},
        {"trailing blank after u", 7, 0, "8u ", 0, 0, 250, 32, "08u 00m", false},
        {"decimal hours", 7, 0, "1.5", 0, 0, 250, 6, "01u 30m", false},
        {"250 hours", 7, 0, "250", 0, 0, 250, 250, "62u 30m", true},
        {"no minutes number", 7, 0, "8u m", 40, 0, 250, 40, "10u 00m", true},
    });
}

TEST_F(ValueKinds, LightLevelsPercentAndPlainNumbers) {
    // Light steps are not linear: 0.5 lux is step 7, 9 lux is step 40 and the top step 239 shows
    // 944060 lux. Fewer decimals are shown as the value grows. Too bright a value is clamped, but
    // a negative one keeps the old step, unlike percent, where a value below the limit moves up to
    // it.
    CheckEntries({
        {"9 lux", 8, 0, "9", 0, 0, 239, 40, "9.0 Lux", false},
        {"0 lux", 8, 0, "0", 5, 0, 239, 0, "0.00 Lux", false},
        {"half lux", 8, 0, "0.5", 0, 0, 239, 7, "0.50 Lux", false},
        {"2 lux", 8, 0, "2.2", 0, 0, 239, 20, "2.2 Lux", false},
        {"brightest", 8, 0, "944061", 0, 0, 239, 239, "944060 Lux", false},
        {"too bright", 8, 0, "1000000", 0, 0, 239, 239, "944060 Lux", true},
        {"-1 lux fails", 8, 0, "-1", 40, 0, 239, 40, "9.0 Lux", true},
        {"55 %", 9, 0, "55", 0, 0, 100, 55, "55 %", false},
        {"101 %", 9, 0, "101", 0, 0, 100, 100, "100 %", true},
        {"hysteresis 0", 9, 0, "0", 5, 1, 25, 1, "1 %", true},
        {"audio system", 0, 0, "3", 0, 0, 6, 3, "3", false},
        {"audio system 7", 0, 0, "7", 0, 0, 6, 6, "6", true},
        {"plain to even", 10, 0, "2.5", 0, 0, 100, 2, "2", false},
    });
}

TEST_F(ValueKinds, LevelsFollowTheTargetKind) {
    const auto relayOff = ExpectedText::Id(TextRelayOff);
    const auto relayOn = ExpectedText::Id(TextRelayOn);
    const auto uncoupled = ExpectedText::Id(TextUncoupled);
    const auto off = ExpectedText::Id(TextOff);
    const auto on = ExpectedText::Id(TextOn);
    CheckEntries({
        {"relay 49", 3, 1, "49", 255, 0, 100, 0, relayOff, false},
        {"relay 50", 3, 1, "50", 0, 0, 100, 255, relayOn, false},
        {"relay 104", 3, 1, "104", 0, 0, 100, 255, relayOn, false},
        {"relay 105", 3, 1, "105", 0, 0, 100, 3, uncoupled, false},
        {"relay 105 allowed", 3, 1, "105", 0, 0, 105, 3, uncoupled, false},
        {"relay 300 no wrap to Off", 3, 1, "300", 0, 0, 100, 3, uncoupled, true},
        {"relay -1 no wrap to Uncoupled", 3, 1, "-1", 255, 0, 100, 0, relayOff, true},
        {"relay other byte", 3, 1, "", 7, 0, 100, 7, "????", true},
        {"dimmer 37", 3, 2, "37", 0, 0, 100, 94, "37 %", false},
        {"dimmer 1", 3, 2, "1", 0, 0, 100, 2, "1 %", false},
        {"dimmer 2.5", 3, 2, "2.5", 0, 0, 100, 5, "2 %", false},
        {"dimmer 0", 3, 2, "0", 94, 0, 100, 0, off, false},
        {"dimmer between entries", 3, 2, "", 128, 0, 100, 128, "50 %", true},
        {"dimmer 100", 3, 2, "100", 0, 0, 100, 255, on, false},
        {"dimmer 102", 3, 2, "102", 0, 0, 100, 255, on, false},
        {"dimmer 200", 3, 2, "200", 0, 0, 105, 3, uncoupled, false},
        {"dimmer 300 no wrap to 44", 3, 2, "300", 0, 0, 100, 3, uncoupled, true},
        {"dimmer -5 no wrap", 3, 2, "-5", 94, 0, 100, 0, off, true},
        {"dimmer 10 in 20..80", 3, 2, "10", 94, 20, 80, 51, "20 %", true},
        {"motor function 50", 3, 6, "50", 0, 0, 100, 127, "50 %", false},
        {"audio 12", 3, 44, "12", 0, 0, 100, 9, "9", false},
        {"buzzer 300", 3, 51, "300", 0, 0, 100, 255, "255", true},
        {"key 5", 3, 52, "5", 1, 0, 100, 5, "5", false},
        {"key 9", 3, 52, "9", 1, 0, 100, 8, "8", true},
        {"key 0", 3, 52, "0", 3, 0, 100, 1, "1", true},
        {"motor up", 3, 55, "60", 0, 0, 100, 255, ExpectedText::Id(TextUp), false},
        {"motor down", 3, 55, "10", 255, 0, 100, 0, ExpectedText::Id(TextDown), false},
        {"motor other byte", 3, 55, "", 7, 0, 100, 7, "????", true},
        {"flag on", 3, 11, "50", 0, 0, 100, 255, on, false},
        {"flag off", 3, 11, "49", 255, 0, 100, 0, off, false},
        {"flag other byte", 3, 11, "", 7, 0, 100, 7, "????", true},
    });
}

TEST_F(ValueKinds, WordsOfTheActiveLanguageAreTypedInEveryKind) {
    // "On" stands for 100 and "Off" for 0 in kinds that have no such state, which gives 100 % and
    // 0 Sec. Case and trailing blanks do not matter. "onn" is not a word, so it is read as text
    // without a number, which counts as 0 and is not reported as a failure.
    CheckEntries({
        {"on", 3, 1, "on", 0, 0, 100, 255, "On", false},
        {"OFF blank", 3, 1, "OFF  ", 255, 0, 100, 0, "Off", false},
        {"uncoupled", 3, 2, "uncoupled", 0, 0, 105, 3, "Uncoupled", false},
        {"up", 3, 55, "Up", 0, 0, 100, 255, "Up", false},
        {"down", 3, 55, "DOWN", 255, 0, 100, 0, "Down", false},
        {"on as percent", 9, 0, "On", 0, 0, 100, 100, "100 %", false},
        {"off as seconds", 4, 0, "off", 9, 0, 7200, 0, "0 Sec", false},
        {"not a word", 3, 1, "onn", 0, 0, 100, 0, "Off", false},
    });
}

TEST_F(ValueKinds, WordsFollowTheLanguageAndIgnoreCaseOfAccentedLetters) {
    struct LanguageCase { int offset; EntryCase entry; };
    // The typed words differ from the stored wording in the case of accented letters too, such as
    // \xC3\x8A against \xC3\xAA, so folding only ASCII letters would fail these rows. With French
    // active the English "On" is no longer a word and reads as 0.
    const LanguageCase cases[] = {
        {20000, {"fr off", 3, 1, "ARR\xC3\x8AT", 255, 0, 100, 0, "Arr\xC3\xAAt", false}},
        {20000, {"fr uncoupled", 3, 2, "D\xC3\x89" "coupl\xC3\x89", 0, 0, 105, 3, "D\xC3\xA9" "coupl\xC3\xA9", false}},
        {20000, {"fr on", 3, 11, "marche", 0, 0, 100, 255, "Marche", false}},
        {20000, {"fr english word is no word", 3, 1, "On", 255, 0, 100, 0, "Arr\xC3\xAAt", false}},
        {50000, {"it down", 3, 55, "GI\xC3\x99", 255, 0, 100, 0, "Gi\xC3\xB9", false}},
        {30000, {"de on", 9, 0, "ein", 0, 0, 100, 100, "100 %", false}},
    };
    for (const auto& c : cases) {
        SetLanguageOffset(c.offset);
        CheckEntries({c.entry});
    }
    // The fixture restores only the separator. Without this line the last row would leave German
    // active for the tests that follow. A failed EXPECT does not leave the function, so this is
    // reached even when a row fails.
    SetLanguageOffset(0);
}

TEST_F(ValueKinds, DisplaysUseTheChosenDecimalSeparatorAndReadBoth) {
    // The chosen separator governs only what is shown; typed text may use point or comma, as the
    // first two rows show by giving the same result.
    SetDecimalSeparator(",");
    CheckEntries({
        {"temperature", 1, 0, "21.5", 0, -40, 80, 123, "21,5" + degC, false},
        {"temperature comma", 1, 0, "21,5", 0, -40, 80, 123, "21,5" + degC, false},
        {"half seconds", 6, 0, "2,5", 0, 0.5, 127.5, 5, "2,5 s", false},
        {"lux", 8, 0, "0.5", 0, 0, 239, 7, "0,50 Lux", false},
    });
}

// Shows a stored value, then presses a spin button.
struct SpinCase {
    const char* name;
    ValueKind kind;
    int subtype;
    std::int32_t startRaw;
    double min, max;
    bool up;
    // Left empty, the kind's own step applies. A given step counts raw steps for half seconds,
    // where 3 takes raw 3 to 6, but percent for levels, where 20 takes 50 % to 70 %.
    std::optional<double> step;
    std::int32_t raw;
    ExpectedText text;
};

TEST_F(ValueKinds, SpinButtonsStepInTheKindsSteps) {
    // A relay moves through Off, On and Uncoupled whatever the step, and reaches Uncoupled only
    // when the maximum is 105. A dimmer steps 5 percent and then reads the table: 37 becomes 42,
    // which is floor(107.1) = 107. Byte 128 counts as 50 %, so up gives 55 % or 140 and down gives
    // 45 % or 114. Seconds step by 5 in kind 4 and by 15 in kind 5; quarter hours step by 4, a
    // whole hour. A step beyond a limit stops at it.
    const SpinCase cases[] = {
        {"relay off up", 3, 1, 0, 0, 105, true, {}, 255, ExpectedText::Id(TextRelayOn)},
        {"relay on up allowed", 3, 1, 255, 0, 105, true, {}, 3, ExpectedText::Id(TextUncoupled)},
        {"relay on up", 3, 1, 255, 0, 100, true, {}, 255, ExpectedText::Id(TextRelayOn)},
        {"relay uncoupled down", 3, 1, 3, 0, 105, false, {}, 255, ExpectedText::Id(TextRelayOn)},
        {"relay on down", 3, 1, 255, 0, 105, false, {}, 0, ExpectedText::Id(TextRelayOff)},
        {"relay small step", 3, 1, 0, 0, 100, true, 5, 255, ExpectedText::Id(TextRelayOn)},
        {"dimmer 0 up", 3, 2, 0, 0, 100, true, {}, 12, "5 %"},
        {"dimmer 37 up", 3, 2, 94, 0, 100, true, {}, 107, "42 %"},
        {"dimmer full up", 3, 2, 255, 0, 100, true, {}, 255, ExpectedText::Id(TextOn)},
        {"dimmer full up allowed", 3, 2, 255, 0, 105, true, {}, 3, ExpectedText::Id(TextUncoupled)},
        {"dimmer uncoupled down", 3, 2, 3, 0, 105, false, {}, 255, ExpectedText::Id(TextOn)},
        {"dimmer 2 down", 3, 2, 5, 0, 100, false, {}, 0, ExpectedText::Id(TextOff)},
        {"dimmer between entries up", 3, 2, 128, 0, 100, true, {}, 140, "55 %"},
        {"dimmer between entries down", 3, 2, 128, 0, 100, false, {}, 114, "45 %"},
        {"dimmer step 20", 3, 6, 127, 0, 100, true, 20, 178, "70 %"},
        {"audio at 9", 3, 44, 9, 0, 100, true, {}, 9, "9"},
        {"audio 3 up", 3, 44, 3, 0, 100, true, {}, 4, "4"},
        {"key at 8", 3, 52, 8, 0, 100, true, {}, 8, "8"},
        {"key at 1 down", 3, 52, 1, 0, 100, false, {}, 1, "1"},
        {"flag off up", 3, 11, 0, 0, 100, true, {}, 255, ExpectedText::Id(TextOn)},
        {"flag on up", 3, 11, 255, 0, 100, true, {}, 255, ExpectedText::Id(TextOn)},
        {"motor up down", 3, 55, 255, 0, 100, false, {}, 0, ExpectedText::Id(TextDown)},
        {"temperature", 1, 0, 123, -40, 80, true, {}, 124, "22.0" + degC},
        {"temperature at top", 1, 0, 240, -40, 80, true, {}, 240, "80.0" + degC},
        {"relay delay at bottom", 2, 0, 13, 25, 500, false, {}, 13, "26 mSec"},
        {"seconds", 4, 0, 90, 0, 7200, true, {}, 95, "95 Sec"},
        {"seconds by 15", 5, 0, 90, 0, 7200, false, {}, 75, "75 Sec"},
        {"long press 1.5 s up", 6, 0, 3, 1.5, 3, true, 3, 6, "3.0 s"},
        {"long press 3 s up", 6, 0, 6, 1.5, 3, true, 3, 6, "3.0 s"},
        {"long press 3 s down", 6, 0, 6, 1.5, 3, false, 3, 3, "1.5 s"},
        {"quarter hours", 7, 0, 34, 0, 250, true, {}, 38, "09u 30m"},
        {"quarter hours bottom", 7, 0, 2, 0, 250, false, {}, 0, "00u 00m"},
        {"light", 8, 0, 40, 0, 239, true, {}, 41, "9.6 Lux"},
        {"percent", 9, 0, 100, 0, 100, true, {}, 100, "100 %"},
        {"pulse", 11, 0, 2, 0, 600, true, {}, 3, "120 mSec"},
        {"plain", 0, 0, 6, 0, 6, true, {}, 6, "6"},
    };
    for (const auto& c : cases) {
        PlainValueBox box("", JoinTag(c.kind, c.subtype, c.startRaw));
        // Fills the empty box with the text of the stored value; the result is ignored because it
        // is true for an empty text. The text shown must be readable again, words included, since
        // SpinValue validates it before stepping.
        ValidateValueText(box, c.kind, c.min, c.max);
        // Stopping at a limit is not a failure, so rows that start at the top or bottom expect
        // false as well.
        EXPECT_FALSE(SpinValue(c.up, box, c.kind, c.min, c.max, c.step)) << c.name;
        EXPECT_EQ(box.Tag(), JoinTag(c.kind, c.subtype, c.raw)) << c.name;
        EXPECT_EQ(box.Text(), c.text.Resolve()) << c.name;
    }
}

TEST_F(ValueKinds, SpinFirstValidatesTheBoxAndReportsThat) {
    // An empty text restores the stored value (result true), then the step is taken from it.
    PlainValueBox empty("", 13);
    EXPECT_TRUE(SpinValue(true, empty, ValueKindTime2ms, 25, 500));
    EXPECT_EQ(empty.Tag(), 14);
    EXPECT_EQ(empty.Text(), "28 mSec");

    // A typed value is taken first and the step applies to it.
    PlainValueBox typed("8u 30m", 0);
    // 8u 30m is step 34, and one hour less is 30. The tag's earlier 0 plays no part.
    EXPECT_FALSE(SpinValue(false, typed, ValueKindQuarterHours, 0, 250));
    EXPECT_EQ(typed.Tag(), 30);
    EXPECT_EQ(typed.Text(), "07u 30m");

    // A value typed out of range is corrected (result true) and then stepped inside the limits.
    PlainValueBox outside("120", 0);
    // 120 is first brought down to 100, and the step then gives 99. True comes from that
    // correction, not from the step.
    EXPECT_TRUE(SpinValue(false, outside, ValueKindPercent, 0, 100));
    EXPECT_EQ(outside.Tag(), 99);
    EXPECT_EQ(outside.Text(), "99 %");
}
