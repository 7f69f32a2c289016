/*
 * Does the calendar arithmetic on clock lines: finds the Monday of a week, moves a moment by
 * repeat steps and writes a moment back into a line's byte fields. NormaliseClockDates combines
 * these to free or move used lines against the given now, using FixedStep for steps of constant
 * length and AddMonths for calendar months. Nothing is kept between calls; results go into the
 * caller's lines and the returned counts.
 */
#include "clocktool/ClockDates.h"

#include <algorithm>

namespace zeb {

namespace {

using namespace std::chrono;

// Steps of a monthly walk at most (more than two centuries of monthly steps).
constexpr int MaxMonthSteps = 3000;

// 31 January plus one month gives 31 February, which fails ok() and becomes the last day of
// February. The time of day is taken off first and added back unchanged.
ClockDateTime AddMonths(ClockDateTime d, int months) {
    const local_days day = floor<days>(d);
    const auto timeOfDay = d - day;
    year_month_day ymd{day};
    ymd += std::chrono::months{months};
    if (!ymd.ok()) ymd = ymd.year() / ymd.month() / last;
    return local_days{ymd} + timeOfDay;
}

// The fixed length of one step, or zero for the calendar months and unknown kinds.
seconds FixedStep(int repeatKind, int count) {
    switch (repeatKind) {
    case 1: return minutes{count};
    case 2: return hours{count};
    case 3:
    case 6:
    case 7: return days{count};
    case 4: return weeks{count};
    default: return seconds{0};
    }
}

// Floor division of a by b (b > 0).
long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

local_days MondayOfWeek(local_days day) {
    const weekday wd{day};
    // iso_encoding: Monday 1 .. Sunday 7
    return day - days{wd.iso_encoding() - 1};
}

local_days MondayOfWeek(ClockDateTime moment) { return MondayOfWeek(floor<days>(moment)); }

ClockDateTime AddClockRepeat(ClockDateTime d, int repeatKind, int count, int times) {
    // The steps are multiplied out before one single jump, so two monthly steps from 31 January
    // give 31 March, not 28 March.
    if (repeatKind == 5) return AddMonths(d, count * times);
    return d + FixedStep(repeatKind, count) * times;
}

void StoreLineDate(ClockLine& line, local_days day) {
    const year_month_day ymd{day};
    line.Day = static_cast<std::uint8_t>(unsigned(ymd.day()));
    line.Month = static_cast<std::uint8_t>(unsigned(ymd.month()));
    const int y = int(ymd.year()) % 100;
    line.Year = static_cast<std::uint8_t>(y < 0 ? y + 100 : y);
}

void StoreLineDateTime(ClockLine& line, ClockDateTime d) {
    const local_days day = floor<days>(d);
    StoreLineDate(line, day);
    const hh_mm_ss hms{d - day};
    line.Hour = static_cast<std::uint8_t>(hms.hours().count());
    line.Minute = static_cast<std::uint8_t>(hms.minutes().count());
}

ClockNormaliseResult NormaliseClockDates(ClockLineArray& table, int lineCount, ClockDateTime now) {
    ClockNormaliseResult result;
    const int n = std::min<int>(std::max(lineCount, 0), static_cast<int>(table.size()));
    for (int i = 0; i < n; ++i) {
        ClockLine& line = table[static_cast<std::size_t>(i)];
        if (!line.IsUsed()) continue;
        if (ClockLineImpossible(line, now)) {
            line.Kind = 0;
            ++result.Freed;
            continue;
        }
        const ClockLine before = line;
        if (line.Table == 1 || line.Table == 2) {
            StoreLineDate(line, floor<days>(now) - days{1});
        } else if (const auto date = ClockLineDate(line, now)) {
            ClockDateTime d = *date;
            const int kind = line.RepeatKind;
            const int count = line.RepeatCount;
            if (kind < 1 || kind > 7) {
                if (d < now) {
                    line.Kind = 0;
                    ++result.Freed;
                    continue;
                }
            } else if (count > 0) {
                if (kind == 5) {
                    // The first walk ends at or after now, the second steps back until d is not
                    // after it. With now on 20 March, a monthly line of 15 January walks to 15
                    // April, then back to 15 March.
                    for (int s = 0; d < now && s < MaxMonthSteps; ++s) d = AddMonths(d, count);
                    for (int s = 0; d > now && s < MaxMonthSteps; ++s) d = AddMonths(d, -count);
                } else {
                    // The latest occurrence d + k step that is not after now.
                    const long long step = FixedStep(kind, count).count();
                    const long long k = FloorDiv((now - d).count(), step);
                    d += seconds{k * step};
                }
                StoreLineDateTime(line, d);
            }
        }
        if (!(line == before)) ++result.Moved;
    }
    return result;
}

}  // namespace zeb
