#pragma once
// The clock transfer without its dialog: block 18 alone, sent as the clock transfer dialog's OK sends it
// (the reference dates normalised against now, the block built, trailing zero bytes dropped) or received
// and parsed into the clock table. The dialog and the test-only command line both use it.
//
// A send works on a copy of the table: only a completed send keeps the normalised dates (and the chains
// the block was built with) and then marks the table modified when the normalisation moved or freed a
// line; a failed or stopped send leaves the table as it was. A receive normalises nothing; a completed one
// replaces lines 0..MaxClockLines - 1.

#include "centraltables/CommBlocks.h"
#include "clocktool/ClockDates.h"
#include "clocktool/ClockTable.h"

namespace zeb {

struct Installation;
class TransferLink;

// Fills store for the send of block 18 from work at now: work's dates normalised, store dimensioned to
// blocks 0..20 (LastBlock 20), block 18 built (with the PC clock when work.ClockState.TimeSetFlag is 1)
// and copied to its transmit area, CommTotalBytes its transmit length. Returns what the normalisation did.
ClockNormaliseResult PrepareClockSend(CommStore& store, ClockData& work, const Installation& inst, ClockDateTime now);

// Sends the clock table on link (at most 11 attempts, the final error shown by the link). 0 on success.
int SendClockTable(TransferLink& link, ClockData& data, const Installation& inst, ClockDateTime now);
// Receives block 18 on link (at most 4 attempts) and parses it into the table. 0 on success.
int ReceiveClockTable(TransferLink& link, ClockData& data, const Installation& inst);

}  // namespace zeb
