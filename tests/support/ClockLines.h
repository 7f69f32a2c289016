#pragma once
// Clock lines for the clock tool's tests, built from a date and time (header only).

#include <chrono>

#include "clocktool/ClockTable.h"

namespace zebtest {

// Thursday 17 December 2026, 09:00: the current week runs from Monday 14 to Sunday 20 December.
inline const zeb::ClockDateTime ClockNow = std::chrono::local_days{std::chrono::year{2026} / 12 / 17} +
                                           std::chrono::hours{9};

// A used line (kind, number and level default to relay 1 switched on) of a table with its repeat, its
// reference date and time of day.
inline zeb::ClockLine ClockLineAt(int table, int repeatKind, int repeatCount, std::chrono::year_month_day date,
                                  int hour, int minute, int kind = 1, int number = 1, int level = 255) {
    zeb::ClockLine l;
    l.Kind = static_cast<std::uint8_t>(kind);
    l.Number = static_cast<std::uint8_t>(number);
    l.Level = static_cast<std::uint8_t>(level);
    l.Table = static_cast<std::uint8_t>(table);
    l.RepeatKind = static_cast<std::uint8_t>(repeatKind);
    l.RepeatCount = static_cast<std::uint8_t>(repeatCount);
    l.Day = static_cast<std::uint8_t>(static_cast<unsigned>(date.day()));
    l.Month = static_cast<std::uint8_t>(static_cast<unsigned>(date.month()));
    l.Year = static_cast<std::uint8_t>(static_cast<int>(date.year()) % 100);
    l.Hour = static_cast<std::uint8_t>(hour);
    l.Minute = static_cast<std::uint8_t>(minute);
    return l;
}

}  // namespace zebtest
