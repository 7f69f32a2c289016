// The live link and the poll timer when the line fails under them: a unit that goes away in the middle
// of the sweep (the other end of the pseudo-terminal closes) and comes back on the same port number, and
// a line that takes no byte. The poll's steps never nest, nothing spins, what is given up on never leaves
// later, and the unit is found again.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "link/LiveFrames.h"
#include "link/LivePoll.h"
#include "link/ui/LiveLink.h"
#include "link/ui/LivePollTimer.h"
#include "model/Models.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimLive.h"

using namespace zeb;

namespace {

// A simulated unit on a pseudo-terminal that can be taken away and put back; the live link reaches the
// current one as every port number, as a port mapped in the settings file reaches whatever device is
// plugged in under that name.
struct Unit {
    std::unique_ptr<sim::SimLive> live;
    std::unique_ptr<sim::PtyPeer> peer;
    QString path;

    void Plug() {
        live = std::make_unique<sim::SimLive>();
        peer = std::make_unique<sim::PtyPeer>(*live);
        if (!peer->Start()) qFatal("no pseudo-terminal");
        path = QString::fromStdString(peer->SlavePath());
    }
    void Unplug() {
        peer.reset();  // the device closes its end of the line
        live.reset();
    }
    std::vector<std::pair<int, int>> Queries() const {
        return peer ? peer->With([&] { return live->Queries; }) : std::vector<std::pair<int, int>>{};
    }
    std::vector<std::string> Frames() const {
        return peer ? peer->With([&] { return live->Frames; }) : std::vector<std::string>{};
    }
};

// Passes the poll's calls on to the live link and notes how deeply they nest (a step that starts while
// another one's query waits nests) and how many queries could not be written.
class NestingLink : public LivePollLink {
public:
    explicit NestingLink(LiveLink& link) : link_(link) {}
    int InitComm(int port, long baudRate) override {
        ++opens;
        return link_.InitComm(port, baudRate);
    }
    int GetRelayState(int outp) override {
        return Query([&] { return link_.GetRelayState(outp); });
    }
    int GetDimmerLevel(int outp) override {
        return Query([&] { return link_.GetDimmerLevel(outp); });
    }
    int GetFunctionState(int fnc, int outp) override {
        return Query([&] { return link_.GetFunctionState(fnc, outp); });
    }

    int depth = 0;
    int deepest = 0;
    int opens = 0;
    int notWritten = 0;

private:
    template <typename F>
    int Query(F send) {
        deepest = std::max(deepest, ++depth);
        const int result = send();
        --depth;
        if (result == LiveNotWritten) ++notWritten;
        return result;
    }
    LiveLink& link_;
};

// The poll timer on the real link with the largest model's ranges (a sweep of about two minutes).
struct PollRig {
    Unit unit;
    LiveLink link;
    NestingLink nesting{link};
    LivePollState poll;
    bool replySeen = false;
    int answers = 0;
    LivePollTimer timer{nesting, poll, [] {
                            LivePollSettings s;
                            const auto& limits = ModelCapacities[ModelIndex::Magnora];
                            s.MaxRelays = limits.MaxRelays;
                            s.MaxDimmers = limits.MaxDimmers;
                            s.MaxConditions = limits.MaxConditions;
                            s.MaxFlags = limits.MaxFlags;
                            return s;
                        }};
    QTimer watchdog;

    PollRig() {
        unit.Plug();
        link.SetPortResolver([this](int) { return unit.path; });
        QObject::connect(&link, &LiveLink::EventRaised, [this](const LiveEvent& e) {
            if (!CountsAsLiveReply(e)) return;
            replySeen = true;
            ++answers;
        });
        timer.SetReplyFlag(&replySeen);
        // A wait that never returns would hold the whole test: past a minute the poll is stopped and the
        // port closed, which ends every wait, and the checks that follow fail.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            timer.SetEnabled(false);
            link.EndComm();
        });
        watchdog.start(60000);
    }
    ~PollRig() {
        timer.SetEnabled(false);
        link.EndComm();
    }
};

// Fills the line's buffer through fd, a second opening of the port's device, until it takes no more byte
// even a moment later (the system moves what is written on to the other end's buffer in the background).
// The device must be opened before the port opens it: the port then locks it for its own use, and only
// root gets past that lock.
bool FillLine(int fd) {
    const std::vector<char> zeros(4096, 0);
    bool full = false;
    for (int round = 0; round < 50 && !full; ++round) {
        QTest::qWait(20);
        full = ::write(fd, zeros.data(), 1) < 0;
        while (::write(fd, zeros.data(), zeros.size()) > 0) {
        }
    }
    return full;
}

// Opens the port on a line that takes no byte: the device reads nothing, and the line's buffer is filled
// through a second opening of the device, made before the port's own. The filler's descriptor, to fill
// again and close, or -1.
int OpenOnAFullLine(PollRig& rig) {
    const int filler = ::open(rig.unit.path.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (filler < 0) return -1;
    rig.unit.peer->Deaf = true;
    if (rig.link.InitComm(1, 19200) != LiveSent || !FillLine(filler)) {
        ::close(filler);
        return -1;
    }
    return filler;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

class LiveLinkLostTest : public QObject {
    Q_OBJECT

private slots:
    // The unit goes away a moment after the sweep has started and is back on the same port 3 s later.
    void UnitGoneDuringTheSweepIsFoundAgain() {
        PollRig rig;
        rig.timer.SetEnabled(true);
        rig.timer.Step();
        QVERIFY(QTest::qWaitFor([&] { return rig.answers >= 4; }, 10000));
        QCOMPARE(rig.poll.LivePollMode, LivePollRelays);

        rig.unit.Unplug();
        QElapsedTimer gone;
        gone.start();
        const double cpuBefore = CpuSeconds();
        // The dead port is closed, the next query is not written, and the poll falls back to reconnect.
        QVERIFY(QTest::qWaitFor([&] { return !rig.link.IsOpen(); }, 2000));
        QVERIFY(QTest::qWaitFor([&] { return rig.poll.LivePollMode == LivePollReconnect; }, 2000));
        QCOMPARE(rig.timer.Conn()->interval(), LivePollIdleMs);
        QTest::qWait(static_cast<int>(std::max<qint64>(0, 3000 - gone.elapsed())));
        // Nothing spins while the unit is away.
        const double cpu = CpuSeconds() - cpuBefore;
        QVERIFY2(cpu < 1.0, qPrintable(QString("%1 s of processor time in 3 s").arg(cpu)));

        rig.unit.Plug();
        // The port is reopened 5 s after the failed query, probed, and 2 s later a new sweep starts.
        QVERIFY(QTest::qWaitFor([&] { return !rig.unit.Queries().empty(); }, 5000));
        QVERIFY2(gone.elapsed() < 7000, qPrintable(QString::number(gone.elapsed())));
        QVERIFY(rig.link.IsOpen());
        QVERIFY(QTest::qWaitFor([&] { return rig.unit.Queries().size() >= 3; }, 5000));
        const auto queries = rig.unit.Queries();
        QVERIFY((std::vector<std::pair<int, int>>(queries.begin(), queries.begin() + 3) ==
                 std::vector<std::pair<int, int>>{{1, 1}, {1, 0}, {1, 1}}));
        QCOMPARE(rig.poll.LivePollMode, LivePollRelays);
        QVERIFY(rig.timer.AnimationVisible());
        QCOMPARE(rig.nesting.deepest, 1);
        QVERIFY(rig.nesting.notWritten >= 1);
    }

    // A line that takes no byte (the device reads nothing and the line's buffer is full): a frame that has
    // not left by the next tick counts as not written and never leaves later, the poll's steps do not nest
    // while it waits, the poll falls back and reopens the port, and the unit is found.
    void FrameThatCannotLeaveIsNotWritten() {
        PollRig rig;
        const int filler = OpenOnAFullLine(rig);
        QVERIFY(filler >= 0);
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(rig.link.SetRelay(5, 1), LiveNotWritten);
        QVERIFY2(waited.elapsed() <= 1500, qPrintable(QString::number(waited.elapsed())));

        // The poll in the middle of its sweep, its timer at the sweep's cadence. The switch given up on
        // was thrown away with what the line held: the line is filled again.
        const bool fullAgain = FillLine(filler);
        ::close(filler);
        QVERIFY(fullAgain);
        rig.poll.LivePollMode = LivePollRelays;
        rig.poll.LivePollIndex = 10;
        rig.replySeen = true;
        rig.timer.SetEnabled(true);
        rig.timer.Step();
        QCOMPARE(rig.nesting.deepest, 1);
        QCOMPARE(rig.nesting.notWritten, 1);
        QCOMPARE(rig.poll.LivePollMode, LivePollReconnect);
        QCOMPARE(rig.timer.Conn()->interval(), LivePollIdleMs);

        // The line takes bytes again while the port is still open.
        rig.unit.peer->Deaf = false;
        QVERIFY(QTest::qWaitFor([&] { return rig.nesting.opens == 1; }, 6500));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto q = rig.unit.Queries();
                return std::count(q.begin(), q.end(), std::pair<int, int>{1, 0}) == 1;
            },
            4000));
        QCOMPARE(rig.poll.LivePollMode, LivePollRelays);
        QCOMPARE(rig.nesting.deepest, 1);
        // Neither the switch nor the query given up on ever reached the unit: the first query it saw was
        // the reopening's probe.
        const auto frames = rig.unit.Frames();
        QVERIFY(std::find(frames.begin(), frames.end(), sim::LiveFrameBytes({1, 1, 5, 1})) == frames.end());
        QCOMPARE(rig.unit.Queries().front(), (std::pair<int, int>{1, 1}));
    }

    // A command sent from within another one's wait (a handler may send one) gives up at the tick and
    // throws away what the port holds, the other frame with its own: neither counts as written, and
    // neither reaches the unit once the line takes bytes again.
    void FrameThrownAwayUnderItsWaitIsNotWritten() {
        PollRig rig;
        const int filler = OpenOnAFullLine(rig);
        QVERIFY(filler >= 0);
        ::close(filler);
        int inner = LiveSent;
        QTimer::singleShot(100, &rig.link, [&] { inner = rig.link.SetRelay(6, 1); });
        QCOMPARE(rig.link.SetRelay(5, 1), LiveNotWritten);
        QCOMPARE(inner, LiveNotWritten);
        rig.unit.peer->Deaf = false;
        QTest::qWait(500);
        const auto frames = rig.unit.Frames();
        for (int relay : {5, 6}) {
            QVERIFY2(std::find(frames.begin(), frames.end(), sim::LiveFrameBytes({1, 1, relay, 1})) == frames.end(),
                     qPrintable(QString("relay %1").arg(relay)));
        }
    }
};

QTEST_MAIN(LiveLinkLostTest)
#include "LiveLinkLostTest.moc"
