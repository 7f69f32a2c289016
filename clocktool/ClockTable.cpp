/*
 * Converts clock lines between their 13 file bytes and a struct, works out the calendar date and
 * drawing position a line stands for, and frees lines. The date functions all lead to the one that
 * takes a line and an explicit now; the forms with an index or the PC clock add a range check or
 * PcLocalTime in front of it. The test for impossible lines relies on the same function, except in
 * the two tables whose dates do not count.
 */
#include "clocktool/ClockTable.h"

#include <algorithm>
#include <ctime>

namespace zeb {

// The order of the members here is the file layout and must match the indexes in DecodeClockLine.
std::array<std::uint8_t, ClockLineBytes> EncodeClockLine(const ClockLine& l) {
    return {l.Minute, l.Hour, l.Day, l.Month, l.Year, l.Table, l.RepeatKind,
            l.RepeatCount, l.Kind, l.Number, l.Level, l.Next, l.Head};
}

ClockLine DecodeClockLine(std::span<const std::uint8_t, ClockLineBytes> b) {
    ClockLine l;
    l.Minute = b[0];
    l.Hour = b[1];
    l.Day = b[2];
    l.Month = b[3];
    l.Year = b[4];
    l.Table = b[5];
    l.RepeatKind = b[6];
    l.RepeatCount = b[7];
    l.Kind = b[8];
    l.Number = b[9];
    l.Level = b[10];
    l.Next = b[11];
    l.Head = b[12];
    return l;
}

namespace {
bool InTable(int i) { return i >= 0 && i < static_cast<int>(ClockTableSize); }
}  // namespace

int ClockLineX(const ClockLine& line) {
    // 20 + 20 h + m / 3 rounded: in thirds, (60 + 60 h + m) / 3 to the nearest whole number.
    const int thirds = 60 + 60 * line.Hour + line.Minute;
    // Adding 1 before the integer division rounds to the nearest: 00:01 is 61 thirds and gives 62
    // / 3 = 20, 00:02 is 62 thirds and gives 63 / 3 = 21.
    return (thirds + 1) / 3;
}

int ClockLineX(const ClockData& data, int i) {
    return InTable(i) ? ClockLineX(data.ClockTable[static_cast<std::size_t>(i)]) : 0;
}

int ClockFullYear(int year, int currentYear) {
    const int first = currentYear - 50;
    // The inner remainder can be negative, so 100 is added and the remainder taken again. In 2026
    // first is 1976: 75 gives -1901 % 100 = -1, then 99, so 2075; 76 gives 0, so 1976.
    return first + (((year - first) % 100) + 100) % 100;
}

std::optional<ClockDateTime> ClockLineDate(const ClockLine& line, ClockDateTime now) {
    using namespace std::chrono;
    // ok() below checks the date only, and ClockFullYear would fold a year byte above 99 into a
    // valid year, so these three are tested first.
    if (line.Year > 99 || line.Hour > 23 || line.Minute > 59) return std::nullopt;
    const int currentYear = static_cast<int>(year_month_day{floor<days>(now)}.year());
    const year_month_day date{year{ClockFullYear(line.Year, currentYear)}, month{line.Month}, day{line.Day}};
    if (!date.ok()) return std::nullopt;
    return local_days{date} + hours{line.Hour} + minutes{line.Minute};
}

std::optional<ClockDateTime> ClockLineDate(const ClockData& data, int i, ClockDateTime now) {
    if (!InTable(i)) return std::nullopt;
    return ClockLineDate(data.ClockTable[static_cast<std::size_t>(i)], now);
}

std::optional<ClockDateTime> ClockLineDate(const ClockLine& line) { return ClockLineDate(line, PcLocalTime()); }

std::optional<ClockDateTime> ClockLineDate(const ClockData& data, int i) {
    return ClockLineDate(data, i, PcLocalTime());
}

ClockDateTime PcLocalTime() {
    using namespace std::chrono;
    const std::time_t t = system_clock::to_time_t(system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    const local_days day{year{tm.tm_year + 1900} / month{static_cast<unsigned>(tm.tm_mon + 1)} /
                         std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
    // tm_sec can be 60 in a leap second; the cap keeps the result within the same minute.
    return day + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{std::min(tm.tm_sec, 59)};
}

bool ClockLineImpossible(const ClockLine& line, ClockDateTime now) {
    if (!line.IsUsed()) return false;
    if (line.Hour > 23 || line.Minute > 59) return true;
    // Comes after the time test: a Workday line at 25:00 is impossible, one dated 31.02 is not.
    if (line.Table == static_cast<std::uint8_t>(ClockTableKind::Workday) ||
        line.Table == static_cast<std::uint8_t>(ClockTableKind::Weekend))
        return false;
    return !ClockLineDate(line, now).has_value();
}

int FreeImpossibleClockLines(ClockLineArray& table, int lineCount, ClockDateTime now) {
    const int n = std::clamp(lineCount, 0, static_cast<int>(table.size()));
    int freed = 0;
    for (int i = 0; i < n; ++i) {
        ClockLine& line = table[static_cast<std::size_t>(i)];
        if (!ClockLineImpossible(line, now)) continue;
        line.Kind = 0;
        ++freed;
    }
    return freed;
}

int CompareClockDates(ClockDateTime a, ClockDateTime b) { return a == b ? 0 : -1; }

void ClearClockTable(ClockData& data) {
    for (ClockLine& l : data.ClockTable) {
        l.RepeatKind = 0;
        l.RepeatCount = 0;
        l.Kind = 0;
        l.Number = 0;
        l.Level = 0;
    }
    data.SelectedLine = 0;
    // Runs last, so that the callback finds the lines freed and no selection. Calling an empty
    // std::function would throw, hence the test.
    if (data.TableReset) data.TableReset();
}

}  // namespace zeb
