#pragma once
// The clock table of the time-program tool: its lines, the clock-file state of the run and the small
// helpers every window of the tool uses on a clock line.
//
// One ClockData value holds what the tool's windows share for the whole run (the table, the file state,
// the selected and dragged line, the week shown). Core procedures take it by reference; the program owns
// the live instance.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace zeb {

// The tool's own title (boxes that carry "the program's title").
inline constexpr const char* ClockToolTitle = "HOURVANE";

// Lines held by the table, whatever the model; only 0..MaxClockLines - 1 take part in the time program.
inline constexpr std::size_t ClockTableSize = 100;
// Bytes of one clock line in the clock file.
inline constexpr std::size_t ClockLineBytes = 13;

// Chain bytes.
inline constexpr std::uint8_t ChainEnd = 254;      // Next of a chain's last line; Head of an empty table
inline constexpr std::uint8_t NotChained = 255;    // Next of a line that is in no chain

// The day-type table of a line (ClockLine.Table).
enum class ClockTableKind : std::uint8_t { Continue = 0, Workday = 1, Weekend = 2, Simulation = 3, Special = 4 };
inline constexpr int ClockTableKindCount = 5;
// Text numbers, by ClockTableKind, of the menu entry that adds a line to the table and of its filter caption.
inline constexpr std::array<int, ClockTableKindCount> ClockTableMenuTexts = {1003, 1005, 1006, 1007, 1004};
inline constexpr std::array<int, ClockTableKindCount> ClockTableShortTexts = {983, 984, 985, 986, 987};

// The unit of repetition of a line (ClockLine.RepeatKind); its display text is RepeatUnitNames[kind].
enum class RepeatKind : std::uint8_t {
    Once = 0,
    Minutes = 1,
    Hours = 2,
    Days = 3,
    Weeks = 4,
    Months = 5,
    Workdays = 6,
    WeekendDays = 7,
};
inline constexpr int RepeatKindCount = 8;

// One line of the time program: 13 bytes, in this order in the clock file.
struct ClockLine {
    std::uint8_t Minute = 0;       // 0..59
    std::uint8_t Hour = 0;         // 0..23
    std::uint8_t Day = 0;          // reference date: day of month 1..31
    std::uint8_t Month = 0;        // 1..12
    std::uint8_t Year = 0;         // year Mod 100
    std::uint8_t Table = 0;        // ClockTableKind
    std::uint8_t RepeatKind = 0;   // a RepeatKind value
    std::uint8_t RepeatCount = 0;  // units between two occurrences (unused when RepeatKind is Once)
    std::uint8_t Kind = 0;         // ElementKind of the function run; 0 = free line
    std::uint8_t Number = 0;       // element number
    std::uint8_t Level = 0;        // raw level: 0 off, 255 on, 3 uncoupled; dimmers a dim-level byte
    std::uint8_t Next = 0;         // chain link: next line of the same table, ChainEnd, NotChained
    std::uint8_t Head = 0;         // lines 0..4 only: first line of the chain of table 0..4, ChainEnd = empty

    bool IsUsed() const { return Kind != 0; }
    constexpr bool operator==(const ClockLine&) const = default;
};

using ClockLineArray = std::array<ClockLine, ClockTableSize>;

// The 13 bytes of a line in file order, and back.
std::array<std::uint8_t, ClockLineBytes> EncodeClockLine(const ClockLine& line);
ClockLine DecodeClockLine(std::span<const std::uint8_t, ClockLineBytes> bytes);

// The clock-file state of the run.
struct ClockStateRec {
    std::string ClkFileName;          // path of the current clock file; empty = none
    std::uint8_t ClkFormatFlag = 0;   // 1 = the current format; another value = an older file
    bool ClockModified = false;       // changed since last loaded from or saved to a clock file
    std::uint8_t TimeSetFlag = 0;     // 1 = send the PC's date and time with the table
};

// A local date and time of a clock line (no time zone: the central unit keeps local time).
using ClockDateTime = std::chrono::local_seconds;

// What the tool's windows share.
struct ClockData {
    ClockLineArray ClockTable{};
    ClockStateRec ClockState;
    int SelectedLine = 0;                  // 1-based line number of the selected line; 0 = none
    int DragLine = 0;                      // the line being dragged; 0 = none
    std::chrono::local_days WeekStart{};   // Monday 00:00 of the week shown

    // Run after the table was cleared or replaced as a whole (ClearClockTable, a clock file read): the
    // main window redraws the week and clears its selection and detail panel. May be empty.
    std::function<void()> TableReset;
};

// x of a line's time in week-view units: 20 + 20 Hour + Minute / 3, rounded (00:00 is 20, 23:59 is 500).
int ClockLineX(const ClockLine& line);
// The same for line i (0..99); 0 for an index outside the table.
int ClockLineX(const ClockData& data, int i);

// The two-digit year of a line as a full year: the year of that ending nearest to currentYear, that is
// within currentYear - 50 .. currentYear + 49 (in 2026: 76..99 are 1976..1999, 0..75 are 2000..2075), so
// that lines keep their dates when the century turns.
int ClockFullYear(int year, int currentYear);
// The line's reference date at its time of day, its year read in the century nearest to now. No value
// when the bytes form no valid date and time (a free line, a damaged file or block).
std::optional<ClockDateTime> ClockLineDate(const ClockLine& line, ClockDateTime now);
// The same for line i (0..99); no value for an index outside the table.
std::optional<ClockDateTime> ClockLineDate(const ClockData& data, int i, ClockDateTime now);
// The same two with the PC's clock as now (PcLocalTime).
std::optional<ClockDateTime> ClockLineDate(const ClockLine& line);
std::optional<ClockDateTime> ClockLineDate(const ClockData& data, int i);

// The PC's local date and time, to the second.
ClockDateTime PcLocalTime();

// True for a used line that names a moment that does not exist: its time of day is not one (Hour above
// 23 or Minute above 59), or its reference date is not a date (31.02, 00.00.00) in a table whose lines
// keep their date (every table but Workday and Weekend, whose date the date rules replace). Such a line
// has no marker, cannot be selected and is never sent.
bool ClockLineImpossible(const ClockLine& line, ClockDateTime now);
// Frees (Kind 0, every other byte kept) the impossible lines among 0..lineCount - 1; returns how many.
int FreeImpossibleClockLines(ClockLineArray& table, int lineCount, ClockDateTime now);

// 0 when the two date-times are equal, -1 when they differ (never 1).
int CompareClockDates(ClockDateTime a, ClockDateTime b);

// Frees every line: RepeatKind, RepeatCount, Kind, Number and Level become 0 (time, date, table, Next and
// Head keep their bytes); SelectedLine becomes 0 and TableReset runs. ClockModified is left alone.
void ClearClockTable(ClockData& data);

}  // namespace zeb
