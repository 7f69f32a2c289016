// The clock line editor's rules without its window: the icon and level of every group of kinds, the
// levels a kind can hold, the reference date OK stores and the table or repeat unit it keeps.

#include <gtest/gtest.h>

#include "clocktool/ClockDates.h"
#include "clocktool/ClockLineEditor.h"

using namespace zeb;
using namespace std::chrono;

TEST(ClockLineEditor, IconAndLevelByKind) {
    struct Row {
        int Kind, Level;
        bool LevelShown;
        int Icon;
        bool Forced;
    };
    const Row rows[] = {
        {21, 0, false, 6, true}, {22, 0, false, 6, true}, {23, 0, false, 6, true}, {27, 0, false, 6, true},
        {24, 0, false, 9, true}, {25, 0, false, 8, true}, {26, 0, false, 7, true}, {32, 0, false, 5, true},
        {49, 3, false, 5, true}, {51, 4, true, 3, false}, {54, 0, false, 4, true}, {10, 0, false, 1, true},
        {1, 0, true, 2, false},  {1, 255, true, 1, false}, {2, 127, true, 1, false}, {52, 3, true, 1, false},
    };
    for (const Row& r : rows) {
        ClockEditChoice c;
        c.GroupChosen = true;
        c.ElementData = r.Kind * 256 + 7;
        c.LevelTag = ClockEditGroupOf(r.Kind) * 256 + r.Level;
        const ClockEditSetting s = ClockEditShowSetting(c);
        EXPECT_EQ(s.LevelShown, r.LevelShown) << r.Kind;
        EXPECT_EQ(s.Icon, r.Icon) << r.Kind;
        EXPECT_EQ(s.ForcedLevelTag.has_value(), r.Forced) << r.Kind;
        if (r.Forced) EXPECT_EQ(*s.ForcedLevelTag, r.Kind * 256 + 255) << r.Kind;
    }
    // Nothing chosen: no level, no icon.
    ClockEditChoice none;
    none.GroupChosen = true;
    EXPECT_EQ(ClockEditShowSetting(none).Icon, 0);
    EXPECT_FALSE(ClockEditShowSetting(none).LevelShown);
}

TEST(ClockLineEditor, GroupsAndLevels) {
    EXPECT_EQ(ClockEditGroupOf(21), 65);
    EXPECT_EQ(ClockEditGroupOf(27), 65);
    EXPECT_EQ(ClockEditGroupOf(32), 66);
    EXPECT_EQ(ClockEditGroupOf(49), 66);
    EXPECT_EQ(ClockEditGroupOf(5), 5);
    // kind, old level, level afterwards
    const int cases[][3] = {
        {1, 127, 255}, {1, 0, 0}, {1, 3, 3},    {2, 127, 127}, {2, 100, 255}, {2, 3, 3},
        {52, 0, 1},    {52, 5, 5}, {51, 200, 200}, {5, 127, 255}, {5, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ClockEditLevelForKind(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST(ClockLineEditor, ReferenceDateOfOk) {
    // Wednesday 13 March 2024 15:42: Monday 11 March, the Sunday before is the 10th.
    const ClockDateTime now = local_days{year{2024} / 3 / 13} + hours{15} + minutes{42};
    const local_days wednesday{year{2024} / 3 / 13};
    auto at = [](int d, int h, int m) { return local_days{year{2024} / 3 / d} + hours{h} + minutes{m}; };
    EXPECT_EQ(ClockEditReferenceDate(1, wednesday, 6, 45, 3, 1, now), at(10, 6, 45));
    EXPECT_EQ(ClockEditReferenceDate(2, local_days{year{2025} / 1 / 1}, 22, 0, 0, 1, now), at(10, 22, 0));
    EXPECT_EQ(ClockEditReferenceDate(0, wednesday, 8, 0, 3, 2, now), at(9, 8, 0));
    EXPECT_EQ(ClockEditReferenceDate(3, wednesday, 8, 0, 0, 2, now), at(13, 8, 0));
    EXPECT_EQ(ClockEditReferenceDate(4, wednesday, 8, 0, 4, 1, now), at(6, 8, 0));
    // Every 5 hours from Wednesday 08:00: the series stays, the reference is Sunday 20:00 (12 steps back).
    EXPECT_EQ(ClockEditReferenceDate(0, wednesday, 8, 0, 2, 5, now), at(10, 20, 0));
    // A date already before the Monday stays.
    EXPECT_EQ(ClockEditReferenceDate(0, local_days{year{2024} / 2 / 1}, 8, 0, 3, 1, now),
              local_days{year{2024} / 2 / 1} + hours{8});
    // Monthly from 31 March: back to the last day of February.
    EXPECT_EQ(ClockEditReferenceDate(0, local_days{year{2024} / 3 / 31}, 8, 0, 5, 1, now),
              local_days{year{2024} / 2 / 29} + hours{8});
}

// A table above 4 or a repeat unit above 7 (shown as the Continue table or "Once") goes back as stored until
// the installer chooses in the options or the list; a value they show is stored as shown.
TEST(ClockLineEditor, TableAndRepeatUnitTheEditorCannotShowAreKeptUntilChosen) {
    struct Row {
        const char* Name;
        int Shown, Stored, ShownCount;
        bool ChosenIn;
        int Expected;
    };
    const Row rows[] = {
        {"table 7, untouched", 0, 7, 5, false, 7},
        {"table 7, Continue clicked", 0, 7, 5, true, 0},
        {"table 3, untouched", 3, 3, 5, false, 3},
        {"table 3, Special clicked", 4, 3, 5, true, 4},
        {"repeat unit 9, untouched", 0, 9, 8, false, 9},
        {"repeat unit 255, untouched", 0, 255, 8, false, 255},
        {"repeat unit 9, weeks chosen", 4, 9, 8, true, 4},
        {"repeat unit 7, untouched", 7, 7, 8, false, 7},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ClockEditKeptChoice(r.Shown, r.Stored, r.ShownCount, r.ChosenIn), r.Expected) << r.Name;
}

TEST(ClockLineEditor, TypedDatesAndTimes) {
    // A date or time the text names, or none; "-" stands for none.
    const std::pair<const char*, const char*> dates[] = {
        {"31-03-2024", "31-03-2024"}, {" 1.4.2024 ", "01-04-2024"}, {"1/4/24", "01-04-2024"},
        {"15062024", "15-06-2024"},   {"150624", "15-06-2024"},     {"29-02-2024", "29-02-2024"},
        {"31-02-2027", "-"},          {"29-02-2025", "-"},          {"00-01-2024", "-"},
        {"12-13-2024", "-"},          {"1-4", "-"},                 {"1-4-202", "-"},
        {"123-4-2024", "-"},          {"1a-4-2024", "-"},           {"1542024", "-"},
        {"", "-"},
    };
    for (const auto& [typed, named] : dates) {
        const auto d = ParseClockEditDate(typed);
        EXPECT_EQ(d ? ClockEditDateText(local_days{*d}) : std::string("-"), named) << typed;
    }
    const std::pair<const char*, const char*> times[] = {
        {"09:30", "09:30"}, {"0930", "09:30"}, {"930", "09:30"}, {"9:30", "09:30"}, {"9.5", "09:05"},
        {"7", "07:00"},     {"23:59", "23:59"}, {"0000", "00:00"}, {"24:00", "-"},  {"25:00", "-"},
        {"12:60", "-"},     {"12345", "-"},    {"9:30:00", "-"},  {":30", "-"},    {"9:", "-"},
        {"9:3a", "-"},      {"", "-"},
    };
    for (const auto& [typed, named] : times) {
        const auto t = ParseClockEditTime(typed);
        EXPECT_EQ(t ? ClockEditTimeText(*t) : std::string("-"), named) << typed;
    }
}
