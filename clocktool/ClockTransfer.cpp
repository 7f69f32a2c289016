/*
 * Sends or receives the clock table over a link as one block, through a CommStore that lives only
 * for the call. A send prepares a private copy and takes its table over once the link reports 0; a
 * receive parses straight into the caller's data, also only after 0.
 */
#include "clocktool/ClockTransfer.h"

#include "centraltables/CentralTables.h"
#include "clocktool/ClockBlock.h"
#include "link/Transfer.h"
#include "model/Installation.h"

namespace zeb {

ClockNormaliseResult PrepareClockSend(CommStore& store, ClockData& work, const Installation& inst, ClockDateTime now) {
    // Must precede BuildClockBlock, which builds the block from work.
    const ClockNormaliseResult r = NormaliseClockDates(work.ClockTable, ClockLinesInUse(inst), now);
    store.Dimension(CommBlockCount - 1);
    store.LastBlock = CommBlockCount - 1;
    BuildClockBlock(store, work, inst, ClockBlock, now);
    store.CommTotalBytes = 0;
    CommBlock& block = store.CommBlocks[static_cast<std::size_t>(ClockBlock)];
    PrepareSendBuffer(ClockBlock, block);
    store.CommTotalBytes += block.TxArea.Len;
    return r;
}

int SendClockTable(TransferLink& link, ClockData& data, const Installation& inst, ClockDateTime now) {
    ClockData work;
    work.ClockTable = data.ClockTable;
    work.ClockState = data.ClockState;
    CommStore store;
    const ClockNormaliseResult r = PrepareClockSend(store, work, inst, now);
    const int result = link.SendInstallation(store, ClockBlock);
    if (result != 0) return result;
    data.ClockTable = work.ClockTable;
    // The flag is set here but not cleared: unsaved changes from before the send stay marked.
    if (r.Changed()) data.ClockState.ClockModified = true;
    return 0;
}

int ReceiveClockTable(TransferLink& link, ClockData& data, const Installation& inst) {
    CommStore store;
    const int result =
        link.ReceiveInstallation(store, ClockBlock, [](CommStore& s) { s.Dimension(CommBlockCount - 1); });
    if (result != 0) return result;
    ParseClockBlock(store, data, inst, ClockBlock);
    return 0;
}

}  // namespace zeb
