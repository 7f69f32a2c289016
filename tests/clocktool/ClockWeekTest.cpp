// The week view's plain logic: marker placements with the repeat expansion and its drawing limits, the
// pool of repeat markers, coincidence counts, the hit test, the pointer (selection, dragging) and the
// detail panel's rows.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "clocktool/WeekRules.h"
#include "clocktool/ClockWeek.h"
#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Strings.h"
#include "tests/support/ClockFixtures.h"
#include "texts/ElementTexts.h"

using namespace zeb;
using namespace std::chrono;

namespace {

// Thursday 17 December 2026, 09:00: the current week runs from Monday 14 to Sunday 20 December.
const ClockDateTime Now = local_days{2026y / 12 / 17} + hours{9};

ClockLine Line(int table, int repeatKind, int repeatCount, year_month_day date, int hour, int minute,
               int kind = 1, int level = 255) {
    return zeb::testing::MakeClockLine(kind, 1, level, table, repeatKind, repeatCount,
                                  local_days{date} + hours{hour} + minutes{minute});
}

// A shown marker as "row hh:mm" of its tip (a main marker gets a "*"); the tip in thirds of a pixel is
// 60 + 60 h + m (the main marker's is rounded to whole pixels).
std::string Place(const ClockMarker& m, bool main) {
    const int tipThirds = m.LeftThirds + 15;
    const int row = (m.Top - 15) / 70;
    const int minutes = tipThirds - 60;
    char s[32];
    std::snprintf(s, sizeof s, "%d %02d:%02d%s", row, minutes / 60, minutes % 60, main ? "*" : "");
    return s;
}

struct Week {
    std::unique_ptr<Installation> inst = std::make_unique<Installation>();
    ClockData data;
    ClockWeek week{data, *inst};

    Week() {
        inst->ModelLimits.MaxClockLines = 100;
        inst->SystemSettings.Workdays = {1, 1, 1, 1, 1, 0, 0};
    }
    void Redraw(int weeksAhead = 0) {
        week.SetScrWeeks(weeksAhead);
        week.ScrWeeks_Change(Now);
    }
    // Every shown marker of line i, main marker first, then the repeat markers in pool order.
    std::vector<std::string> Markers(int i) const {
        std::vector<std::string> out;
        if (week.Klok()[static_cast<std::size_t>(i)].Visible) out.push_back(Place(week.Klok()[i], true));
        for (const ClockMarker& m : week.KlokR())
            if (m.Visible && m.Line() == i) out.push_back(Place(m, false));
        return out;
    }
    int Shown(int i) const { return static_cast<int>(Markers(i).size()); }
};

std::vector<std::string> Series(int row, int fromMinutes, int stepMinutes, int count) {
    std::vector<std::string> out;
    for (int k = 0; k < count; ++k) {
        const int m = fromMinutes + k * stepMinutes;
        char s[32];
        std::snprintf(s, sizeof s, "%d %02d:%02d", row, m / 60, m % 60);
        out.push_back(s);
    }
    return out;
}

std::vector<std::string> Daily(std::initializer_list<int> rows, const char* time) {
    std::vector<std::string> out;
    for (int r : rows) out.push_back(std::to_string(r) + " " + time);
    return out;
}

template <class... T>
std::vector<std::string> Join(std::vector<std::string> a, const T&... more) {
    (a.insert(a.end(), more.begin(), more.end()), ...);
    return a;
}

}  // namespace

TEST(ClockWeekTest, MarkersOfOneLine) {
    struct Case {
        const char* what;
        ClockLine line;
        int weeksAhead;
        std::vector<std::string> markers;
    } cases[] = {
        {"daily: last Sunday's line repeats on all seven days", Line(0, 3, 1, 2026y / 12 / 16, 10, 0), 0,
         Daily({0, 1, 2, 3, 4, 5, 6}, "10:00")},
        {"workdays only", Line(0, 6, 1, 2026y / 12 / 16, 10, 0), 0, Daily({0, 1, 2, 3, 4}, "10:00")},
        {"weekend days only", Line(0, 7, 1, 2026y / 12 / 16, 10, 0), 0, Daily({5, 6}, "10:00")},
        {"workday table with weekend-day repeat follows the workdays", Line(1, 7, 1, 2026y / 12 / 16, 10, 0), 0,
         Daily({0, 1, 2, 3, 4}, "10:00")},
        {"weekend table", Line(2, 3, 1, 2026y / 12 / 16, 6, 30), 0, Daily({5, 6}, "06:30")},
        {"workday table in a later week", Line(1, 3, 1, 2026y / 12 / 16, 6, 30), 3, Daily({0, 1, 2, 3, 4}, "06:30")},
        {"every 5 minutes: its series from Monday 00:00, 25 repeats, Monday only",
         Line(0, 1, 5, 2026y / 12 / 16, 10, 0), 0, Join(std::vector<std::string>{"0 00:00*"}, Series(0, 5, 5, 25))},
        {"every hour from Monday 10:00: Monday only", Line(0, 2, 1, 2026y / 12 / 14, 0, 0), 0,
         Join(std::vector<std::string>{"0 00:00*"}, Series(0, 60, 60, 23))},
        {"a one-time line in its week", Line(3, 0, 0, 2026y / 12 / 18, 7, 15), 0, {"4 07:15*"}},
        {"a one-time line in another week", Line(4, 0, 0, 2026y / 12 / 18, 7, 15), 1, {}},
        {"23:59 on its own marker", Line(0, 0, 0, 2026y / 12 / 15, 23, 59), 0, {"1 24:00*"}},
        {"23:59 on a repeat marker stays at 499 2/3", Line(0, 3, 1, 2026y / 12 / 15, 23, 59), 0,
         Daily({0, 1, 2, 3, 4, 5, 6}, "23:59")},
        {"monthly on the 31st in the week of 23 March 2026 ... two weeks on", Line(0, 5, 1, 2027y / 1 / 31, 8, 0),
         0, {}},
        {"weekly, three weeks ahead", Line(0, 4, 1, 2026y / 12 / 16, 8, 0), 3, {"2 08:00"}},
        {"every 2 days", Line(0, 3, 2, 2026y / 12 / 16, 8, 0), 0, Daily({0, 2, 4, 6}, "08:00")},
        // Bytes a damaged file or a received block can hold.
        {"RepeatCount 0: its own marker only", Line(0, 3, 0, 2026y / 12 / 16, 8, 0), 0, {"2 08:00*"}},
        {"RepeatKind 9: its own marker only", Line(0, 9, 1, 2026y / 12 / 16, 8, 0), 0, {"2 08:00*"}},
        {"every minute from 1976 (years of steps skipped at once)", Line(0, 1, 1, 1976y / 5 / 3, 7, 13), 0,
         Series(0, 0, 1, 25)},
        {"every 11 minutes from 2075: stepped to Sunday 23:52", Line(0, 1, 11, 2075y / 6 / 1, 7, 3), 0,
         Series(0, 3, 11, 25)},
    };
    for (const Case& c : cases) {
        Week w;
        w.data.ClockTable[3] = c.line;
        w.Redraw(c.weeksAhead);
        EXPECT_EQ(w.Markers(3), c.markers) << c.what;
    }
}

TEST(ClockWeekTest, MonthlyLineShortenedByFebruary) {
    // The week of 23 March: the line of 31 March is stepped to 28 February and shows on 28 March.
    // In 2026 that is Saturday 28 March; in the leap year 2024 (week of 25 March) Friday 29 March.
    for (const auto& [today, line, shown] :
         {std::tuple{local_days{2026y / 3 / 25}, 2026y / 3 / 31, "5 08:00"},
          std::tuple{local_days{2024y / 3 / 27}, 2024y / 3 / 31, "4 08:00"}}) {
        Week w;
        w.data.ClockTable[0] = Line(0, 5, 1, line, 8, 0);
        w.week.ScrWeeks_Change(today + hours{9});
        EXPECT_EQ(w.Markers(0), std::vector<std::string>{shown}) << shown;
    }
}

TEST(ClockWeekTest, DrawingLimitsAndThePool) {
    Week w;
    // A minute series dated Monday 10:00 of the shown week (not yet normalised): 25 repeats from 10:05.
    w.data.ClockTable[0] = Line(0, 1, 5, 2026y / 12 / 14, 10, 0);
    w.data.WeekStart = local_days{2026y / 12 / 14};
    int full = 0;
    w.week.PaintAClock(0, full);
    EXPECT_EQ(w.Markers(0), Join(std::vector<std::string>{"0 10:00*"}, Series(0, 10 * 60 + 5, 5, 25)));
    EXPECT_EQ(w.week.RepeatMarkersUsed(), 25);

    // Eight minute series of 25 repeats: the pool holds 198, the eighth line gets 23, the ninth none.
    Week p;
    for (int i = 0; i < 9; ++i) p.data.ClockTable[i] = Line(0, 1, 1, 2026y / 12 / 14, 0, 0);
    p.Redraw();
    EXPECT_EQ(p.week.RepeatMarkersUsed(), RepeatPoolSize);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(p.Shown(i), 26) << i;
    EXPECT_EQ(p.Shown(7), 24);
    EXPECT_EQ(p.Markers(8), std::vector<std::string>{"0 00:00*"});
    EXPECT_FALSE(p.week.KlokR()[0].Visible);
    EXPECT_FALSE(p.week.KlokR()[199].Visible);
    EXPECT_FALSE(p.week.KlokR()[200].Visible);

    // A repaint reuses the line's own markers and frees those it no longer needs.
    Week r;
    r.data.ClockTable[0] = Line(0, 3, 1, 2026y / 12 / 16, 10, 0);  // seven repeats
    r.data.ClockTable[1] = Line(0, 3, 1, 2026y / 12 / 16, 11, 0);
    r.Redraw();
    EXPECT_EQ(r.week.RepeatMarkersUsed(), 14);
    r.data.ClockTable[0].RepeatCount = 3;  // Sunday, then Wednesday and Saturday
    int repaint = 2;
    r.week.PaintAClock(0, repaint);
    EXPECT_EQ(repaint, 2);
    EXPECT_EQ(r.Markers(0), Daily({2, 5}, "10:00"));
    EXPECT_EQ(r.week.RepeatMarkersUsed(), 9);
    r.data.ClockTable[0].RepeatCount = 1;  // seven again: five own markers taken back from the pool
    r.week.PaintAClock(0, repaint);
    EXPECT_EQ(repaint, 0);
    EXPECT_EQ(r.Markers(0).size(), 7u);
    EXPECT_EQ(r.Markers(1), Daily({0, 1, 2, 3, 4, 5, 6}, "11:00"));
    EXPECT_EQ(r.week.RepeatMarkersUsed(), 14);
}

TEST(ClockWeekTest, FiltersFreeLinesAndBadDates) {
    Week w;
    w.data.ClockTable[0] = Line(3, 0, 0, 2026y / 12 / 18, 7, 0);
    w.data.ClockTable[1] = Line(4, 0, 0, 2026y / 12 / 18, 8, 0);
    w.data.ClockTable[2] = Line(0, 0, 0, 2026y / 12 / 18, 9, 0, 0);  // free
    w.data.ClockTable[3] = Line(0, 3, 1, 2026y / 12 / 18, 9, 0);
    w.data.ClockTable[3].Month = 13;                                   // no date
    w.data.ClockTable[60] = Line(0, 0, 0, 2026y / 12 / 18, 9, 0);      // beyond the lines of model 3
    w.inst->ModelLimits.MaxClockLines = 50;
    w.week.SetTableShown(4, false);
    w.Redraw();
    EXPECT_EQ(w.Shown(0), 1);
    EXPECT_EQ(w.Shown(1), 0);
    EXPECT_EQ(w.Shown(2), 0);
    EXPECT_EQ(w.Shown(3), 0);
    EXPECT_EQ(w.Shown(60), 0);
    // A repaint of a line of a hidden table keeps it hidden.
    w.week.PaintAClock(1);
    EXPECT_EQ(w.Shown(1), 0);
    // The main marker is not filtered by the workdays: a workday series on a free Monday.
    Week m;
    m.inst->SystemSettings.Workdays = {0, 1, 1, 1, 1, 0, 0};
    m.data.ClockTable[0] = Line(0, 6, 1, 2026y / 12 / 14, 0, 0);
    m.Redraw();
    EXPECT_EQ(m.Markers(0), Join(std::vector<std::string>{"0 00:00*"}, Daily({1, 2, 3, 4}, "00:00")));
}

TEST(ClockWeekTest, CoincidenceCount) {
    Week w;
    w.data.ClockTable[0] = Line(0, 0, 0, 2026y / 12 / 15, 6, 0);
    w.data.ClockTable[1] = Line(3, 0, 0, 2026y / 12 / 15, 6, 0);
    w.data.ClockTable[2] = Line(0, 3, 1, 2026y / 12 / 13, 6, 0);  // a repeat at Tuesday 6:00 as well
    w.data.ClockTable[3] = Line(0, 3, 1, 2026y / 12 / 13, 6, 1);  // 1/3 pixel to the right: not counted
    w.Redraw();
    EXPECT_EQ(w.week.Klok()[0].ClkCount, 0);
    EXPECT_EQ(w.week.Klok()[1].ClkCount, 0);
    int carrying = 0;
    for (const ClockMarker& m : w.week.KlokR())
        if (m.Visible && m.Line() == 2 && m.Top == 15 + 70) carrying = m.ClkCount;
    EXPECT_EQ(carrying, 3);
    for (const ClockMarker& m : w.week.KlokR()) {
        if (m.Visible && m.Line() == 3) {
            EXPECT_EQ(m.ClkCount, 1);
        }
    }

    Week two;
    two.data.ClockTable[0] = Line(0, 0, 0, 2026y / 12 / 15, 6, 0);
    two.data.ClockTable[1] = Line(0, 0, 0, 2026y / 12 / 15, 6, 0);
    two.Redraw();
    EXPECT_EQ(two.week.Klok()[0].ClkCount, 0);
    EXPECT_EQ(two.week.Klok()[1].ClkCount, 2);
}

TEST(ClockWeekTest, HitTest) {
    struct Case {
        const char* what;
        double x, y;
        std::vector<int> lines;
    };
    Week w;
    w.data.ClockTable[0] = Line(0, 0, 0, 2026y / 12 / 15, 10, 0);  // tip (220, 110)
    w.data.ClockTable[4] = Line(0, 1, 10, 2026y / 12 / 14, 0, 0);  // every 10 minutes: to 04:10 on Monday
    w.data.ClockTable[7] = Line(1, 3, 1, 2026y / 12 / 14, 12, 0);  // workday table
    w.data.ClockTable[8] = Line(4, 0, 0, 2026y / 12 / 17, 13, 0);  // hidden table
    w.week.SetTableShown(4, false);
    w.Redraw();
    const Case cases[] = {
        {"on the tip", 220, 110, {1}},
        {"5 left and 25 up", 215, 85, {1}},
        {"5 right and 25 down", 225, 135, {1}},
        {"5.01 left", 214.99, 110, {}},
        {"5.01 right", 225.01, 110, {}},
        {"25.01 up", 220, 84.99, {}},
        {"every 10 minutes at Monday 03:00", 80, 40, {5}},
        {"every 10 minutes at Monday 05:00 (no marker)", 120, 40, {}},
        {"workday table on a Saturday", 260, 390, {}},
        {"workday table on a Friday", 260, 320, {8}},
        {"a hidden table", 280, 250, {}},
    };
    for (const Case& c : cases) {
        const int n = w.week.CheckCoord(c.x, c.y);
        std::vector<int> got(w.week.HitLines().begin(), w.week.HitLines().begin() + n);
        EXPECT_EQ(got, c.lines) << c.what;
        for (int k = n; k < MaxHits; ++k) EXPECT_EQ(w.week.HitLines()[static_cast<std::size_t>(k)], 0) << c.what;
    }

    // Only where a marker is drawn: every minute from Monday 00:00 (markers to 00:25) and every hour
    // (markers on Monday only).
    Week m;
    m.data.ClockTable[0] = Line(0, 1, 1, 2026y / 12 / 14, 0, 0);
    m.data.ClockTable[1] = Line(0, 2, 1, 2026y / 12 / 14, 0, 0);
    m.Redraw();
    const Case drawn[] = {
        {"own and repeat marker near: listed once", 20.2, 40, {1, 2}},
        {"every minute at 00:25", 28.3, 40, {1}},
        {"every minute: no marker at 03:00, every hour has one", 80, 60, {2}},
        {"every hour: Tuesday has no marker", 80, 110, {}},
    };
    for (const Case& c : drawn) {
        const int n = m.week.CheckCoord(c.x, c.y);
        EXPECT_EQ(std::vector<int>(m.week.HitLines().begin(), m.week.HitLines().begin() + n), c.lines) << c.what;
    }

    // Eleven lines under one point: the ten lowest.
    Week e;
    for (int i : {2, 3, 5, 8, 13, 21, 22, 30, 31, 40, 41}) e.data.ClockTable[i] = Line(3, 0, 0, 2026y / 12 / 16, 12, 0);
    e.Redraw();
    EXPECT_EQ(e.week.CheckCoord(260, 180), 10);
    const std::array<int, MaxHits> ten = {3, 4, 6, 9, 14, 22, 23, 31, 32, 41};
    EXPECT_EQ(e.week.HitLines(), ten);
}

TEST(ClockWeekTest, PressDragAndRelease) {
    Week w;
    w.data.ClockTable[2] = Line(0, 0, 0, 2026y / 12 / 15, 10, 0);   // line 3, tip (220, 110)
    w.data.ClockTable[6] = Line(0, 0, 0, 2026y / 12 / 15, 10, 0);   // line 7 at the same place
    w.data.ClockTable[9] = Line(1, 3, 1, 2026y / 12 / 13, 16, 0);   // line 10, workday table
    w.Redraw();

    // A press on empty area: nothing selected, no drag; a move then moves nothing.
    EXPECT_EQ(w.week.MouseDown(1, 400, 400, Now), ClockWeek::PressAction::None);
    EXPECT_FALSE(w.week.MouseMove(1, 100, 100, Now));
    EXPECT_EQ(w.data.SelectedLine, 0);

    // The lower of two coinciding lines is selected and dragged.
    EXPECT_EQ(w.week.MouseDown(1, 221, 100, Now), ClockWeek::PressAction::Drag);
    EXPECT_EQ(w.data.SelectedLine, 3);
    EXPECT_EQ(w.data.DragLine, 3);
    EXPECT_EQ(w.week.TabCount(), 2);
    struct Step {
        int button;
        double x, y;
        bool moved;
        int hour, minute, day;
    } steps[] = {
        {1, 22.5, 75, true, 0, 0, 14},
        {1, 27.5, 145, true, 0, 30, 16},
        {1, 500, 250, true, 23, 59, 17},
        {1, 539, 484, true, 23, 59, 20},
        {1, 540, 250, false, 23, 59, 20},   // outside the drag area
        {1, 100, 15, false, 23, 59, 20},
        {2, 180, 250, false, 23, 59, 20},   // not the left button alone
        {1, 180, 250, true, 8, 0, 17},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(w.week.MouseMove(s.button, s.x, s.y, Now), s.moved) << s.x << "," << s.y;
        const ClockLine& l = w.data.ClockTable[2];
        EXPECT_EQ(l.Hour, s.hour) << s.x;
        EXPECT_EQ(l.Minute, s.minute) << s.x;
        EXPECT_EQ(l.Day, s.day) << s.x;
    }
    EXPECT_TRUE(w.data.ClockState.ClockModified);
    EXPECT_EQ(w.Markers(2), std::vector<std::string>{"3 08:00*"});
    // The release selects what lies under it: the dragged line alone.
    w.week.MouseUp(180, 250, Now);
    EXPECT_EQ(w.data.DragLine, 0);
    EXPECT_EQ(w.data.SelectedLine, 3);
    EXPECT_EQ(w.week.TabCount(), 1);

    // A workday line dragged to another row keeps last Sunday; its series follows the new time.
    EXPECT_EQ(w.week.MouseDown(1, 340, 180, Now), ClockWeek::PressAction::Drag);
    EXPECT_EQ(w.data.SelectedLine, 10);
    EXPECT_TRUE(w.week.MouseMove(1, 200, 320, Now));
    w.week.MouseUp(200, 320, Now);
    EXPECT_EQ(w.data.ClockTable[9].Day, 13);
    EXPECT_EQ(w.data.ClockTable[9].Hour, 9);
    EXPECT_EQ(w.Markers(9), Daily({0, 1, 2, 3, 4}, "09:00"));

    // The right button selects and asks for the menu; no drag.
    EXPECT_EQ(w.week.MouseDown(2, 180, 250, Now), ClockWeek::PressAction::ContextMenu);
    EXPECT_EQ(w.data.DragLine, 0);
    EXPECT_EQ(w.data.SelectedLine, 3);
    w.week.MouseUp(180, 250, Now);
}

TEST(ClockWeekTest, DoubleClickAndScrollToTheLine) {
    Week w;
    w.data.ClockTable[0] = Line(0, 0, 0, 2026y / 12 / 15, 10, 0);
    w.Redraw();
    EXPECT_FALSE(w.week.DoubleClickEdits());
    w.week.MouseDown(1, 220, 110, Now);
    w.week.MouseUp(220, 110, Now);
    EXPECT_TRUE(w.week.DoubleClickEdits());
    // The editor moved the line two weeks ahead.
    w.data.ClockTable[0].Day = 31;
    w.week.AfterEdit(Now);
    EXPECT_EQ(w.week.ScrWeeks(), 2);
    EXPECT_EQ(w.data.WeekStart, local_days{2026y / 12 / 28});
    EXPECT_EQ(w.Markers(0), std::vector<std::string>{"3 10:00*"});
    EXPECT_TRUE(w.data.ClockState.ClockModified);
    EXPECT_EQ(w.data.SelectedLine, 1);
    // A week beyond the scroll bar's range keeps the scroll bar where it is.
    w.data.ClockTable[0].Year = 28;
    w.week.ScrollToLine(0, Now);
    EXPECT_EQ(w.week.ScrWeeks(), 2);
}

TEST(ClockWeekTest, DetailPanel) {
    ApplyLanguage(TableMode{});
    Week w;
    w.data.ClockTable[3] = Line(0, 3, 2, 2026y / 12 / 16, 10, 0, 1, 255);  // line 4: relay on, every 2 days
    w.data.ClockTable[8] = Line(3, 0, 0, 2026y / 12 / 16, 10, 0, 1, 0);    // line 9: relay off, once
    w.data.ClockTable[16] = Line(4, 0, 0, 2026y / 12 / 16, 10, 0, 2, 3);   // line 17: dimmer uncoupled
    w.data.ClockTable[20] = Line(4, 0, 0, 2026y / 12 / 18, 7, 5, 24, 255); // line 21: frost protection
    w.Redraw();
    // Line 4 was stepped back to Saturday 12; its repeat stands at Wednesday 10:00 with lines 9 and 17.
    EXPECT_EQ(w.week.MouseDown(1, 220, 180, Now), ClockWeek::PressAction::Drag);
    w.week.MouseUp(220, 180, Now);
    EXPECT_EQ(w.week.TabCount(), 3);
    EXPECT_EQ(w.week.RowLine(0), 4);
    EXPECT_EQ(w.week.RowLine(1), 9);
    EXPECT_EQ(w.week.RowLine(2), 17);
    EXPECT_EQ(w.week.RowLine(3), 0);
    EXPECT_EQ(w.data.SelectedLine, 4);
    EXPECT_EQ(w.week.CurrentTab(), 1);
    EXPECT_EQ(w.week.SelectedTab(), 1);

    const std::string relay = ElementText(*w.inst, 1, 1, 3, false);
    EXPECT_EQ(w.week.Row(0).TextA, "On " + relay);
    EXPECT_EQ(w.week.Row(0).TextB, "12/12 10:00 Elke 2 Day(s)");
    EXPECT_EQ(w.week.Row(0).Icon, 1);
    EXPECT_EQ(w.week.Row(1).TextA, "Off " + relay);
    EXPECT_EQ(w.week.Row(1).TextB, "16/12 10:00 Once");
    EXPECT_EQ(w.week.Row(1).Icon, 2);
    EXPECT_EQ(w.week.Row(2).TextA, "Uncoupled " + ElementText(*w.inst, 2, 1, 3, false));

    // Tab 2 moves the highlight and the selection.
    w.week.TabClk_Click(2);
    EXPECT_EQ(w.week.SelectedTab(), 2);
    EXPECT_EQ(w.data.SelectedLine, 9);
    // A press on empty area keeps the panel: its tabs still select their own lines.
    w.week.MouseDown(1, 400, 30, Now);
    w.week.TabClk_Click(3);
    EXPECT_EQ(w.data.SelectedLine, 17);
    w.week.TabClk_Click(4);  // no such tab
    EXPECT_EQ(w.data.SelectedLine, 17);

    // SetSelected(0, 0): no tab, no selection; the highlighted row number stays.
    w.week.SetSelected(0, 0);
    EXPECT_EQ(w.week.TabCount(), 0);
    EXPECT_EQ(w.data.SelectedLine, 0);
    EXPECT_EQ(w.week.SelectedTab(), 3);

    const DetailRow frost = DetailRowOf(*w.inst, w.data.ClockTable[20], Now);
    EXPECT_EQ(frost.Icon, 9);
    EXPECT_EQ(frost.TextB, "18/12 07:05 Once");
    // The system's separators, as the window passes them; the panel's rows use them too.
    EXPECT_EQ(DetailRowOf(*w.inst, w.data.ClockTable[20], Now, {".", "."}).TextB, "18.12 07.05 Once");
}

TEST(ClockWeekTest, RefreshSelectionShowsTheTableAsItIs) {
    SetLanguageOffset(0);
    ApplyLanguage(TableMode{});
    Week w;
    // Three one-time lines at Wednesday 12:00, line 9 selected through its tab.
    for (int i : {3, 8, 16}) w.data.ClockTable[static_cast<std::size_t>(i)] = Line(0, 0, 0, 2026y / 12 / 16, 12, 0);
    w.Redraw();
    w.week.MouseDown(1, 260, 180, Now);
    w.week.MouseUp(260, 180, Now);
    w.week.TabClk_Click(2);
    ASSERT_EQ(w.data.SelectedLine, 9);

    // The selected line moves: its row shows the new time and it stays selected.
    w.data.ClockTable[8].Hour = 14;
    w.week.RefreshSelection();
    EXPECT_EQ(w.week.TabCount(), 3);
    EXPECT_EQ(w.data.SelectedLine, 9);
    EXPECT_EQ(w.week.SelectedTab(), 2);
    EXPECT_EQ(w.week.Row(1).TextB, "16/12 14:00 Once");
    // The separators the window passes reach the rows.
    w.week.SetSeparators({".", "h"});
    w.week.RefreshSelection();
    EXPECT_EQ(w.week.Row(1).TextB, "16.12 14h00 Once");
    // A listed line is freed: its row goes, the selection stays on its own line.
    w.data.ClockTable[3].Kind = 0;
    w.week.RefreshSelection();
    EXPECT_EQ(w.week.TabCount(), 2);
    EXPECT_EQ(w.week.RowLine(0), 9);
    EXPECT_EQ(w.data.SelectedLine, 9);
    // The selected line is freed: the first row left is selected.
    w.data.ClockTable[8].Kind = 0;
    w.week.RefreshSelection();
    EXPECT_EQ(w.week.TabCount(), 1);
    EXPECT_EQ(w.data.SelectedLine, 17);
    // No row left: nothing is selected.
    w.data.ClockTable[16].Kind = 0;
    w.week.RefreshSelection();
    EXPECT_EQ(w.week.TabCount(), 0);
    EXPECT_EQ(w.data.SelectedLine, 0);
}

// The line just added or edited: the lines at the place of one of its shown markers fill the panel, and
// its own row is the selected one.
TEST(ClockWeekTest, SelectLineListsItsPlaceAndSelectsIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, ClockLine>> lines;
        int select;  // line index
        std::vector<int> rows;
        int selectedTab;
    };
    const ClockLine wednesdayNoon = Line(3, 0, 0, 2026y / 12 / 16, 12, 0);
    std::vector<std::pair<int, ClockLine>> eleven;
    for (int i : {2, 3, 5, 8, 13, 21, 22, 30, 31, 40, 41}) eleven.emplace_back(i, wednesdayNoon);
    const Case cases[] = {
        {"its own marker, with a lower line at the same place",
         {{0, wednesdayNoon}, {6, wednesdayNoon}}, 6, {1, 7}, 2},
        {"own marker before Monday: its first repeat marker, with the line there",
         {{1, Line(0, 0, 0, 2026y / 12 / 14, 10, 0)}, {4, Line(0, 3, 1, 2026y / 12 / 16, 10, 0)}}, 4, {2, 5}, 2},
        {"ten lower lines at its place: it takes the last row", eleven, 41, {3, 4, 6, 9, 14, 22, 23, 31, 32, 42}, 10},
        {"the lowest of eleven", eleven, 2, {3, 4, 6, 9, 14, 22, 23, 31, 32, 41}, 1},
        {"no marker in the week (a hidden table): the only row",
         {{0, wednesdayNoon}, {9, Line(4, 0, 0, 2026y / 12 / 16, 12, 0)}}, 9, {10}, 1},
        {"a one-time line of last week: the only row", {{3, Line(0, 0, 0, 2026y / 12 / 9, 12, 0)}}, 3, {4}, 1},
        {"a free line: nothing selected", {{0, wednesdayNoon}}, 5, {}, 0},
    };
    for (const Case& c : cases) {
        Week w;
        for (const auto& [i, line] : c.lines) w.data.ClockTable[static_cast<std::size_t>(i)] = line;
        w.week.SetTableShown(4, false);
        w.Redraw();
        w.week.SelectLine(c.select);
        std::vector<int> rows;
        for (int k = 0; k < w.week.TabCount(); ++k) rows.push_back(w.week.RowLine(k));
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(w.week.SelectedTab(), c.selectedTab) << c.what;
        EXPECT_EQ(w.data.SelectedLine, c.selectedTab > 0 ? c.select + 1 : 0) << c.what;
    }
}

TEST(ClockWeekTest, IconsColoursAndLegend) {
    struct Case {
        int kind, level, icon;
    } cases[] = {{26, 0, 7}, {25, 255, 8}, {24, 255, 9}, {21, 0, 6}, {22, 1, 6}, {23, 0, 6}, {27, 9, 6},
                 {32, 0, 5}, {33, 255, 5}, {49, 3, 5},  {51, 0, 3},  {54, 255, 4}, {1, 255, 1}, {1, 0, 2},
                 {10, 7, 1}, {10, 0, 2}, {50, 0, 2}, {2, 3, 1}};
    for (const Case& c : cases) EXPECT_EQ(ClockIconIndex(c.kind, c.level), c.icon) << c.kind << "/" << c.level;
    EXPECT_EQ(ClockTableColour(0), 0);
    EXPECT_EQ(ClockTableColour(1), 255);
    EXPECT_EQ(ClockTableColour(2), 16711680);
    EXPECT_EQ(ClockTableColour(3), 65280);
    EXPECT_EQ(ClockTableColour(4), 65535);
    EXPECT_EQ(ClockTableColour(5), -1);

    ApplyLanguage(TableMode{});
    EXPECT_EQ(LegendText(1), "Aan");
    EXPECT_EQ(LegendText(2), "Uit");
    EXPECT_EQ(LegendText(3), KindNames[51]);
    EXPECT_EQ(LegendText(4), KindNames[54].substr(0, 9));
    EXPECT_EQ(LegendText(6), KindNames[65].substr(0, 7));
    EXPECT_EQ(LegendText(9), KindNames[24]);
    EXPECT_EQ(LegendText(10), "");
}
