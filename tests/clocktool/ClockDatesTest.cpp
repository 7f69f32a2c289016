// The calendar rules of the clock tool that do not draw: the Monday of a week, repeat steps with calendar
// months, and the normalisation of the reference dates before a send (against a fixed "now").

#include <gtest/gtest.h>

#include "clocktool/ClockDates.h"

using namespace zeb;
using namespace std::chrono;

namespace {

// Builds a local time without a time zone. The date is not checked, so callers must pass one that
// exists; impossible dates are written straight into the line's fields instead.
ClockDateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

// Makes a used line unless kind is 0. The case names below tie table 0 to Continue, 1 to Workday,
// 2 to the weekend and 4 to Special. Seconds in the moment are lost, as a line stores only hours
// and minutes.
ClockLine Line(int table, int repeatKind, int count, ClockDateTime when, int kind = 1) {
    ClockLine l;
    l.Kind = static_cast<std::uint8_t>(kind);
    l.Number = 3;
    l.Level = 255;
    l.Table = static_cast<std::uint8_t>(table);
    l.RepeatKind = static_cast<std::uint8_t>(repeatKind);
    l.RepeatCount = static_cast<std::uint8_t>(count);
    StoreLineDateTime(l, when);
    return l;
}

}  // namespace

// The result is midnight of the Monday on or before the moment. Sunday the 17th therefore still
// belongs to the week of the 11th, six days back.
TEST(ClockDates, MondayOfWeek) {
    EXPECT_EQ(MondayOfWeek(At(2024, 3, 13, 15, 0)), local_days{year{2024} / 3 / 11});  // Wednesday
    EXPECT_EQ(MondayOfWeek(At(2024, 3, 11)), local_days{year{2024} / 3 / 11});         // Monday itself
    EXPECT_EQ(MondayOfWeek(At(2024, 3, 17, 23, 59)), local_days{year{2024} / 3 / 11});  // Sunday
    EXPECT_EQ(MondayOfWeek(At(2025, 1, 1)), local_days{year{2024} / 12 / 30});          // over New Year
}

// The arguments are the repeat kind, its count and the number of steps, which is 1 when left out
// and may be negative. Two steps back of 3 hours take 10:00 to 04:00. A month step that lands on a
// missing day takes the last day of that month, so 31 January gives 29 February. Kind 0 does not
// move at all.
TEST(ClockDates, RepeatStepsWithCalendarMonths) {
    EXPECT_EQ(AddClockRepeat(At(2024, 1, 31, 10), 5, 1), At(2024, 2, 29, 10));
    EXPECT_EQ(AddClockRepeat(At(2024, 3, 31, 10), 5, 1, -1), At(2024, 2, 29, 10));
    EXPECT_EQ(AddClockRepeat(At(2024, 3, 1, 10), 3, 2), At(2024, 3, 3, 10));
    EXPECT_EQ(AddClockRepeat(At(2024, 3, 1, 10), 2, 3, -2), At(2024, 3, 1, 4));
    EXPECT_EQ(AddClockRepeat(At(2024, 3, 1, 10), 4, 1), At(2024, 3, 8, 10));
    EXPECT_EQ(AddClockRepeat(At(2024, 3, 1, 10), 7, 1), At(2024, 3, 2, 10));
    EXPECT_EQ(AddClockRepeat(At(2024, 3, 1, 10), 0, 5), At(2024, 3, 1, 10));
}

TEST(ClockDates, StoresDatesWithTwoDigitYears) {
    ClockLine l;
    l.Hour = 7;
    l.Minute = 30;
    // Writes the date alone; the time of 7:30 set before must survive. StoreLineDateTime further
    // down replaces both.
    StoreLineDate(l, local_days{year{2031} / 1 / 5});
    EXPECT_EQ(l.Day, 5);
    EXPECT_EQ(l.Month, 1);
    EXPECT_EQ(l.Year, 31);
    EXPECT_EQ(l.Hour, 7);
    EXPECT_EQ(l.Minute, 30);
    StoreLineDateTime(l, At(1999, 12, 31, 23, 59));
    // The year is kept as its last two digits, 99 for 1999 and 31 for 2031. The outer parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array<int, 5>{l.Day, l.Month, l.Year, l.Hour, l.Minute}), (std::array<int, 5>{31, 12, 99, 23, 59}));
}

// One line normalised at a moment: what it becomes.
struct NormaliseCase {
    const char* Name;
    ClockLine Before;
    ClockDateTime Now;
    // When true, the line must lose its Kind and After is not looked at.
    bool Freed;
    ClockDateTime After;  // date and time of the line afterwards (when not freed)
};

// A repeating line ends at its last moment before now, whether it started in the past or the
// future. Every 2 days from 1 March 10:00 gives 3, 5, 7, 9 and 11 March, so at 10 March 09:00 it
// is the 9th. Months step from the date reached: 31 January, 29 February, 29 March. Every 5
// minutes from 00:01 keeps minutes ending in 1 or 6, hence 12:01 at 12:03:30.
TEST(ClockDates, NormalisationAgainstNow) {
    const ClockDateTime noon10 = At(2024, 3, 10, 12, 0);
    const NormaliseCase cases[] = {
        {"one-time line yesterday is freed", Line(0, 0, 0, At(2024, 3, 9, 12, 0)), noon10, true, {}},
        {"one-time line tomorrow keeps its date", Line(3, 0, 0, At(2024, 3, 11, 8, 0)), noon10, false,
         At(2024, 3, 11, 8, 0)},
        {"one-time line this minute is freed once a second passed", Line(4, 0, 0, At(2024, 3, 10, 12, 0)),
         At(2024, 3, 10, 12, 0, 1), true, {}},
        {"one-time line exactly now stays", Line(4, 0, 0, At(2024, 3, 10, 12, 0)), At(2024, 3, 10, 12, 0), false,
         At(2024, 3, 10, 12, 0)},
        {"repeat kind above 7 in the past is freed", Line(0, 9, 1, At(2024, 3, 1, 8, 0)), noon10, true, {}},
        {"every 2 days from 1 March 10:00 at 10 March 09:00 gives 9 March",
         Line(0, 3, 2, At(2024, 3, 1, 10, 0)), At(2024, 3, 10, 9, 0), false, At(2024, 3, 9, 10, 0)},
        {"monthly from 31 January at 15 April gives 29 March", Line(0, 5, 1, At(2024, 1, 31, 10, 0)),
         At(2024, 4, 15, 12, 0), false, At(2024, 3, 29, 10, 0)},
        {"a future daily line moves back", Line(3, 3, 1, At(2024, 3, 20, 18, 0)), noon10, false,
         At(2024, 3, 9, 18, 0)},
        {"weekly line from years ago", Line(0, 4, 1, At(2019, 3, 13, 6, 15)), noon10, false, At(2024, 3, 6, 6, 15)},
        // An hour repeat keeps its series: the hour moves with the date.
        {"every 3 hours keeps firing at its own times", Line(0, 2, 3, At(2024, 3, 1, 10, 0)), noon10, false,
         At(2024, 3, 10, 10, 0)},
        {"every 5 minutes from far back", Line(4, 1, 5, At(1995, 6, 1, 0, 1)), At(2024, 3, 10, 12, 3, 30), false,
         At(2024, 3, 10, 12, 1)},
        {"workday line gets yesterday, time kept", Line(1, 3, 1, At(2024, 3, 3, 7, 45)), noon10, false,
         At(2024, 3, 9, 7, 45)},
        {"weekend line gets yesterday whatever its repeat", Line(2, 0, 0, At(2024, 4, 28, 22, 0)), noon10, false,
         At(2024, 3, 9, 22, 0)},
        {"repeat count 0 cannot step and stays", Line(0, 3, 0, At(2024, 3, 1, 10, 0)), noon10, false,
         At(2024, 3, 1, 10, 0)},
    };
    for (const NormaliseCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ClockLineArray table{};
        // Index 7 lies within the 50 lines passed below, and the rest of the table is free, so the
        // counts in the result can only come from this line.
        table[7] = c.Before;
        const ClockNormaliseResult r = NormaliseClockDates(table, 50, c.Now);
        EXPECT_EQ(table[7].IsUsed(), !c.Freed);
        EXPECT_EQ(r.Freed, c.Freed ? 1 : 0);
        if (c.Freed) {
            // Freeing touches only the kind.
            ClockLine expected = c.Before;
            expected.Kind = 0;
            EXPECT_EQ(table[7], expected);
            continue;
        }
        EXPECT_EQ(ClockLineDate(table[7]), c.After);
        // Moved counts a line only when its date or time really changed. Tomorrow's one-time line
        // gives 0, the daily line taken back from 20 to 9 March gives 1.
        EXPECT_EQ(r.Moved, ClockLineDate(c.Before) != c.After ? 1 : 0);
        EXPECT_EQ(table[7].RepeatKind, c.Before.RepeatKind);
        EXPECT_EQ(table[7].RepeatCount, c.Before.RepeatCount);
    }
}

TEST(ClockDates, NormalisationLeavesWhatItCannotStep) {
    const ClockDateTime now = At(2024, 3, 10, 12, 0);
    ClockLineArray table{};
    // A free line in the past, a daily line with a count of 0, and a line beyond the model's lines.
    table[1] = Line(0, 0, 0, At(2024, 3, 1));
    // With Kind 0 the line is free, so its past date must be neither moved nor counted as freed.
    table[1].Kind = 0;
    table[2] = Line(0, 3, 0, At(2024, 3, 1));
    table[60] = Line(0, 0, 0, At(2024, 3, 1));
    // A one-time line in the past with an impossible month would be freed twice over within the
    // model's lines. At index 60 it lies beyond the 50 and must stay untouched.
    table[60].Month = 13;
    const ClockLineArray before = table;
    const ClockNormaliseResult r = NormaliseClockDates(table, 50, now);
    EXPECT_FALSE(r.Changed());
    // Compares the whole table, so a change in a line that the result did not count would show as
    // well.
    EXPECT_EQ(table, before);
}

TEST(ClockDates, NormalisationFreesLinesThatNameNoMoment) {
    // The central unit never receives a used line with a date or time that does not exist.
    const ClockDateTime now = At(2024, 3, 10, 12, 0);
    struct Case {
        const char* Name;
        int Table, Day, Month, Year, Hour, Minute;
        bool Freed;
    };
    const Case cases[] = {
        {"31.02 in the Continue table", 0, 31, 2, 24, 8, 0, true},
        {"00.00.00 in the Special table", 4, 0, 0, 0, 8, 0, true},
        {"month 13", 3, 1, 13, 24, 8, 0, true},
        {"30:75", 0, 1, 3, 24, 30, 75, true},
        {"24:00", 0, 1, 3, 24, 24, 0, true},
        {"a Workday line at 30:75", 1, 3, 3, 24, 30, 75, true},
        {"a Workday line dated 00.00.00 gets yesterday", 1, 0, 0, 0, 7, 0, false},
        {"29.02.24 exists", 0, 29, 2, 24, 8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClockLineArray table{};
        // A reference into the table, so the checks after the call see what normalisation did to
        // the line.
        ClockLine& l = table[4];
        // A daily line, since a one-time line in the past would be freed even with a sound date.
        // The fields are overwritten afterwards because the helper only takes real moments.
        l = Line(c.Table, 3, 1, At(2024, 3, 1));
        l.Day = static_cast<std::uint8_t>(c.Day);
        l.Month = static_cast<std::uint8_t>(c.Month);
        l.Year = static_cast<std::uint8_t>(c.Year);
        l.Hour = static_cast<std::uint8_t>(c.Hour);
        l.Minute = static_cast<std::uint8_t>(c.Minute);
        // A copy and not a reference, because l changes when the table is normalised.
        const ClockLine before = l;
        // The check for a single line must agree with what normalisation does to it, since both
        // decide which lines are dropped.
        EXPECT_EQ(ClockLineImpossible(before, now), c.Freed);
        const ClockNormaliseResult r = NormaliseClockDates(table, 50, now);
        EXPECT_EQ(r.Freed, c.Freed ? 1 : 0);
        EXPECT_EQ(l.IsUsed(), !c.Freed);
        if (c.Freed) {
            ClockLine expected = before;
            expected.Kind = 0;
            EXPECT_EQ(l, expected);  // only the kind changes
        } else {
            // A line that stays must name a real moment afterwards. This includes the Workday line
            // dated 00.00.00, which gets yesterday's date.
            EXPECT_TRUE(ClockLineDate(l, now).has_value());
        }
    }
}
