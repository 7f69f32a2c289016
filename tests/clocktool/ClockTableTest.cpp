/*
 * Checks the clock line as a 13-byte record and what is derived from it: its horizontal place in
 * the week view, its full date and the cleared table. The tests build lines either from raw bytes
 * through DecodeClockLine or from a time and date through At. Dates depend on a current moment
 * because the record holds only two digits of the year; most tests pass that moment in to get
 * fixed results. The lookups by index accept any number and answer with 0 or no date outside the
 * 100 lines.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "clocktool/ClockTable.h"

using namespace zeb;
using namespace std::chrono;

namespace {

// Values are cast to bytes without a range check, so the tests can also build impossible times
// such as hour 24. Kind keeps its default, as neither the position nor the date needs it.
ClockLine At(int hour, int minute, int day = 1, int month = 1, int year = 24) {
    ClockLine l;
    l.Hour = static_cast<std::uint8_t>(hour);
    l.Minute = static_cast<std::uint8_t>(minute);
    l.Day = static_cast<std::uint8_t>(day);
    l.Month = static_cast<std::uint8_t>(month);
    l.Year = static_cast<std::uint8_t>(year);
    return l;
}

}  // namespace

TEST(ClockLineTest, ThirteenBytesInFieldOrder) {
    // Minute, Hour, Day, Month, Year, Table, RepeatKind, RepeatCount, Kind, Number, Level, Next, Head.
    const std::array<std::uint8_t, 13> bytes = {59, 23, 31, 12, 99, 4, 7, 100, 54, 9, 3, 254, 17};
    // All thirteen values differ, so two swapped fields cannot cancel out, and encoding the line
    // again must give the same bytes.
    const ClockLine l = DecodeClockLine(bytes);
    EXPECT_EQ(l.Minute, 59);
    EXPECT_EQ(l.Hour, 23);
    EXPECT_EQ(l.Day, 31);
    EXPECT_EQ(l.Month, 12);
    EXPECT_EQ(l.Year, 99);
    EXPECT_EQ(l.Table, 4);
    EXPECT_EQ(l.RepeatKind, 7);
    EXPECT_EQ(l.RepeatCount, 100);
    EXPECT_EQ(l.Kind, 54);
    EXPECT_EQ(l.Number, 9);
    EXPECT_EQ(l.Level, 3);
    EXPECT_EQ(l.Next, 254);
    EXPECT_EQ(l.Head, 17);
    EXPECT_EQ(EncodeClockLine(l), bytes);
    EXPECT_TRUE(l.IsUsed());
    ClockLine freeLine = l;
    // Kind alone decides whether a line is in use; the other twelve bytes still hold their values
    // here.
    freeLine.Kind = 0;
    EXPECT_FALSE(freeLine.IsUsed());
}

// The position is 20 plus a third of the minutes since midnight, rounded to the nearest pixel. For
// 10:20 that is 20 + 620 / 3 = 226.67, so 227; 23:59 gives 499.67 and lands on 500.
TEST(ClockLineTest, XPositionOfTheTime) {
    struct Case {
        int hour, minute, x;
    } cases[] = {
        {0, 0, 20}, {0, 1, 20}, {0, 2, 21}, {0, 15, 25}, {10, 20, 227}, {12, 0, 260}, {23, 58, 499}, {23, 59, 500},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockLineX(At(c.hour, c.minute)), c.x) << c.hour << ":" << c.minute;

    ClockData data;
    data.ClockTable[42] = At(10, 20);
    EXPECT_EQ(ClockLineX(data, 42), 227);
    // 0 can mark a bad index because midnight, the leftmost time, is already at 20.
    EXPECT_EQ(ClockLineX(data, -1), 0);
    EXPECT_EQ(ClockLineX(data, 100), 0);
}

// The chosen year lies from 50 years before the current one to 49 after it. In 2026, 75 becomes
// 2075 (49 ahead), while 76 is 50 away both ways and goes to the past, 1976. In 2099, 48 gives
// 2148 because 2048 would be 51 back.
TEST(ClockLineTest, TwoDigitYearReadsInTheNearestCentury) {
    struct Case {
        int twoDigits, currentYear, full;
    } cases[] = {
        {24, 2026, 2024}, {0, 2026, 2000}, {29, 2026, 2029}, {45, 2026, 2045}, {75, 2026, 2075},
        {76, 2026, 1976}, {99, 2026, 1999},
        // After 2029 the lines keep working: 30 is 2030, not 1930.
        {30, 2031, 2030}, {29, 2031, 2029}, {80, 2031, 2080}, {81, 2031, 1981},
        {10, 2099, 2110}, {49, 2099, 2049}, {48, 2099, 2148},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockFullYear(c.twoDigits, c.currentYear), c.full) << c.twoDigits << " in " << c.currentYear;
}

TEST(ClockLineTest, DateOfALineWithItsTwoDigitYear) {
    // A fixed moment makes 2026 the pivot, so the expected years do not shift as time passes.
    const ClockDateTime now = local_days{year{2026} / 12 / 17} + hours{8};
    struct Case {
        ClockLine line;
        int year;
        unsigned month, day;
        int hour, minute;
    } cases[] = {
        {At(7, 30, 5, 3, 24), 2024, 3, 5, 7, 30},
        {At(7, 30, 5, 3, 45), 2045, 3, 5, 7, 30},
        {At(7, 30, 5, 3, 95), 1995, 3, 5, 7, 30},
        {At(0, 0, 1, 1, 0), 2000, 1, 1, 0, 0},
        {At(23, 59, 31, 12, 29), 2029, 12, 31, 23, 59},
        {At(12, 0, 1, 1, 30), 2030, 1, 1, 12, 0},
        {At(12, 0, 29, 2, 24), 2024, 2, 29, 12, 0},
    };
    for (const Case& c : cases) {
        const auto d = ClockLineDate(c.line, now);
        ASSERT_TRUE(d.has_value()) << c.year;
        const local_days want{year{c.year} / month{c.month} / day{c.day}};
        EXPECT_EQ(*d, want + hours{c.hour} + minutes{c.minute}) << c.year;
    }
    // Without a moment the PC's clock is the pivot: this year's two digits are this year.
    const int thisYear = static_cast<int>(year_month_day{floor<days>(PcLocalTime())}.year());
    // The current year is at distance 0 from itself, so its two digits give it back whatever the
    // PC's clock says.
    const auto d = ClockLineDate(At(7, 30, 5, 3, static_cast<std::uint8_t>(thisYear % 100)));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(year_month_day{floor<days>(*d)}.year(), year{thisYear});
}

TEST(ClockLineTest, BytesThatFormNoDateGiveNone) {
    const ClockLine bad[] = {
        At(0, 0, 0, 0, 0),    // a zeroed line
        At(0, 0, 0, 1, 24),   // day 0
        At(0, 0, 32, 1, 24),  // day 32
        At(0, 0, 1, 13, 24),  // month 13
        At(0, 0, 29, 2, 23),  // 29 February of a common year
        At(0, 0, 30, 2, 24),  // 30 February
        At(24, 0, 1, 1, 24),  // hour 24
        At(0, 60, 1, 1, 24),  // minute 60
        At(0, 0, 1, 1, 100),  // year byte beyond two digits
    };
    // Impossible values are refused, not carried over: 30 February does not become 1 March and
    // hour 24 does not become the next day.
    for (const ClockLine& l : bad) EXPECT_FALSE(ClockLineDate(l).has_value());

    ClockData data;
    data.ClockTable[3] = At(7, 30, 5, 3, 24);
    EXPECT_TRUE(ClockLineDate(data, 3).has_value());
    EXPECT_FALSE(ClockLineDate(data, -1).has_value());
    EXPECT_FALSE(ClockLineDate(data, 100).has_value());
}

// The result tells equal from unequal and nothing more. It is -1 in both directions, so it cannot
// serve to sort dates.
TEST(ClockLineTest, CompareGivesZeroOnlyForEqualDates) {
    const ClockDateTime a = local_days{year{2024} / 1 / 7} + hours{8};
    const ClockDateTime b = a + minutes{1};
    EXPECT_EQ(CompareClockDates(a, a), 0);
    EXPECT_EQ(CompareClockDates(a, b), -1);
    EXPECT_EQ(CompareClockDates(b, a), -1);
}

TEST(ClockTableTest, ClearFreesEveryLineAndKeepsTimeDateTableAndChain) {
    ClockData data;
    for (std::size_t i = 0; i < ClockTableSize; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        // Minute and Head hold the line's own number and Table runs through 0 to 4, so bytes moved
        // to another line or reset to a constant show up. Values such as minute 99 are fine here,
        // as decoding does not check them.
        data.ClockTable[i] = DecodeClockLine(std::array<std::uint8_t, 13>{
            b, 1, 2, 3, 4, static_cast<std::uint8_t>(i % 5), 3, 2, 1, 7, 255, 254, b});
    }
    data.SelectedLine = 12;
    data.ClockState.ClockModified = true;
    int resets = 0;
    data.TableReset = [&] { ++resets; };

    ClearClockTable(data);

    for (std::size_t i = 0; i < ClockTableSize; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        // Bytes 6 to 10 (RepeatKind, RepeatCount, Kind, Number, Level) become 0. The six before
        // them and the two chain bytes at the end stay.
        const std::array<std::uint8_t, 13> want = {b, 1, 2, 3, 4, static_cast<std::uint8_t>(i % 5), 0, 0, 0, 0, 0, 254, b};
        EXPECT_EQ(EncodeClockLine(data.ClockTable[i]), want) << "line " << i;
    }
    EXPECT_EQ(data.SelectedLine, 0);
    EXPECT_EQ(resets, 1);
    // Clearing must not drop a pending change, so a flag that was set before stays set.
    EXPECT_TRUE(data.ClockState.ClockModified);
}
