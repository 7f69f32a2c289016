#pragma once
// Calendar rules of the clock tool that do not draw: the Monday of a week, one repeat step of a line
// (calendar months keep the day of the month but never pass the month's last day), storing a date in a
// line, and the normalisation of the reference dates before the clock table is sent to the central unit.
// "now" is always an argument, so every rule is tested at a fixed moment.

#include <chrono>

#include "clocktool/ClockTable.h"

namespace zeb {

// Monday 00:00 of the week of day (weeks run Monday to Sunday).
std::chrono::local_days MondayOfWeek(std::chrono::local_days day);
std::chrono::local_days MondayOfWeek(ClockDateTime moment);

// d moved by times repeat steps of count units of repeatKind: 1 minutes, 2 hours, 3, 6 and 7 days,
// 4 weeks, 5 calendar months (a day the target month lacks becomes its last day). times may be negative.
// Another repeat kind leaves d as it is.
ClockDateTime AddClockRepeat(ClockDateTime d, int repeatKind, int count, int times = 1);

// Stores the date of d in the line (Day, Month, Year mod 100); the line's Hour and Minute stay.
void StoreLineDate(ClockLine& line, std::chrono::local_days day);
// Stores the date and the time of day of d (Day, Month, Year mod 100, Hour, Minute).
void StoreLineDateTime(ClockLine& line, ClockDateTime d);

// What the normalisation before a send did.
struct ClockNormaliseResult {
    int Moved = 0;  // used lines whose date (and time) changed
    int Freed = 0;  // one-time lines in the past and impossible lines that were freed
    bool Changed() const { return Moved + Freed > 0; }
};

// Normalises the reference dates of the used lines 0..lineCount - 1 against now, as the clock transfer
// does before it builds block 18:
// - a line of the Workday or Weekend table gets yesterday's date; its time of day stays;
// - a repeating line moves along its series to its latest occurrence that is not after now (a line dated
//   in the future moves back, one in the past forward); the hour and minute move with it, so a minute or
//   hour repeat keeps firing at the times the installer entered;
// - a one-time line (or one whose repeat kind is not 1..7) dated before now is freed (Kind 0); one dated
//   at now or later keeps its date.
// - a line that names a moment that does not exist (ClockLineImpossible: 31.02, 30:75) is freed, so the
//   central unit never receives an impossible date or time.
// Repeating lines whose RepeatCount is 0 are left as they are: they cannot be stepped. Every walk is
// bounded. ClockModified is the caller's.
ClockNormaliseResult NormaliseClockDates(ClockLineArray& table, int lineCount, ClockDateTime now);

}  // namespace zeb
