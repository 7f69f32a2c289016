#pragma once
// Data block 18: the clock table in the form the central unit keeps it.
//
// N = MaxClockLines of the selected model (100 or 50); the image has 13 N + 12 bytes, one byte per value:
//   7 i .. 7 i + 6   line i: Hour, Minute, Day, Month, 0, Year, Table
//   7 N + i          RepeatKind of line i
//   8 N + i          RepeatCount
//   9 N + i          Kind (0 = free line)
//   10 N + i         Number
//   11 N + i         level in its wire form: dimmers (kind 2) as a percentage (105 = uncoupled);
//                    other kinds 255 as 1, any other value unchanged
//   12 N + i         Next: chain link, 254 = end of the chain, 255 = in no chain
//   13 N + t         head of the chain of table t (0..4), 254 = empty table
//   13 N + 5 .. +11  PC clock: hour, minute, day, month, second, year mod 100, weekday (1 = Sunday);
//                    seven zeros when the unit's clock is not to be set
// Lines N..99 of the table are neither sent nor changed by a receive.

#include <cstdint>

#include "centraltables/CommBlocks.h"
#include "clocktool/ClockTable.h"

namespace zeb {

struct Installation;

// The number of table lines that the selected model uses (MaxClockLines, kept within the table).
int ClockLinesInUse(const Installation& inst);
// Length of the image for n lines.
constexpr int ClockBlockLength(int n) { return 13 * n + 12; }

// The level of a line as the central unit receives it, and back.
std::uint8_t ClockLevelToWire(std::uint8_t kind, std::uint8_t level);
std::uint8_t ClockLevelFromWire(std::uint8_t kind, std::uint8_t wire);

// Relinks the used lines 0..N-1 into one chain per table, in increasing line number: Next and Head of
// lines 0..N-1 are rewritten (Head only in lines 0..4). A used line whose Table is not 0..4 is in no chain.
void LinkClockChains(ClockLineArray& table, int lineCount);

// Writes the image of the table into the build area of block (length 13 N + 12), relinking the chains on
// the way. When ClockState.TimeSetFlag is 1 the PC clock bytes carry now, else they are zero. Nothing
// happens for a block the store does not hold.
void BuildClockBlock(CommStore& store, ClockData& data, const Installation& inst, int block, ClockDateTime now);

// Reads the image in the receive area of block into lines 0..N-1 of the table: every field of those lines
// (Head only in lines 0..4). Positions the unit did not send read as the zeros the receive left there.
// Nothing happens for a block the store does not hold.
void ParseClockBlock(const CommStore& store, ClockData& data, const Installation& inst, int block);

}  // namespace zeb
