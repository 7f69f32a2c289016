// The live poll while the installer clicks. A click that is waiting when a poll step starts is handled
// after the step, by the loop that was running, so a window it opens never holds up the poll; and the
// list window's Switch ON, after its test transfer, reaches the unit, or the installer is told that it
// did not. The clicks go through the window system's queue, as the installer's do, with the unit on a
// pseudo-terminal.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/lists/FrmList.h"
#include "link/LivePoll.h"
#include "link/ui/LiveLink.h"
#include "link/ui/LivePollTimer.h"
#include "model/Kinds.h"
#include "model/Models.h"
#include "model/NameTables.h"
#include "shell/FrmBrindel.h"
#include "tests/shell/UnitOnLine.h"
#include "tests/support/SampleInstallation.h"
#include "tests/support/ui/QueuedInput.h"

using namespace zeb;
using zeb::sim::LiveFrameBytes;
using zeb::test::QueueClick;

namespace {

// The sample house (MAGNORA: a sweep of about two minutes) on the unit's line, the main window shown and
// its poll sweeping, as a while after start-up.
struct PollOnLine {
    zebtest::UnitOnLine rig;
    std::unique_ptr<FrmBrindel> window;

    bool Start() {
        if (!rig.Start()) return false;
        ApplyLanguage(TableMode{});
        window = std::make_unique<FrmBrindel>(rig.data);  // its Load selects QUILLA; the house comes after it
        zeb::testing::MakeSampleInstallation(rig.data.Inst, rig.data.App);
        rig.data.Inst.SystemSettings.BaudRate = 19200;
        rig.data.App.ComPortNumber = 2;
        rig.peer.With([&] {
            rig.central.Config.CentralModel = ModelIndex::Magnora;
            rig.unit.Live = true;
        });
        RegisterListWindows(window->ShellContext());
        window->UpdateAvailableCommands();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return false;
        window->Conn()->start();
        window->Poll()->Step();
        return QTest::qWaitFor(
            [&] { return rig.data.LivePoll.LivePollMode == LivePollRelays && rig.data.LivePoll.LivePollIndex >= 3; },
            5000);
    }
    ~PollOnLine() {
        if (window) {
            window->Conn()->stop();
            window->MXocx()->EndComm();
        }
    }

    QWidget* OutputsButton() const {
        return window->findChild<QToolBar*>()->widgetForAction(window->ToolbarButton(6));
    }
    std::size_t Queries() { return rig.peer.With([&] { return rig.live.Queries.size(); }); }
    std::vector<std::string> Frames() { return rig.peer.With([&] { return rig.live.Frames; }); }
    bool SawFrame(const std::string& frame) {
        const auto frames = Frames();
        return std::find(frames.begin(), frames.end(), frame) != frames.end();
    }
};

FrmList* OpenListWindow() { return qobject_cast<FrmList*>(QApplication::activeModalWidget()); }

// Acts on the list window from whatever loop runs while it is open (the main loop's, or one inside a
// poll step): every 10 ms it hands the window to `act`, which says when it is done; then it closes the
// window. Gives up after patienceMs.
class ListWindowDriver : public QObject {
public:
    ListWindowDriver(std::function<bool(FrmList&)> act, int patienceMs) : act_(std::move(act)), patience_(patienceMs) {
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(10);
        clock_.start();
    }
    bool Done = false;
    bool Opened = false;

private:
    void Tick() {
        if (Done) return;
        FrmList* list = OpenListWindow();
        if (list) Opened = true;
        if (clock_.elapsed() > patience_ || (list && act_(*list))) {
            Done = true;
            timer_.stop();
            if (list) QTimer::singleShot(0, list, [list] { list->cmdListOK_Click(); });
        }
    }
    std::function<bool(FrmList&)> act_;
    int patience_;
    QElapsedTimer clock_;
    QTimer timer_;
};

int RowOf(const FrmList& list, int key) {
    for (int r = 1; list.RowKey(r) != 0; ++r)
        if (list.RowKey(r) == key) return r;
    return 0;
}

// Selects relay 1 (the sample's hall light) and queues a click on Switch ON; false when either is missing.
bool QueueSwitchOnOfRelay1(FrmList& list) {
    const int row = RowOf(list, ElementKey(ElementKind::Relay, 1));
    if (row == 0) return false;
    list.SelectRow(row);
    return QueueClick(list.findChild<QPushButton*>("CmdOn"));
}

}  // namespace

class LivePollInputTest : public QObject {
    Q_OBJECT
private slots:
    void listWindowOpenedWhileAQueryWaitsKeepsThePoll();
    void switchOnAfterTheTestTransferReachesTheUnit_data();
    void switchOnAfterTheTestTransferReachesTheUnit();
    void switchThatCouldNotBeSentAfterTheTestTransferIsTold();
};

// The Outputs button is clicked just as a tick's step sends its query. The list window opens once the
// step has ended, and the unit goes on receiving the sweep's queries while the window is open.
void LivePollInputTest::listWindowOpenedWhileAQueryWaitsKeepsThePoll() {
    PollOnLine p;
    QVERIFY(p.Start());
    std::size_t atOpen = 0;
    std::size_t twoSecondsLater = 0;
    QElapsedTimer open;
    ListWindowDriver driver(
        [&](FrmList&) {
            if (!open.isValid()) {
                open.start();
                atOpen = p.Queries();
                return false;
            }
            if (open.elapsed() < 2000) return false;
            twoSecondsLater = p.Queries();
            return true;
        },
        10000);
    QVERIFY(QueueClick(p.OutputsButton()));
    p.window->Poll()->Step();
    QVERIFY(QTest::qWaitFor([&] { return driver.Done; }, 12000));
    QVERIFY(driver.Opened);
    QVERIFY2(twoSecondsLater >= atOpen + 4,
             qPrintable(QString("%1 queries in 2 s with the list window open").arg(twoSecondsLater - atOpen)));
    QCOMPARE(p.rig.data.LivePoll.LivePollMode, LivePollRelays);
    QVERIFY(p.window->Conn()->isActive());
}

void LivePollInputTest::switchOnAfterTheTestTransferReachesTheUnit_data() {
    QTest::addColumn<bool>("asAStepStarts");
    QTest::newRow("click served by the list window") << false;
    QTest::newRow("click waiting as a step starts") << true;
}

// The unit does not hold the installation. Switch ON on relay 1 (clicked as the list window waits for
// input, or just as a step of the poll sends its query) shows the transfer dialog, whose Send puts the
// installation into the unit; then the switch reaches the unit.
void LivePollInputTest::switchOnAfterTheTestTransferReachesTheUnit() {
    QFETCH(bool, asAStepStarts);
    PollOnLine p;
    QVERIFY(p.Start());
    p.rig.data.CentralUpToDate = false;
    p.rig.peer.With([&] { p.rig.unit.LiveAfterTransfer = true; });
    const std::string relayOn = LiveFrameBytes({1, 1, 1, 1});

    zebtest::TransferDialogDriver send("cmdSendOK", 30000,
                                       [&](FrmCom&) { p.rig.peer.With([&] { p.rig.unit.Live = false; }); });
    bool clicked = false;
    QElapsedTimer sinceTransfer;
    ListWindowDriver driver(
        [&](FrmList& list) {
            if (!clicked) {
                if (!QueueSwitchOnOfRelay1(list)) return true;
                clicked = true;
                if (asAStepStarts) p.window->Poll()->Step();
                return false;
            }
            if (!sinceTransfer.isValid() && p.rig.peer.With([&] { return p.rig.central.CompletedTransfers; }) > 0)
                sinceTransfer.start();
            return p.SawFrame(relayOn) || (sinceTransfer.isValid() && sinceTransfer.elapsed() > 3000);
        },
        45000);
    QVERIFY(QueueClick(p.OutputsButton()));
    QVERIFY(QTest::qWaitFor([&] { return driver.Done; }, 50000));
    QVERIFY(clicked);
    QVERIFY(send.Pressed);
    QVERIFY2(!send.TimedOut, "the send did not end");
    QCOMPARE(p.rig.peer.With([&] { return p.rig.central.CompletedTransfers; }), 1);
    QVERIFY(p.rig.data.CentralUpToDate);
    QVERIFY2(p.SawFrame(relayOn), "the switch did not reach the unit");
    QVERIFY(p.rig.prompter.Boxes.empty());
    QVERIFY(p.window->MXocx()->IsOpen());
}

// The unit's port is gone while the transfer dialog is open (here: the settings map port 2 to a device
// that does not exist), and the dialog is cancelled. The poll cannot reopen the live link, so the switch
// cannot go out: the installer is told which element was not switched, and nothing reaches the unit later.
void LivePollInputTest::switchThatCouldNotBeSentAfterTheTestTransferIsTold() {
    PollOnLine p;
    QVERIFY(p.Start());
    p.rig.data.CentralUpToDate = false;
    const std::string gone = p.rig.dir.filePath("gone").toStdString();
    zebtest::TransferDialogDriver cancel("cmdSendCancel", 30000,
                                         [&](FrmCom&) { QVERIFY(WriteSetting("Ports", "COM2", gone, p.rig.ini)); });
    bool clicked = false;
    QElapsedTimer sinceClick;
    ListWindowDriver driver(
        [&](FrmList& list) {
            if (!clicked) {
                if (!QueueSwitchOnOfRelay1(list)) return true;
                clicked = true;
                sinceClick.start();
                return false;
            }
            return !p.rig.prompter.Boxes.empty() || sinceClick.elapsed() > 5000;
        },
        20000);
    QVERIFY(QueueClick(p.OutputsButton()));
    QVERIFY(QTest::qWaitFor([&] { return driver.Done; }, 25000));
    QVERIFY(clicked);
    QVERIFY(cancel.Pressed);
    QVERIFY(!p.window->MXocx()->IsOpen());
    QCOMPARE(p.rig.prompter.Boxes.size(), std::size_t(1));
    const QString text = QString::fromStdString(p.rig.prompter.Boxes[0].Text);
    const QString relay1 = QString::fromStdString(KindNames[ElementKind::Relay]) + " 1 (Hall light)";
    QVERIFY2(text.contains("not switched") && text.contains(relay1), qPrintable(text));
    QTest::qWait(300);
    QVERIFY(!p.SawFrame(LiveFrameBytes({1, 1, 1, 1})));
}

QTEST_MAIN(LivePollInputTest)
#include "LivePollInputTest.moc"
