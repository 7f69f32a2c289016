// The live-link control and the live-state poll against the simulated central unit over a pseudo-terminal.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <fstream>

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
using zeb::sim::LiveFrameBytes;

namespace {

std::string Hex(const std::string& bytes) {
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", c);
        out += buf;
    }
    return out;
}

LiveEvent Ev(LiveEventKind kind, int nbr, int state, std::string msg = {}) {
    LiveEvent e;
    e.Kind = kind;
    e.Number = nbr;
    e.State = state;
    e.Msg = std::move(msg);
    return e;
}

// The simulated unit on a pseudo-terminal and a live link that reaches it as every port number.
struct Rig {
    sim::SimLive unit;
    sim::PtyPeer peer{unit};
    LiveLink link;
    std::vector<LiveEvent> events;

    Rig() {
        if (!peer.Start()) qFatal("no pseudo-terminal");
        const QString path = QString::fromStdString(peer.SlavePath());
        link.SetPortResolver([path](int) { return path; });
        QObject::connect(&link, &LiveLink::EventRaised, [this](const LiveEvent& e) { events.push_back(e); });
    }
    template <typename F>
    auto Unit(F f) {
        return peer.With(f);
    }
    size_t FramesSeen() {
        return Unit([&] { return unit.Frames.size(); });
    }
    std::vector<std::string> Frames() {
        return Unit([&] { return unit.Frames; });
    }
    bool WaitEvents(size_t n, int ms = 2000) {
        return QTest::qWaitFor([&] { return events.size() >= n; }, ms);
    }
};

// One call of the poll with the (simulated) time it was made.
struct Call {
    std::int64_t At;
    std::string What;
    bool operator==(const Call&) const = default;
};

// Passes the poll's calls to the live link and notes them with the simulated time.
class NotingLink : public LivePollLink {
public:
    NotingLink(LiveLink& link, const std::int64_t& now) : link_(link), now_(now) {}
    int InitComm(int port, long baudRate) override {
        calls.push_back({now_, "open"});
        return link_.InitComm(port, baudRate);
    }
    int GetRelayState(int outp) override { return Query(1, outp, link_.GetRelayState(outp)); }
    int GetDimmerLevel(int outp) override { return Query(2, outp, link_.GetDimmerLevel(outp)); }
    int GetFunctionState(int fnc, int outp) override { return Query(fnc, outp, link_.GetFunctionState(fnc, outp)); }
    std::vector<Call> calls;
    int queries = 0;

private:
    int Query(int kind, int nbr, int result) {
        calls.push_back({now_, "q" + std::to_string(kind) + ":" + std::to_string(nbr)});
        ++queries;
        return result;
    }
    LiveLink& link_;
    const std::int64_t& now_;
};

std::vector<Call> SweepCalls(std::int64_t start, const LivePollSettings& s) {
    std::vector<Call> out;
    std::int64_t t = start;
    auto range = [&](int kind, int last) {
        for (int n = 0; n <= last; ++n, t += LivePollSweepMs) {
            out.push_back({t, "q" + std::to_string(kind) + ":" + std::to_string(n)});
        }
    };
    range(1, s.MaxRelays);
    range(2, s.MaxDimmers);
    range(3, LivePollLastProcessFunction);
    range(60, s.MaxConditions);
    range(15, s.MaxFlags);
    out.push_back({t, "q15:1"});
    return out;
}

}  // namespace

class LiveLinkTest : public QObject {
    Q_OBJECT

private slots:
    void ResultsAndFramesOnTheLine() {
        Rig rig;
        // Closed: a command that passes its checks cannot be written; range checks come first.
        QCOMPARE(rig.link.SetRelay(5, 1), -1);
        QCOMPARE(rig.link.GetRelayState(0), -1);
        QCOMPARE(rig.link.SetRelay(173, 1), -2);
        // Opening: a refused port number, a baud rate the port does not take, a device that is not there.
        QCOMPARE(rig.link.InitComm(0, 19200), -2);
        QCOMPARE(rig.link.InitComm(1, 12345), -3);
        rig.link.SetPortResolver([](int) { return QString("/nonexistent/tty-live"); });
        QCOMPARE(rig.link.InitComm(1, 19200), -1);
        QVERIFY(!rig.link.IsOpen());
        const QString path = QString::fromStdString(rig.peer.SlavePath());
        rig.link.SetPortResolver([path](int) { return path; });
        QCOMPARE(rig.link.InitComm(1, 19200), 0);
        QVERIFY(rig.link.IsOpen());

        struct Case {
            const char* what;
            int result;
            std::string frame;  // empty: nothing may reach the unit
        };
        const std::vector<Case> cases = {
            {"SetRelay(5,1)", rig.link.SetRelay(5, 1), "02 06 01 01 05 01 10"},
            {"GetRelayState(0)", rig.link.GetRelayState(0), "02 05 02 01 00 0A"},
            {"SetRelay(0,1)", rig.link.SetRelay(0, 1), ""},
            {"SetRelay(5,2)", rig.link.SetRelay(5, 2), ""},
            {"SetDimmer(1,101)", rig.link.SetDimmer(1, 101), ""},
            {"SetDimmer(1,255)", rig.link.SetDimmer(1, 255), "02 06 01 02 01 FF 0B"},
            {"SetFunction(3,0,1)", rig.link.SetFunction(3, 0, 1), "02 06 01 03 00 01 0D"},
            {"SetGeneralMood(3)", rig.link.SetGeneralMood(3), "02 06 01 0A 03 FF 15"},
            {"KeyPress(101,1)", rig.link.KeyPress(101, 1), ""},
            {"KeyPress(1,9)", rig.link.KeyPress(1, 9), ""},
            {"GetFunctionState(300,1)", rig.link.GetFunctionState(300, 1), ""},
            {"GetFunctionState(60,30)", rig.link.GetFunctionState(60, 30), "02 05 02 3C 1E 63"},
        };
        const std::vector<int> results = {0, 0, -2, -3, -3, 0, 0, 0, -2, -3, -1, 0};
        std::vector<std::string> expected;
        for (size_t i = 0; i < cases.size(); ++i) {
            QVERIFY2(cases[i].result == results[i], cases[i].what);
            if (!cases[i].frame.empty()) expected.push_back(cases[i].frame);
        }
        QVERIFY(QTest::qWaitFor([&] { return rig.FramesSeen() >= expected.size(); }, 2000));
        QTest::qWait(50);
        std::vector<std::string> seen;
        for (const auto& f : rig.Frames()) seen.push_back(Hex(f));
        QCOMPARE(seen, expected);

        QCOMPARE(rig.link.EndComm(), 0);
        QCOMPARE(rig.link.SetRelay(5, 1), -1);
        QCOMPARE(rig.link.EndComm(), 0);
    }

    // Port numbers reach their device through the settings file's section "Ports", else /dev/ttyS<n-1>.
    void PortNumbersMapThroughTheSettingsFile() {
        sim::SimLive unit;
        sim::PtyPeer peer{unit};
        QVERIFY(peer.Start());
        QTemporaryDir dir;
        const std::string ini = dir.filePath("Brindel.ini").toStdString();
        std::ofstream(ini) << "[Ports]\nCOM3=" << peer.SlavePath() << "\nCOM4=/nonexistent/tty-live\n";
        const char* old = std::getenv("ZEB_INI");
        const std::string saved = old ? old : "";
        ::setenv("ZEB_INI", ini.c_str(), 1);
        LiveLink link;
        QCOMPARE(link.InitComm(3, 19200), 0);
        QCOMPARE(link.Device(), QString::fromStdString(peer.SlavePath()));
        QCOMPARE(link.SetRelay(5, 1), 0);
        QVERIFY(QTest::qWaitFor([&] { return peer.With([&] { return unit.Frames.size(); }) == 1; }, 2000));
        // A mapped device that is not there does not open; 0 and below are refused.
        QCOMPARE(link.InitComm(4, 19200), -1);
        QCOMPARE(link.Device(), QString("/nonexistent/tty-live"));
        QVERIFY(!link.IsOpen());
        QCOMPARE(link.InitComm(-1, 19200), -2);
        link.EndComm();
        if (old) ::setenv("ZEB_INI", saved.c_str(), 1);
        else ::unsetenv("ZEB_INI");
    }

    void VersionText() {
        QCoreApplication::setApplicationVersion("2.6.103");
        LiveLink link;
        QCOMPARE(link.GetVersion(), QString("qt_LiveLinkTest version 2.6.103"));
        QCoreApplication::setApplicationVersion("3");
        QCOMPARE(link.GetVersion(), QString("qt_LiveLinkTest version 3.0.0"));
    }

    void RepliesBecomeSignalsInArrivalOrder() {
        Rig rig;
        QSignalSpy relay(&rig.link, &LiveLink::Relay);
        QSignalSpy dimmer(&rig.link, &LiveLink::Dimmer);
        QSignalSpy err(&rig.link, &LiveLink::ErrMsg);
        QCOMPARE(rig.link.InitComm(3, 19200), 0);
        // A set is answered by an acknowledgement and a state report in one burst: two signals in order.
        QCOMPARE(rig.link.SetRelay(5, 1), 0);
        QVERIFY(rig.WaitEvents(2));
        QCOMPARE(rig.events[0], Ev(LiveEventKind::ErrMsg, 0, 0, "All OK"));
        QCOMPARE(rig.events[1], Ev(LiveEventKind::Relay, 5, 1));
        QCOMPARE(relay.count(), 1);
        QCOMPARE(relay.at(0).at(0).toInt(), 5);
        QCOMPARE(err.at(0).at(1).toString(), QString("All OK"));

        rig.Unit([&] { rig.unit.States[2][7] = 0xFF; });
        QCOMPARE(rig.link.GetDimmerLevel(7), 0);
        QVERIFY(rig.WaitEvents(3));
        QCOMPARE(rig.events[2], Ev(LiveEventKind::Dimmer, 7, 100));
        QCOMPARE(dimmer.count(), 1);

        // A reply with a wrong checksum raises the error event, whatever it reported.
        rig.Unit([&] { rig.unit.Config.CorruptReplies = 1; });
        QCOMPARE(rig.link.GetDimmerLevel(7), 0);
        QVERIFY(rig.WaitEvents(4));
        QCOMPARE(rig.events[3], Ev(LiveEventKind::ErrMsg, 255, 0, "Communication problem"));
        QCOMPARE(dimmer.count(), 1);
        rig.link.EndComm();
    }

    // A handler that runs while a command waits for its frame to leave may send a command of its own.
    void HandlersMaySendWhileACommandWaits() {
        Rig rig;
        QCOMPARE(rig.link.InitComm(1, 19200), 0);
        int nested = -9;
        QObject::connect(&rig.link, &LiveLink::Relay, [&](int nbr, int) {
            if (nbr == 5) nested = rig.link.GetFunctionState(15, 1);
        });
        QCOMPARE(rig.link.SetRelay(5, 1), 0);
        QVERIFY(QTest::qWaitFor([&] { return nested != -9; }, 2000));
        QCOMPARE(nested, 0);
        QVERIFY(rig.WaitEvents(3));
        QCOMPARE(rig.events[2], Ev(LiveEventKind::Flag, 1, 0));
        QCOMPARE(rig.FramesSeen(), size_t(2));
        rig.link.EndComm();
    }

    void FramesInPiecesAndStalledFrames() {
        Rig rig;
        QCOMPARE(rig.link.InitComm(1, 19200), 0);
        rig.Unit([&] {
            rig.unit.States[1][1] = 1;
            rig.unit.Config.SplitAt = 3;
            rig.unit.Config.SplitPauseMs = 300;
        });
        // A reply in two pieces 300 ms apart is one frame, whether a tick falls in between or not.
        QCOMPARE(rig.link.GetRelayState(1), 0);
        QVERIFY(rig.WaitEvents(1));
        QCOMPARE(rig.events[0], Ev(LiveEventKind::Relay, 1, 1));

        // A reply that stalls for over two ticks is dropped; its tail is noise.
        rig.Unit([&] { rig.unit.Config.SplitPauseMs = 2600; });
        QCOMPARE(rig.link.GetRelayState(1), 0);
        QTest::qWait(3000);
        QCOMPARE(rig.events.size(), size_t(1));

        // The link goes on: the next reply decodes.
        rig.Unit([&] { rig.unit.Config.SplitAt = 0; });
        QCOMPARE(rig.link.GetRelayState(1), 0);
        QVERIFY(rig.WaitEvents(2));
        QCOMPARE(rig.events[1], Ev(LiveEventKind::Relay, 1, 1));
        rig.link.EndComm();
    }

    // The poll on the real link, its steps timed on a simulated clock: connect, probe, a full sweep of the
    // largest model with every answer back before the next step is due and none lost or doubled,
    // keep-alive, then silence and recovery.
    void PollSweepsAFullUnitAndRecovers() {
        Rig rig;
        std::int64_t now = 0;
        NotingLink noting(rig.link, now);
        LivePollState poll;
        QObject::connect(&rig.link, &LiveLink::EventRaised, [&](const LiveEvent& e) {
            if (CountsAsLiveReply(e)) poll.LiveReplySeen = true;
        });
        LivePollClockTimer timer([&] { return now; });
        LivePollSettings settings;
        const auto& limits = ModelCapacities[ModelIndex::Magnora];
        settings.Port = 1;
        settings.BaudRate = 19200;
        settings.MaxRelays = limits.MaxRelays;
        settings.MaxDimmers = limits.MaxDimmers;
        settings.MaxConditions = limits.MaxConditions;
        settings.MaxFlags = limits.MaxFlags;
        rig.Unit([&] {
            rig.unit.States[1][184] = 1;
            rig.unit.States[2][120] = 0xFF;
            rig.unit.States[3][10] = 0xFF;
            rig.unit.States[60][30] = 0xFF;
            rig.unit.States[15][40] = 1;
        });
        int late = 0;
        // Runs the steps due up to `until`; after each query waits for its answer no longer than the
        // sweep cadence allows (a silent unit is given a short moment only).
        auto runUntil = [&](std::int64_t until) {
            while (timer.TimerEnabled() && timer.NextTick() <= until) {
                now = timer.NextTick();
                const int queriesBefore = noting.queries;
                const size_t eventsBefore = rig.events.size();
                timer.RunDue([&] { PollLiveStates(poll, settings, noting, timer); });
                const bool silent = rig.Unit([&] { return rig.unit.Config.Silent; });
                if (noting.queries > queriesBefore && rig.link.IsOpen() && !silent) {
                    if (!rig.WaitEvents(eventsBefore + 1, LivePollSweepMs)) ++late;
                } else {
                    QTest::qWait(20);
                }
            }
            now = until;
        };
        timer.SetEnabled(true);

        const auto sweep = SweepCalls(7000, settings);
        const std::int64_t keepAliveAt = sweep.back().At;
        runUntil(keepAliveAt + LivePollIdleMs);
        std::vector<Call> expected = {{5000, "open"}, {5000, "q1:1"}};
        expected.insert(expected.end(), sweep.begin(), sweep.end());
        expected.push_back({keepAliveAt + LivePollIdleMs, "q15:1"});
        QCOMPARE(noting.calls.size(), expected.size());
        QVERIFY(noting.calls == expected);
        QCOMPARE(late, 0);
        QTest::qWait(50);

        // Each query reached the unit once, in order, and came back as exactly one state event.
        std::vector<std::pair<int, int>> queried;
        for (const auto& c : expected) {
            if (c.What == "open") continue;
            const auto colon = c.What.find(':');
            queried.emplace_back(std::stoi(c.What.substr(1, colon - 1)), std::stoi(c.What.substr(colon + 1)));
        }
        QVERIFY(rig.Unit([&] { return rig.unit.Queries; }) == queried);
        std::vector<std::pair<int, int>> answered;
        for (const auto& e : rig.events) {
            const int kind = e.Kind == LiveEventKind::Relay     ? 1
                             : e.Kind == LiveEventKind::Dimmer  ? 2
                             : e.Kind == LiveEventKind::Proces  ? 3
                             : e.Kind == LiveEventKind::Condition ? 60
                             : e.Kind == LiveEventKind::Flag    ? 15
                                                                : -1;
            answered.emplace_back(kind, e.Number);
        }
        QVERIFY(answered == queried);
        // The unit's states came back with the last number of each range.
        auto has = [&](LiveEventKind kind, int nbr, int state) {
            return std::find(rig.events.begin(), rig.events.end(), Ev(kind, nbr, state)) != rig.events.end();
        };
        QVERIFY(has(LiveEventKind::Relay, 184, 1));
        QVERIFY(has(LiveEventKind::Dimmer, 120, 100));
        QVERIFY(has(LiveEventKind::Proces, 10, 1));
        QVERIFY(has(LiveEventKind::Condition, 30, 1));
        QVERIFY(has(LiveEventKind::Flag, 40, 1));
        QCOMPARE(poll.LivePollMode, LivePollKeepAlive);
        QVERIFY(timer.AnimationVisible());

        // The unit falls silent: the next keep-alive goes unanswered, the step after it sets mode 0 and
        // the one after that reopens the port and probes; a silent unit sees a reopening every 7 s.
        rig.Unit([&] { rig.unit.Config.Silent = true; });
        noting.calls.clear();
        const std::int64_t k = keepAliveAt + LivePollIdleMs;
        runUntil(k + 22000);
        QVERIFY((noting.calls == std::vector<Call>{{k + 5000, "q15:1"}, {k + 15000, "open"}, {k + 15000, "q1:1"},
                                                    {k + 22000, "open"}, {k + 22000, "q1:1"}}));
        QVERIFY(!timer.AnimationVisible());
        QVERIFY(rig.link.IsOpen());

        // It comes back: the next reopening is answered and a new sweep starts 2 s later.
        rig.Unit([&] { rig.unit.Config.Silent = false; });
        noting.calls.clear();
        runUntil(k + 29000 + LivePollProbeMs + LivePollSweepMs);
        QVERIFY((noting.calls == std::vector<Call>{{k + 29000, "open"}, {k + 29000, "q1:1"},
                                                    {k + 31000, "q1:0"}, {k + 31250, "q1:1"}}));
        QVERIFY(timer.AnimationVisible());
        QCOMPARE(late, 0);
        rig.link.EndComm();
    }

    // The window timer drives the steps: a step at once reconnects and probes; the timer's next tick,
    // 2 s later, starts the sweep at relay 0 and sets the sweep cadence.
    void PollTimerDrivesTheSteps() {
        Rig rig;
        LivePollState poll;
        bool replySeen = false;  // kept apart from the poll state, as the main window keeps it
        QObject::connect(&rig.link, &LiveLink::EventRaised, [&](const LiveEvent& e) {
            if (CountsAsLiveReply(e)) replySeen = true;
        });
        LivePollSettings settings;
        settings.MaxRelays = 16;
        settings.MaxDimmers = 8;
        settings.MaxConditions = 25;
        settings.MaxFlags = 30;
        LivePollTimer pollTimer(rig.link, poll, [&] { return settings; });
        pollTimer.SetReplyFlag(&replySeen);
        QCOMPARE(pollTimer.Conn()->objectName(), QString("Conn"));
        QCOMPARE(pollTimer.Conn()->interval(), LivePollIdleMs);
        pollTimer.Step();  // disabled: nothing happens
        QCOMPARE(rig.FramesSeen(), size_t(0));
        pollTimer.SetEnabled(true);
        pollTimer.Step();
        QCOMPARE(pollTimer.Conn()->interval(), LivePollProbeMs);
        QVERIFY(rig.WaitEvents(1));
        QVERIFY(QTest::qWaitFor([&] { return rig.FramesSeen() >= 2; }, 3000));
        QCOMPARE(Hex(rig.Frames()[1]), std::string("02 05 02 01 00 0A"));
        QCOMPARE(pollTimer.Conn()->interval(), LivePollSweepMs);
        QVERIFY(pollTimer.AnimationVisible());
        pollTimer.SetEnabled(false);
        rig.link.EndComm();
    }
};

QTEST_MAIN(LiveLinkTest)
#include "LiveLinkTest.moc"
