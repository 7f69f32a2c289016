/*
 * Turns a clock line's repeat bytes into an interval, and walks reference dates along it for the
 * redraw and for a dragged line. LineRepeatStep classifies the line, and StepRepeat, StepBackTo
 * and FirstStepFrom do the walking: minute intervals by one division, months one call at a time
 * because their length varies. CheckDates and MoveClockLine both anchor a repeating line at or
 * before the current Monday, so a drag leaves a date that the next redraw in the same week keeps.
 */
#include "clocktool/WeekRules.h"

#include <algorithm>
#include <cmath>

namespace zeb {

using namespace std::chrono;

namespace {

constexpr int MinutesPerDay = 24 * 60;
// A monthly walk never needs more steps than the months of the year window (a century) and a little.
constexpr int MonthWalkLimit = 1300;

bool WorkdayOrWeekend(const ClockLine& line) {
    return line.Table == static_cast<std::uint8_t>(ClockTableKind::Workday) ||
           line.Table == static_cast<std::uint8_t>(ClockTableKind::Weekend);
}

constexpr int MonthlyRepeat = static_cast<int>(RepeatKind::Months);

}  // namespace

int WeekRow(local_days date) { return static_cast<int>(weekday{date}.iso_encoding()) - 1; }

// The table is tested first, so a Workday or Weekend line repeats daily even with RepeatCount 0.
// Workdays and WeekendDays step plain days here; nothing in the interval skips a day of the week.
RepeatInterval LineRepeatStep(const ClockLine& line) {
    using Unit = RepeatInterval::Unit;
    if (WorkdayOrWeekend(line)) return {Unit::Minutes, MinutesPerDay};
    const int count = line.RepeatCount;
    if (count == 0) return {};
    switch (static_cast<RepeatKind>(line.RepeatKind)) {
        case RepeatKind::Minutes: return {Unit::Minutes, count};
        case RepeatKind::Hours: return {Unit::Minutes, 60 * count};
        case RepeatKind::Days:
        case RepeatKind::Workdays:
        case RepeatKind::WeekendDays: return {Unit::Minutes, MinutesPerDay * count};
        case RepeatKind::Weeks: return {Unit::Minutes, 7 * MinutesPerDay * count};
        case RepeatKind::Months: return {Unit::Months, count};
        default: return {};
    }
}

ClockDateTime StepRepeat(ClockDateTime t, RepeatInterval step, int times) {
    switch (step.unit) {
        // Widened before multiplying, so a long interval times many steps does not overflow int.
        case RepeatInterval::Unit::Minutes: return t + minutes{static_cast<std::int64_t>(step.amount) * times};
        case RepeatInterval::Unit::Months: {
            // Month by month: a day cut short by a shorter month stays short in the later steps.
            const int dir = times < 0 ? -1 : 1;
            for (int k = 0; k != times; k += dir) t = AddClockRepeat(t, MonthlyRepeat, step.amount, dir);
            return t;
        }
        case RepeatInterval::Unit::None: break;
    }
    return t;
}

// Minute intervals round the lateness up to whole steps. A daily line on Wednesday 10:00 with
// limit Monday 00:00 is 58 hours late, which gives n = 3 and Sunday 10:00; rounding down would
// stop at Monday 10:00, still past the limit.
ClockDateTime StepBackTo(ClockDateTime t, RepeatInterval step, ClockDateTime limit) {
    if (!step.Repeats() || t <= limit) return t;
    if (step.unit == RepeatInterval::Unit::Minutes) {
        const std::int64_t interval = static_cast<std::int64_t>(step.amount) * 60;
        const std::int64_t late = (t - limit).count();  // seconds, above 0
        const std::int64_t n = (late + interval - 1) / interval;
        return t - seconds{n * interval};
    }
    for (int k = 0; k < MonthWalkLimit && t > limit; ++k) t = AddClockRepeat(t, MonthlyRepeat, step.amount, -1);
    return t;
}

ClockDateTime FirstStepFrom(ClockDateTime t, RepeatInterval step, ClockDateTime from) {
    if (!step.Repeats()) return t;
    if (step.unit == RepeatInterval::Unit::Minutes) {
        const std::int64_t interval = static_cast<std::int64_t>(step.amount) * 60;
        // At least one step, so the result lies after t even when t is already at or past from.
        std::int64_t n = 1;
        if (t < from) n = std::max<std::int64_t>(1, ((from - t).count() + interval - 1) / interval);
        return t + seconds{n * interval};
    }
    t = AddClockRepeat(t, MonthlyRepeat, step.amount);
    for (int k = 0; k < MonthWalkLimit && t < from; ++k) t = AddClockRepeat(t, MonthlyRepeat, step.amount);
    return t;
}

void CheckDates(ClockData& data, int lineCount, ClockDateTime now) {
    const local_days monday = MondayOfWeek(now);
    const int n = std::clamp(lineCount, 0, static_cast<int>(ClockTableSize));
    for (int i = 0; i < n; ++i) {
        ClockLine& line = data.ClockTable[static_cast<std::size_t>(i)];
        if (!line.IsUsed()) continue;
        if (WorkdayOrWeekend(line)) {
            StoreLineDate(line, monday - days{1});
            continue;
        }
        const auto date = ClockLineDate(line, now);
        if (!date) continue;
        const ClockDateTime moved = StepBackTo(*date, LineRepeatStep(line), monday);
        // Written only when the date moved, so a line already in place keeps its bytes.
        if (moved != *date) StoreLineDateTime(line, moved);
    }
}

bool InDragArea(double x, double y) { return x > 0 && x < 540 && y > 15 && y < 485; }

// Five pixels are a quarter hour: x 210 gives slot 38, or 09:30. The clamp comes before the cast
// because the drag area reaches past the last slot: x 539 rounds to 104 and becomes 96.
int DragSlot(double x) {
    const double slot = std::nearbyint((x - 20) / 5);
    return static_cast<int>(std::clamp(slot, 0.0, 96.0));
}

int DragDay(double y) {
    const double day = std::nearbyint((y - 40) / 70);
    return static_cast<int>(std::clamp(day, 0.0, 6.0));
}

void MoveClockLine(ClockData& data, int i, int slot, int day, ClockDateTime now) {
    if (i < 0 || i >= static_cast<int>(ClockTableSize)) return;
    ClockLine& line = data.ClockTable[static_cast<std::size_t>(i)];
    slot = std::clamp(slot, 0, 96);
    day = std::clamp(day, 0, 6);
    int hour = slot / 4;
    // Slot 38 gives hour 9 and (38 - 36) * 15 = 30 minutes.
    int minute = (slot - 4 * hour) * 15;
    if (hour == 24) {
        hour = 23;
        minute = 59;
    }
    // Stored before the table test, since the Workday and Weekend branch writes only the date
    // afterwards.
    line.Hour = static_cast<std::uint8_t>(hour);
    line.Minute = static_cast<std::uint8_t>(minute);
    const local_days monday = MondayOfWeek(now);
    if (WorkdayOrWeekend(line)) {
        StoreLineDate(line, monday - days{1});
        return;
    }
    // The drop day counts from the shown week, but the step back aims at the current Monday. A
    // daily line dropped on this Thursday at 09:30 goes back four days to Sunday 09:30.
    const ClockDateTime dragged = data.WeekStart + days{day} + hours{hour} + minutes{minute};
    StoreLineDateTime(line, StepBackTo(dragged, LineRepeatStep(line), monday));
}

int WeeksToLine(const ClockData& data, int i, ClockDateTime now) {
    const auto date = ClockLineDate(data, i, now);
    if (!date) return 0;
    // Both ends are Mondays, so the division is exact: a date 17 days after this Monday gives 14 /
    // 7 = 2.
    const auto weeks = (MondayOfWeek(floor<days>(*date)) - MondayOfWeek(now)).count() / 7;
    return weeks > 0 ? static_cast<int>(weeks) : 0;
}

}  // namespace zeb
