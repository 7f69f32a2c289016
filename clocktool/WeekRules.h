#pragma once
// The date rules of the week view (beside ClockDates.h): the repeat step of a line, the reference-date
// rules that every full redraw of the week applies (CheckDates) and the move of a dragged line
// (MoveClockLine). Every rule takes the moment it applies to ("now") as an argument.
//
// Every walk over a line's repeats is bounded, whatever the bytes hold: a repeat of minutes, hours, days
// or weeks jumps over any number of whole intervals at once, a monthly repeat walks month by month (at
// most 1,200 steps in the century of the year window), and a line whose step would not move it (RepeatCount
// 0, RepeatKind above 7) is treated as a line without repeats.

#include <chrono>
#include <cstdint>

#include "clocktool/ClockDates.h"
#include "clocktool/ClockTable.h"

namespace zeb {

// The day row of a date: 0 Monday .. 6 Sunday.
int WeekRow(std::chrono::local_days date);

// The interval between two occurrences of a line.
struct RepeatInterval {
    enum class Unit { None, Minutes, Months };
    Unit unit = Unit::None;
    int amount = 0;  // minutes or months, above 0 unless unit is None

    bool Repeats() const { return unit != Unit::None; }
};

// The step of the week view's expansion and of the hit test: a line of the Workday or Weekend table steps
// one day whatever its RepeatKind; any other line by RepeatCount units of its RepeatKind. None for a
// one-time line and for a line whose step would not move it (RepeatCount 0, RepeatKind above 7).
RepeatInterval LineRepeatStep(const ClockLine& line);

// t moved by times intervals (times may be negative).
ClockDateTime StepRepeat(ClockDateTime t, RepeatInterval step, int times = 1);
// While t is later than limit, t moves back by one interval: the last occurrence at or before limit
// (t itself when it is not later or the line does not repeat).
ClockDateTime StepBackTo(ClockDateTime t, RepeatInterval step, ClockDateTime limit);
// The first occurrence after t (at least one step) that is not before from.
ClockDateTime FirstStepFrom(ClockDateTime t, RepeatInterval step, ClockDateTime from);

// The reference-date rules for the used lines 0..lineCount - 1: lines of the Workday and Weekend tables
// carry the Sunday before the current week; any other repeating line dated after the current Monday
// 00:00 moves back in whole intervals to the last occurrence at or before it, and takes that
// occurrence's date and time of day (so the series of a minute or hour repeat stays where the installer
// put it). Lines dated on or before that Monday, one-time lines and lines with no valid date keep their
// bytes. Nothing is freed; ClockModified is not set.
void CheckDates(ClockData& data, int lineCount, ClockDateTime now);

// The drag grid: a move is taken only inside 0 < x < 540, 15 < y < 485; the quarter-hour slot (x - 20) / 5
// and the day (y - 40) / 70, both rounded half to even, kept within 0..96 and 0..6.
bool InDragArea(double x, double y);
int DragSlot(double x);
int DragDay(double y);

// Moves line i (0..99) to a quarter-hour slot (0..96; 96 is 23:59) on day 0..6 of the shown week: a
// Workday or Weekend line only changes its time (its date is the Sunday before the current week); any
// other line takes the day and time and, when it repeats, is stepped back to its last occurrence at or
// before the current Monday 00:00.
void MoveClockLine(ClockData& data, int i, int slot, int day, ClockDateTime now);

// The scroll-bar value that shows the week of line i's reference date: whole weeks from the current
// week's Monday to that date's Monday, 0 for a line dated in or before the current week or without a date.
int WeeksToLine(const ClockData& data, int i, ClockDateTime now);

}  // namespace zeb
