#pragma once
// Clock lines for the clock tool's tests (header-only; the tests that use it link the clock core).

#include "clocktool/ClockDates.h"
#include "clocktool/ClockTable.h"

namespace zeb::testing {

// A used clock line: the function (kind, number, level), its table and repeat, dated at `when` (date and
// time of day).
inline ClockLine MakeClockLine(int kind, int number, int level, int table, int repeatKind, int count,
                               ClockDateTime when) {
    ClockLine l;
    l.Kind = static_cast<std::uint8_t>(kind);
    l.Number = static_cast<std::uint8_t>(number);
    l.Level = static_cast<std::uint8_t>(level);
    l.Table = static_cast<std::uint8_t>(table);
    l.RepeatKind = static_cast<std::uint8_t>(repeatKind);
    l.RepeatCount = static_cast<std::uint8_t>(count);
    StoreLineDateTime(l, when);
    return l;
}

}  // namespace zeb::testing
