// The main window's Transmit with the program's own transfer dialog: a send to the simulated central unit
// over a pseudo-terminal sets CentralUpToDate and leaves the installation unchanged; a receive replaces
// the installation and marks it modified.

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstring>

#include "centraltables/CentralTables.h"
#include "link/LivePoll.h"
#include "link/ui/FrmCom.h"
#include "link/ui/LiveLink.h"
#include "link/ui/LivePollTimer.h"
#include "model/IniFile.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "shell/BrindelMain.h"
#include "shell/FrmBrindel.h"
#include "shell/ProgramData.h"
#include "shell/ShellHooks.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimCentral.h"
#include "tests/support/SimLive.h"
#include "tests/support/TablesFixture.h"

using namespace zeb;

namespace {

// Presses a button of the transfer dialog as soon as the dialog is shown (looked for every few
// milliseconds, so it does not matter what runs the event loop first), and if the dialog is still open
// after patienceMs asks a running transfer to stop and closes the dialog: a transfer that does not end
// then fails the test at once instead of holding it until the test time-out.
class TransferDialogDriver : public QObject {
public:
    explicit TransferDialogDriver(const char* button, int patienceMs = 30000)
        : button_(button), patience_(patienceMs) {
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(10);
        clock_.start();
    }

    bool Pressed = false;
    bool TimedOut = false;

private:
    void Tick() {
        FrmCom* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<FrmCom*>(w); d && d->isVisible()) dialog = d;
        if (!dialog) {
            if (Pressed || clock_.elapsed() > patience_) timer_.stop();
            return;
        }
        if (!Pressed) {
            Pressed = true;
            QPointer<QPushButton> b = dialog->findChild<QPushButton*>(button_);
            QTimer::singleShot(0, dialog, [b] {
                if (b) b->click();
            });
            return;
        }
        if (clock_.elapsed() > patience_) {
            TimedOut = true;
            dialog->cmdSendCancel_Click();    // stops a running transfer
            dialog->done(QDialog::Rejected);  // and leaves the dialog whatever it would say to a close
        }
    }

    const char* button_;
    int patience_;
    QElapsedTimer clock_;
    QTimer timer_;
};

// A unit that speaks the transfer protocol or the live link on one line, whichever it is switched to.
class SwitchedUnit : public sim::ByteHandler {
public:
    SwitchedUnit(sim::ByteHandler& transfer, sim::ByteHandler& live) : transfer_(transfer), live_(live) {}
    void OnByte(uint8_t b, sim::SimOutput& out) override { (Live ? live_ : transfer_).OnByte(b, out); }
    bool Live = false;

private:
    sim::ByteHandler& transfer_;
    sim::ByteHandler& live_;
};

sim::SimCentralConfig CentralConfig() {
    sim::SimCentralConfig config;
    config.Settings.CallBackPassword = "TESTWORD";
    return config;
}

// A settings file of its own and the unit on a pseudo-terminal as port 2, knowing the call-back password
// the settings give; the program's data hold an empty QUILLA installation at 19200 baud on that port, and
// the program's own windows are registered.
struct Rig {
    QTemporaryDir dir;
    std::string ini = dir.filePath("Brindel.ini").toStdString();
    sim::SimCentral central{CentralConfig()};
    sim::SimLive live;
    SwitchedUnit unit{central, live};
    sim::PtyPeer peer{unit};
    RecordingPrompter prompter;
    ScopedPrompter scoped{prompter};
    ProgramData& data = Program();

    // False when the line or the settings could not be set up.
    bool Start() {
        SetLanguageOffset(0);
        qputenv("ZEB_INI", QByteArray::fromStdString(ini));
        if (!WriteSetting("Link", "CallBackPassword", "TESTWORD", ini) || !peer.Start() ||
            !WriteSetting("Ports", "COM2", peer.SlavePath(), ini)) {
            return false;
        }
        data = ProgramData{};
        data.Inst = zebtest::EmptyInstallation(3);
        data.Inst.SystemSettings.BaudRate = 19200;
        data.App.ComPortNumber = 2;
        Hooks() = ShellHooks{};
        RegisterProgramWindows();
        return true;
    }
    ~Rig() { Hooks() = ShellHooks{}; }
};

}  // namespace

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
