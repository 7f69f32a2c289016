// The date rules of the week view: the reference-date rules of a full redraw, the drag grid and the move
// of a dragged line, and the bounds of every walk over a line's repeats.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "clocktool/WeekRules.h"
#include "tests/support/ClockFixtures.h"

using namespace zeb;
using namespace std::chrono;

namespace {

// Thursday 17 December 2026, 09:00: the current week runs from Monday 14 to Sunday 20 December.
const ClockDateTime Now = local_days{2026y / 12 / 17} + hours{9};

// The first three values are the same for each line, so the cases differ only in table, repeat and
// start. Converting to local_days carries an impossible day into the next month (31 April becomes
// 1 May), so a test that needs an invalid date has to write the fields afterwards.
ClockLine Line(int table, int repeatKind, int repeatCount, year_month_day date, int hour, int minute) {
    return zeb::testing::MakeClockLine(1, 1, 255, table, repeatKind, repeatCount,
                                  local_days{date} + hours{hour} + minutes{minute});
}

// "dd.mm.yy hh:mm" of the stored bytes.
std::string Stored(const ClockLine& l) {
    char s[32];
    // The fields are printed as they stand, without a check, so an impossible date such as
    // 31.04.26 stays visible in a comparison.
    std::snprintf(s, sizeof s, "%02d.%02d.%02d %02d:%02d", l.Day, l.Month, l.Year, l.Hour, l.Minute);
    return s;
}

}  // namespace

// Rows count from Monday = 0 to Sunday = 6. 1 January 2027 is a Friday, hence 4, whatever year its
// week began in.
TEST(WeekRulesTest, RowOfADate) {
    EXPECT_EQ(WeekRow(local_days{2026y / 12 / 14}), 0);
    EXPECT_EQ(WeekRow(local_days{2026y / 12 / 17}), 3);
    EXPECT_EQ(WeekRow(local_days{2026y / 12 / 20}), 6);
    EXPECT_EQ(WeekRow(local_days{2027y / 1 / 1}), 4);
}

TEST(WeekRulesTest, MonthlyStepsGoOnFromAShortenedDay) {
    // 31 January, 28 February, 28 March; and back from 31 March to 28 February.
    const auto at = [](year_month_day d) { return local_days{d} + hours{7}; };
    const RepeatInterval monthly{RepeatInterval::Unit::Months, 1};
    // Months are added one at a time, each from the result before: 31 January, 28 February, 28
    // March. Adding two months in one go would give 31 March and break the series.
    EXPECT_EQ(StepRepeat(at(2026y / 1 / 31), monthly, 2), at(2026y / 3 / 28));
    EXPECT_EQ(StepRepeat(at(2024y / 1 / 31), monthly, 1), at(2024y / 2 / 29));
    // One step back from 31 March gives 28 February, which already lies before the limit of 20
    // March, so the walk ends there.
    EXPECT_EQ(StepBackTo(at(2026y / 3 / 31), monthly, at(2026y / 3 / 20)), at(2026y / 2 / 28));
    // The walk forward passes 28 February, still before the limit of 1 March, and stops at the
    // first date that reaches it, 28 March.
    EXPECT_EQ(FirstStepFrom(at(2026y / 1 / 31), monthly, at(2026y / 3 / 1)), at(2026y / 3 / 28));
}

// A repeating line in table 0, 3 or 4 that starts after Monday 00:00 of the current week goes back
// by whole intervals until it is at or before that moment. Every 5 hours from Wednesday 10:00 lies
// 58 hours after it, so 12 steps (60 hours) lead to Sunday 22:00. Tables 1 and 2 take last
// Sunday's date instead and keep their time.
TEST(WeekRulesTest, ReferenceDateRules) {
    struct Case {
        const char* what;
        ClockLine line;
        ClockDateTime now;
        const char* stored;  // "dd.mm.yy hh:mm" afterwards
    } cases[] = {
        {"daily line of this Wednesday goes to last Sunday", Line(0, 3, 1, 2026y / 12 / 16, 10, 0), Now,
         "13.12.26 10:00"},
        {"weekly line three weeks ahead", Line(3, 4, 1, 2027y / 1 / 6, 6, 30), Now, "09.12.26 06:30"},
        {"every 2 days from Friday", Line(4, 3, 2, 2026y / 12 / 18, 12, 0), Now, "12.12.26 12:00"},
        // Minute and hour repeats keep their series: the time moves with the date.
        {"every 5 minutes reaches Monday 00:00 exactly", Line(0, 1, 5, 2026y / 12 / 16, 10, 0), Now,
         "14.12.26 00:00"},
        {"every 5 hours from Wednesday 10:00", Line(0, 2, 5, 2026y / 12 / 16, 10, 0), Now, "13.12.26 22:00"},
        {"every 7 minutes from Monday 00:10", Line(0, 1, 7, 2026y / 12 / 14, 0, 10), Now, "13.12.26 23:56"},
        {"monthly on the 31st, week of 23 March", Line(0, 5, 1, 2026y / 3 / 31, 8, 0),
         local_days{2026y / 3 / 25} + hours{9}, "28.02.26 08:00"},
        {"monthly on the 31st in a leap year", Line(0, 5, 1, 2024y / 3 / 31, 8, 0),
         local_days{2024y / 3 / 27} + hours{9}, "29.02.24 08:00"},
        {"daily at Monday 00:00 keeps its date", Line(0, 3, 1, 2026y / 12 / 14, 0, 0), Now, "14.12.26 00:00"},
        {"a line dated in the past keeps it", Line(0, 3, 1, 2026y / 11 / 2, 7, 0), Now, "02.11.26 07:00"},
        {"a one-time line keeps its date", Line(0, 0, 0, 2026y / 12 / 18, 7, 0), Now, "18.12.26 07:00"},
        {"workday table: last Sunday, time kept", Line(1, 3, 1, 2026y / 12 / 18, 7, 15), Now, "13.12.26 07:15"},
        {"weekend table whatever its repeat", Line(2, 0, 0, 2027y / 5 / 1, 9, 45), Now, "13.12.26 09:45"},
        {"week spanning New Year stores the new two digits", Line(1, 3, 1, 2026y / 12 / 18, 7, 0),
         local_days{2027y / 1 / 6} + hours{9}, "03.01.27 07:00"},
        // Bytes a damaged file or a received block can hold.
        {"RepeatCount 0 does not move", Line(0, 3, 0, 2026y / 12 / 18, 7, 0), Now, "18.12.26 07:00"},
        {"RepeatKind 9 does not move", Line(0, 9, 1, 2026y / 12 / 18, 7, 0), Now, "18.12.26 07:00"},
        {"every minute from 2075", Line(0, 1, 1, 2075y / 6 / 1, 7, 3), Now, "14.12.26 00:00"},
        {"every 11 minutes from 2075", Line(0, 1, 11, 2075y / 6 / 1, 7, 3), Now, "13.12.26 23:52"},
        {"monthly from 2075", Line(0, 5, 1, 2075y / 6 / 30, 7, 3), Now, "28.11.26 07:03"},
    };
    // The clock runs over all cases together. The line repeating every minute from June 2075 lies
    // about 25 million intervals ahead, so a walk by single steps would not fit the limit below.
    const auto start = steady_clock::now();
    for (const Case& c : cases) {
        ClockData data;
        data.ClockTable[2] = c.line;
        // The second argument is the number of lines in use, so index 2 is covered here. A monthly
        // line from 30 June 2075 drops to the 28th at the first February it passes and stays
        // there, which gives 28.11.26.
        CheckDates(data, 100, c.now);
        EXPECT_EQ(Stored(data.ClockTable[2]), c.stored) << c.what;
        EXPECT_EQ(data.ClockTable[2].RepeatKind, c.line.RepeatKind) << c.what;
        // Moving the reference date does not count as an edit, so the modified flag must stay
        // clear.
        EXPECT_FALSE(data.ClockState.ClockModified) << c.what;
    }
    // No walk goes interval by interval over the years.
    EXPECT_LT(steady_clock::now() - start, milliseconds{200});

    // An invalid date is left alone (and gives no marker); a workday line gets last Sunday.
    ClockData data;
    data.ClockTable[0] = Line(0, 3, 1, 2026y / 12 / 16, 10, 0);
    data.ClockTable[0].Day = 31;
    data.ClockTable[0].Month = 4;
    data.ClockTable[1] = data.ClockTable[0];
    data.ClockTable[1].Table = 1;
    // With 50 lines in use, index 60 must be left out. Were it included, this daily line would
    // move to 13.12.26.
    data.ClockTable[60] = Line(0, 3, 1, 2026y / 12 / 16, 10, 0);  // beyond the lines in use
    CheckDates(data, 50, Now);
    EXPECT_EQ(Stored(data.ClockTable[0]), "31.04.26 10:00");
    EXPECT_EQ(Stored(data.ClockTable[1]), "13.12.26 10:00");
    EXPECT_EQ(Stored(data.ClockTable[60]), "16.12.26 10:00");
}

TEST(WeekRulesTest, DragGrid) {
    struct Case {
        double v;
        int want;
    };
    // The wanted values fit slots 5 units wide starting at 20, rounded to the nearest with ties to
    // the even slot, and held within 0 to 96: 22.5 is 0.5 slots and gives 0, 27.5 is 1.5 and gives
    // 2.
    for (const Case c : {Case{22.5, 0}, Case{27.5, 2}, Case{20, 0}, Case{0.5, 0}, Case{182.4, 32}, Case{497.5, 96},
                         Case{500, 96}, Case{539, 96}})
        EXPECT_EQ(DragSlot(c.v), c.want) << c.v;
    // Days fit rows 70 units high centred on 40, 110 and so on, with the same rounding: 75 is 0.5
    // rows and gives 0, 145 is 1.5 and gives 2.
    for (const Case c : {Case{75, 0}, Case{145, 2}, Case{15.5, 0}, Case{110, 1}, Case{484.9, 6}})
        EXPECT_EQ(DragDay(c.v), c.want) << c.v;
    struct Area {
        double x, y;
        bool in;
    } areas[] = {{0, 100, false}, {540, 100, false}, {100, 15, false}, {100, 485, false}, {0.01, 15.01, true},
                 {539.9, 484.9, true}, {-3, 100, false}};
    // The edges themselves are outside: x must lie strictly between 0 and 540, y strictly between
    // 15 and 485.
    for (const Area& a : areas) EXPECT_EQ(InDragArea(a.x, a.y), a.in) << a.x << "," << a.y;
}

// A slot is a quarter of an hour, except that slot 96 becomes 23:59 to stay on the same day. The
// line first takes the dragged day and time, then the reference-date rules apply: a weekly line
// dropped on 30 December at 10:00 goes back through the 23rd and 16th to the 9th.
TEST(WeekRulesTest, MoveClockLine) {
    struct Case {
        const char* what;
        ClockLine line;
        int weeksAhead, slot, day;
        const char* stored;
    } cases[] = {
        {"a one-time line takes the day and time", Line(0, 0, 0, 2026y / 12 / 16, 10, 0), 2, 32, 3,
         "31.12.26 08:00"},
        {"slot 0 is 0:00", Line(3, 0, 0, 2026y / 12 / 16, 10, 0), 0, 0, 0, "14.12.26 00:00"},
        {"slot 2 is 0:30", Line(3, 0, 0, 2026y / 12 / 16, 10, 0), 0, 2, 0, "14.12.26 00:30"},
        {"slot 96 is 23:59", Line(4, 0, 0, 2026y / 12 / 16, 10, 0), 0, 96, 6, "20.12.26 23:59"},
        {"weekly line two weeks ahead: the Wednesday before this Monday", Line(0, 4, 1, 2026y / 12 / 9, 6, 0), 2,
         40, 2, "09.12.26 10:00"},
        {"daily line: last Sunday at the new time", Line(0, 3, 1, 2026y / 12 / 13, 6, 0), 0, 57, 4,
         "13.12.26 14:15"},
        {"every 5 hours: the series through the dragged time", Line(0, 2, 5, 2026y / 12 / 13, 6, 0), 0, 40, 0,
         "14.12.26 00:00"},
        {"workday line keeps last Sunday", Line(1, 3, 1, 2026y / 12 / 13, 6, 0), 1, 45, 4, "13.12.26 11:15"},
        {"weekend line keeps last Sunday", Line(2, 7, 1, 2026y / 12 / 13, 6, 0), 0, 96, 0, "13.12.26 23:59"},
        {"RepeatCount 0 moves like a one-time line", Line(0, 3, 0, 2026y / 12 / 13, 6, 0), 1, 4, 1,
         "22.12.26 01:00"},
        {"monthly line", Line(0, 5, 1, 2026y / 11 / 30, 6, 0), 0, 4, 6, "20.11.26 01:00"},
    };
    for (const Case& c : cases) {
        ClockData data;
        // The day counts from the week on display, while stepping back is measured from the week
        // of Now. The two differ as soon as weeksAhead is not 0.
        data.WeekStart = MondayOfWeek(Now) + days{7 * c.weeksAhead};
        data.ClockTable[5] = c.line;
        MoveClockLine(data, 5, c.slot, c.day, Now);
        EXPECT_EQ(Stored(data.ClockTable[5]), c.stored) << c.what;
    }
}

TEST(WeekRulesTest, WeeksToTheWeekOfALine) {
    ClockData data;
    data.ClockTable[0] = Line(0, 0, 0, 2027y / 1 / 1, 7, 0);    // Friday of the week of 28 December
    data.ClockTable[1] = Line(0, 0, 0, 2026y / 12 / 20, 7, 0);  // Sunday of this week
    data.ClockTable[2] = Line(0, 0, 0, 2026y / 10 / 1, 7, 0);   // weeks ago
    data.ClockTable[3] = Line(0, 0, 0, 2026y / 12 / 1, 7, 0);
    data.ClockTable[3].Day = 0;  // no date
    // The distance is counted between Mondays, 14 to 28 December, not in days from Now. Past
    // weeks, a missing date and an index beyond the lines of a clock file all give 0.
    EXPECT_EQ(WeeksToLine(data, 0, Now), 2);
    EXPECT_EQ(WeeksToLine(data, 1, Now), 0);
    EXPECT_EQ(WeeksToLine(data, 2, Now), 0);
    EXPECT_EQ(WeeksToLine(data, 3, Now), 0);
    EXPECT_EQ(WeeksToLine(data, 200, Now), 0);
}
