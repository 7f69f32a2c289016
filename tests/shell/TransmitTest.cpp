// The main window's Transmit with the program's own transfer dialog: a send to the simulated central unit
// over a pseudo-terminal sets CentralUpToDate and leaves the installation unchanged; a receive replaces
// the installation and marks it modified.

#include <QtTest>

#include <algorithm>
#include <cstring>

#include "centraltables/CentralTables.h"
#include "link/LivePoll.h"
#include "link/ui/LiveLink.h"
#include "link/ui/LivePollTimer.h"
#include "shell/FrmBrindel.h"
#include "tests/shell/UnitOnLine.h"
#include "tests/support/TablesFixture.h"

using namespace zeb;

using zebtest::TransferDialogDriver;
using Rig = zebtest::UnitOnLine;

class TransmitTest : public QObject {
    Q_OBJECT
private slots:
    void sendThenReceive();
    void pollStartsOverAfterTheDialog();
};

void TransmitTest::sendThenReceive() {
    Rig rig;
    QVERIFY(rig.Start());
    ProgramData& data = rig.data;
    sim::SimCentral& unit = rig.central;
    sim::PtyPeer& peer = rig.peer;
    RecordingPrompter& prompter = rig.prompter;
    Hooks().PollLiveStates = [] {};
    QVERIFY(Hooks().ShowTransferDialog);
    FrmBrindel window(data);

    // Send.
    {
        TransferDialogDriver send("cmdSendOK");
        window.MnuCommunicationTransmit_Click();
        QVERIFY(send.Pressed);
        QVERIFY2(!send.TimedOut, "the send did not end");
    }
    QVERIFY(prompter.Boxes.empty());
    QVERIFY(data.CentralUpToDate);
    QVERIFY(!window.InstallationModified());
    QCOMPARE(peer.With([&] { return unit.CompletedTransfers; }), 1);

    // Receive what another installation put into the unit.
    CommStore other;
    BuildAllTables(other, zebtest::FullInstallation(3, 5));
    peer.With([&] {
        for (int t = 0; t <= 20; ++t) {
            const CommArea& tx = other.CommBlocks[static_cast<size_t>(t)].TxArea;
            unit.Blocks[static_cast<size_t>(t)].assign(tx.Data.begin(), tx.Data.begin() + tx.Len);
        }
    });
    {
        TransferDialogDriver receive("CmdRcv");
        window.MnuCommunicationTransmit_Click();
        QVERIFY(receive.Pressed);
        QVERIFY2(!receive.TimedOut, "the receive did not end");
    }
    QVERIFY(prompter.Boxes.empty());
    QVERIFY(window.InstallationModified());
    QCOMPARE(data.Inst.Flags[1].Name.TrimmedString(), std::string("Flags 1"));
    CommStore now;
    BuildAllTables(now, data.Inst);
    for (int t : {0, 9, 10})
        QVERIFY(std::equal(now.CommBlocks[static_cast<size_t>(t)].TxArea.Data.begin(),
                           now.CommBlocks[static_cast<size_t>(t)].TxArea.Data.begin() +
                               other.CommBlocks[static_cast<size_t>(t)].TxArea.Len,
                           other.CommBlocks[static_cast<size_t>(t)].TxArea.Data.begin()));
}

// The poll was in the middle of its sweep when Transmit lent the port to the transfer dialog. Whatever
// the dialog did (a send, a cancel), the poll starts over at once: the port is open again and probed when
// Transmit returns, and the on-line test's next switch reaches the unit.
void TransmitTest::pollStartsOverAfterTheDialog() {
    Rig rig;
    QVERIFY(rig.Start());
    ProgramData& data = rig.data;
    sim::PtyPeer& peer = rig.peer;
    FrmBrindel window(data);
    auto liveFrames = [&] { return peer.With([&] { return rig.live.Frames; }); };

    // The poll connects as at start-up and sweeps.
    peer.With([&] { rig.unit.Live = true; });
    window.Conn()->start();
    window.Poll()->Step();
    QVERIFY(QTest::qWaitFor([&] { return data.LivePoll.LivePollMode == LivePollRelays && data.LivePoll.LivePollIndex >= 3; },
                            5000));

    for (const char* button : {"cmdSendOK", "cmdSendCancel"}) {
        peer.With([&] { rig.unit.Live = std::strcmp(button, "cmdSendOK") != 0; });
        const size_t framesBefore = liveFrames().size();
        {
            TransferDialogDriver driver(button);
            window.MnuCommunicationTransmit_Click();
            QVERIFY(driver.Pressed);
            QVERIFY2(!driver.TimedOut, button);
        }
        peer.With([&] { rig.unit.Live = true; });
        QVERIFY2(window.MXocx()->IsOpen(), button);
        QVERIFY(window.Conn()->isActive());
        QCOMPARE(data.LivePoll.LivePollMode, LivePollRelays);
        QCOMPARE(data.LivePoll.LivePollIndex, 0);
        QCOMPARE(window.MXocx()->SetRelay(2, 1), 0);
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto frames = liveFrames();
                return std::find(frames.begin() + static_cast<std::ptrdiff_t>(framesBefore), frames.end(),
                                 sim::LiveFrameBytes({1, 1, 2, 1})) != frames.end();
            },
            2000));
    }
    QCOMPARE(peer.With([&] { return rig.central.CompletedTransfers; }), 1);
    QVERIFY(rig.prompter.Boxes.empty());
    window.Conn()->stop();
}

QTEST_MAIN(TransmitTest)
#include "TransmitTest.moc"
