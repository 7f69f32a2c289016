// The transfer on a QSerialPort over a pseudo-terminal, with the event loop running during the waits.

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include "link/LinkSettings.h"
#include "link/Transfer.h"
#include "link/ui/QtSerialLine.h"
#include "model/IniFile.h"
#include "model/Prompter.h"
#include "tests/support/BlockFixtures.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimCentral.h"
#include "tests/support/SimModem.h"

using namespace zeb;

// Three of the slots run a TransferLink over a QtSerialLine that opens the peer's slave path, with
// a simulated unit or modem answering on the other side. What that simulation received is read
// only inside peer.With.
class QtSerialLineTest : public QObject {
    Q_OBJECT
private slots:
    void uploadKeepsTheEventLoopRunning();
    void cancelStopsTheTransfer();
    void modemProgramming();
    void portsAndSettings();
};

namespace {
// The sizes differ from block to block, so data stored under a wrong index would also have the
// wrong length: entry 0 is 40, entry 17 is 57 and entry 20 is 60. Entry 18 is 0 to cover an empty
// block in the middle of the run.
CommStore SmallStore() {
    std::array<int, 21> sizes{};
    for (int t = 0; t < 21; ++t) sizes[static_cast<size_t>(t)] = t == 18 ? 0 : 40 + t;
    return sim::PatternStore(sizes);
}
}  // namespace

void QtSerialLineTest::uploadKeepsTheEventLoopRunning() {
    sim::SimCentral unit;
    sim::PtyPeer peer(unit);
    QVERIFY(peer.Start());
    QtSerialLine line(QString::fromStdString(peer.SlavePath()), 19200);
    TransferLink link(line, LinkSettings{});
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);

    int ticks = 0;
    QTimer ticker;
    // SendInstallation blocks this function, so the counter can only rise if the line's waits
    // process events.
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);
    std::vector<int> progress;
    link.Events.Progress = [&](int p, const std::string&) { progress.push_back(p); };

    QElapsedTimer clock;
    clock.start();
    CommStore store = SmallStore();
    QCOMPARE(link.SendInstallation(store), 0);
    // Read before the checks so that they don't count. The bound below asks for a quarter of the
    // ideal tick count, which tolerates a busy machine: 4000 ms would give 80 ticks at 50 ms, and
    // 20 are enough.
    const qint64 elapsed = clock.elapsed();
    QVERIFY(!line.IsOpen());
    // the timer kept firing all through the transfer
    QVERIFY2(ticks >= elapsed / 50 / 4, qPrintable(QString("%1 ticks in %2 ms").arg(ticks).arg(elapsed)));
    QCOMPARE(progress.back(), 100);
    // A failing QCOMPARE in here returns from the lambda only; the test is still recorded as
    // failed.
    peer.With([&] {
        QCOMPARE(unit.CompletedTransfers, 1);
        for (int t = 0; t <= 20; ++t) {
            const CommArea& tx = store.CommBlocks[static_cast<size_t>(t)].TxArea;
            QCOMPARE(unit.Blocks[static_cast<size_t>(t)], std::vector<uint8_t>(tx.Data.begin(), tx.Data.begin() + tx.Len));
        }
    });
}

void QtSerialLineTest::cancelStopsTheTransfer() {
    sim::SimCentral unit;
    sim::PtyPeer peer(unit);
    QVERIFY(peer.Start());
    QtSerialLine line(QString::fromStdString(peer.SlavePath()), 19200);
    TransferLink link(line, LinkSettings{});
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    // Cancel pressed while the program waits before its second wake-up.
    QTimer::singleShot(2500, [&] { link.StopComm = true; });
    CommStore store = SmallStore();
    // The single-shot timer can set StopComm only because events are processed during this call. A
    // cancel must end in CommStopped after one attempt, with no message box and the line closed.
    QCOMPARE(link.SendInstallation(store), -1);
    QCOMPARE(link.LastCode(), int(CommStopped));
    QCOMPARE(link.Attempts(), 1);
    QVERIFY(prompter.Boxes.empty());
    QVERIFY(!line.IsOpen());
}

void QtSerialLineTest::modemProgramming() {
    sim::SimModem modem;
    sim::PtyPeer peer(modem);
    QVERIFY(peer.Start());
    QtSerialLine line(QString::fromStdString(peer.SlavePath()), 9600);
    TransferLink link(line, LinkSettings{});
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    QCOMPARE(link.ProgramCentralModem(false, ""), 0);
    QCOMPARE(prompter.Boxes.size(), size_t(1));
    QCOMPARE(prompter.Boxes[0].Text, std::string("OK"));
    // The whole byte stream is compared, so an extra, missing or reordered byte fails the test.
    peer.With([&] { QCOMPARE(modem.Raw, std::string("\n\rAT&F&D0&K0K0S0=1%C0E0&W\n\r")); });
}

void QtSerialLineTest::portsAndSettings() {
    IniFile ini;
    ini.Parse("[Ports]\nCOM3=/dev/ttyUSB0\n");
    QCOMPARE(QtSerialLine::ForPort(3, 19200, ini)->Device(), QString("/dev/ttyUSB0"));
    // Port 2 has no entry in the section, so the fallback name with the number less one applies: 2
    // gives ttyS1.
    QCOMPARE(QtSerialLine::ForPort(2, 19200, ini)->Device(), QString("/dev/ttyS1"));
    QCOMPARE(PortSettingsText(19200), std::string("19200,n,8,1"));
    QtSerialLine missing("/dev/zeb-no-such-port", 19200);
    QVERIFY(!missing.Open());
    QVERIFY(!missing.IsOpen());
}

QTEST_MAIN(QtSerialLineTest)
#include "QtSerialLineTest.moc"
