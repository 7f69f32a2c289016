#pragma once
// The rules of the clock line editor (FrmClkEdit) without its window: which controls show for the
// current choices, the icon, the level a line keeps when its element changes, and the reference date that
// OK stores. The dialog reads its controls into a ClockEditChoice, asks these functions and shows the
// answer.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clocktool/ClockTable.h"

namespace zeb {

// The group the editor lists an element kind under: 65 for the sensor functions (21..27), 66 for the
// audio commands (32..49), else the kind itself.
int ClockEditGroupOf(int kind);

// The current choices of the dialog.
struct ClockEditChoice {
    bool GroupChosen = false;
    std::optional<std::int32_t> ElementData;  // item data of the chosen element (kind * 256 + number)
    std::int32_t LevelTag = 0;                // the level box's tag: target kind * 256 + level byte
    int Table = 0;                            // the first table option that is set
    int RepeatUnit = 0;                       // list index of the repeat unit (= RepeatKind)
    std::string RepeatText;                   // the repeat count box's text
};

// What ShowSetting shows.
struct ClockEditSetting {
    bool LevelShown = false;   // LblLvl, TxtLvl and UpdLvl
    int Icon = 0;              // image of ImgClk shown in VLAG; 0 = VLAG hidden
    std::optional<std::int32_t> ForcedLevelTag;  // the level box's tag becomes this (kind * 256 + 255)
    bool RepeatShown = false;       // LblRepeat and CboRepeat
    bool RepeatCountShown = false;  // TxtRepeat and UpdRepeat
    bool DateShown = false;         // LblDate and DatePic
    // LblTijd and TimePic are always shown.
};

ClockEditSetting ClockEditShowSetting(const ClockEditChoice& choice);

// True when a level byte is one the level box of that target kind shows as a value of its own: relays
// On, Off and Uncoupled; dimmers (and kind 6) a percentage of the dim-level table or Uncoupled; the buzzer
// any byte; button simulation a key 1..8; the motor direction Up or Down; every other kind On or Off.
bool ClockLevelFits(int targetKind, int level);
// The level a line takes when its element changes to one of targetKind: the old level byte when it
// fits the new kind, else the new kind's default (key 1 for button simulation, On for every other kind).
int ClockEditLevelForKind(int targetKind, int oldLevel);

// What OK stores as the line's table (shownCount 5) or repeat unit (shownCount 8): the one that the table
// options or the repeat list show, except that a stored value they cannot show (a table above 4, a repeat
// unit above 7: such a line opens showing the Continue table or "Once") stays while the installer has not
// chosen in them.
int ClockEditKeptChoice(int shown, int stored, int shownCount, bool chosenIn);

// The reference date that OK stores for table t with the date chosen, the time typed, the repeat unit and
// count chosen, measured against the Monday of the current week (of now):
// - tables 1 and 2: the Sunday before that Monday, at the typed time;
// - tables 0, 3 and 4: the chosen date at the typed time, moved back by whole repeat intervals while it
//   is later than that Monday 00:00 (with "Once" it stays). The time moves with the steps, so a minute or
//   hour repeat keeps its series.
ClockDateTime ClockEditReferenceDate(int table, std::chrono::local_days chosen, int hour, int minute, int repeatKind,
                                     int count, ClockDateTime now);

// ---- The typed date and time ----------------------------------------------------------------------------
// The editor takes a date and a time as typed and never turns them into another date or time: a text that
// is one is shown in the fields' own form when the field is left ("1.4.2024" as "01-04-2024", "930" as
// "09:30"); any other text stays as typed, and OK refuses it with a message.

// A date typed into the date field: day, month and year in this order, as digits separated by "-", ".",
// "/" or blanks ("31-02-2027", "1.4.2024"), or written together as ddmmyyyy or ddmmyy; a two-digit year
// lies in 2000..2099. No value for any other text, and for a day that the month lacks (31-02-2027).
std::optional<std::chrono::year_month_day> ParseClockEditDate(std::string_view text);
// A time of day typed into the time field: hours and minutes separated by ":" or "." ("9:30", "09.30"),
// written together as hmm or hhmm ("930", "0930"), or the hour alone ("9"). No value for any other text,
// and for an hour above 23 or a minute above 59.
std::optional<std::chrono::minutes> ParseClockEditTime(std::string_view text);

// The fields' own forms: "dd-mm-yyyy" and "hh:mm".
std::string ClockEditDateText(std::chrono::local_days day);
std::string ClockEditTimeText(std::chrono::minutes timeOfDay);

// OK's refusals: a date text that names no date, a date outside the range the editor offers (first..last),
// a time text that names no time of day.
std::string ClockEditBadDateText(std::string_view typed);
std::string ClockEditDateRangeText(std::chrono::local_days first, std::chrono::local_days last);
std::string ClockEditBadTimeText(std::string_view typed);

}  // namespace zeb
