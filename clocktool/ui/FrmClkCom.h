#pragma once
// The clock tool's transfer dialog: the configuration program's transfer dialog (the same port, baud-rate
// and modem settings, Cancel, closing and modem programming) whose OK sends the clock table to the
// central unit as block 18 (optionally with the PC's clock, check box ChkTimeSet) or, with the tag "R",
// receives block 18 into the clock table. Its own receive button is hidden.
//
// A send normalises the reference dates of a copy of the table against now and keeps them only when the
// send completed (the table is then marked modified if a line was moved or freed); a receive normalises
// nothing. A failed attempt leaves the dialog open (OK reads "Retry" after a failed send).

#include <functional>

#include "clocktool/ClockTable.h"
#include "link/ui/FrmCom.h"

namespace zeb {

class FrmClkCom : public FrmCom {
    Q_OBJECT
public:
    FrmClkCom(ClockData& data, Installation& inst, AppStateRec& app, QWidget* parent = nullptr);

    // "R" receives the clocks; any other tag sends them.
    void SetTag(const QString& tag) { SetMode(tag); }
    // The PC's local time (tests fix it).
    std::function<ClockDateTime()> Now;

    void cmdSendOK_Click() override;

private:
    ClockData& data_;
    bool unusedUpToDate_ = false;  // the configuration program's state; the clock transfer leaves it alone
};

// Shows the clock transfer dialog modally with tag "R" (receive) or "T" (send); true when the table was
// received.
bool ShowClockTransferDialog(QWidget* parent, ClockData& data, Installation& inst, AppStateRec& app, bool receive);

}  // namespace zeb
