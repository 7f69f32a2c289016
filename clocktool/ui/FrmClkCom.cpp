/*
 * Moves the clock table between the program and the central unit from a modal dialog built on the
 * shared transfer dialog. ShowClockTransferDialog passes the direction as a tag; the OK handler
 * reads it back, opens a line and runs the receive or the send. Result 0 closes the dialog, any
 * other result returns it to idle for another attempt.
 */
#include "clocktool/ui/FrmClkCom.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "clocktool/ClockBlock.h"
#include "clocktool/ClockTransfer.h"
#include "link/LinkSettings.h"
#include "link/Transfer.h"
#include "model/Strings.h"
#include "model/ui/WaitPointer.h"

namespace zeb {

FrmClkCom::FrmClkCom(ClockData& data, Installation& inst, AppStateRec& app, QWidget* parent)
    : FrmCom(inst, app, unusedUpToDate_, parent), Now(PcLocalTime), data_(data) {
    ChkTimeSet->setChecked(data_.ClockState.TimeSetFlag == 1);
    ChkTimeSet->setVisible(true);
    CmdRcv->setVisible(false);
    adjustSize();
}

void FrmClkCom::cmdSendOK_Click() {
    if (busy_) return;
    const bool receive = Mode() == "R";
    const ClockDateTime now = Now();
    // Stored before the result is known, so the choice survives a failed attempt.
    data_.ClockState.TimeSetFlag = ChkTimeSet->isChecked() ? 1 : 0;
    SetBusy(true);
    StoreModemFields();
    stopRequested_ = false;
    ShowProgressText(0, QString::fromStdString(GetText(674) + ": " + GetText(670)));
    {
        WaitPointer busy;
        QCoreApplication::processEvents();
    }
    if (!receive) ShowProgressText(0, QString::fromStdString(GetText(674) + ": 0%"));

    std::unique_ptr<SerialLine> line = MakeLine();
    TransferLink link(*line, ReadLinkSettings());
    PrepareLink(link);
    // Carries over a stop asked for while events were processed above, when link_ did not point to
    // this link yet.
    link.StopComm = stopRequested_;
    link_ = &link;
    // The send normalises a copy of the table and keeps it only when the block went through; the receive
    // replaces the table's lines only when the block arrived.
    const int result = receive ? ReceiveClockTable(link, data_, inst_) : SendClockTable(link, data_, inst_, now);
    // The link is a local object, so the member pointer must not outlast it.
    link_ = nullptr;
    line.reset();
    if (result == 0) {
        sent_ = !receive;
        received_ = receive;
        busy_ = false;
        accept();
        return;
    }
    RestoreIdle(cmdSendOK);
}

bool ShowClockTransferDialog(QWidget* parent, ClockData& data, Installation& inst, AppStateRec& app, bool receive) {
    FrmClkCom dialog(data, inst, app, parent);
    dialog.SetTag(receive ? "R" : "T");
    dialog.exec();
    return dialog.Received();
}

}  // namespace zeb
