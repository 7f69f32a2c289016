#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/LivePoll.h"
#include "model/Installation.h"
#include "model/Models.h"

namespace zeb {
namespace {

// One call the poll made on the link, with the time it was made.
struct Call {
    std::int64_t At;
    std::string What;  // "open", or "q<kind>:<number>"
    bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Call& c) { return os << c.At << " " << c.What; }

// A live link whose unit answers every query at once with a state report (when it is answering).
class FakeLink : public LivePollLink {
public:
    FakeLink(std::int64_t& now, LivePollState& poll) : now_(now), poll_(poll) {}

    int InitComm(int port, long baudRate) override {
        calls.push_back({now_, "open"});
        lastPort = port;
        lastBaud = baudRate;
        open = openResult == 0;
        return openResult;
    }
    int GetRelayState(int outp) override { return Query(1, outp); }
    int GetDimmerLevel(int outp) override { return Query(2, outp); }
    int GetFunctionState(int fnc, int outp) override { return Query(fnc, outp); }

    int openResult = 0;
    bool answering = true;
    bool open = false;
    int lastPort = 0;
    long lastBaud = 0;
    std::vector<Call> calls;

private:
    int Query(int kind, int number) {
        calls.push_back({now_, "q" + std::to_string(kind) + ":" + std::to_string(number)});
        if (!open) return LiveNotWritten;
        if (answering) poll_.LiveReplySeen = true;
        return LiveSent;
    }
    std::int64_t& now_;
    LivePollState& poll_;
};

// The poll on a simulated clock: the timer is enabled at time 0 with its start interval of 5 s.
struct PollRig {
    std::int64_t now = 0;
    LivePollState poll;
    FakeLink link{now, poll};
    LivePollClockTimer timer{[this] { return now; }};
    LivePollSettings settings;

    explicit PollRig(int model = ModelIndex::Quilla) {
        const auto& l = ModelCapacities[model];
        settings.Port = 3;
        settings.BaudRate = 19200;
        settings.MaxRelays = l.MaxRelays;
        settings.MaxDimmers = l.MaxDimmers;
        settings.MaxConditions = l.MaxConditions;
        settings.MaxFlags = l.MaxFlags;
        timer.SetEnabled(true);
    }
    void Step() { PollLiveStates(poll, settings, link, timer); }
    // Runs the timer's steps until time `until`.
    void RunUntil(std::int64_t until) {
        while (timer.TimerEnabled() && timer.NextTick() <= until) {
            now = timer.NextTick();
            timer.RunDue([this] { Step(); });
        }
        now = until;
    }
};

// The calls of a full sweep starting at `start`, one every 250 ms, in the order relays, dimmers, process
// functions, conditions, flags (each range 0..limit), then the keep-alive on the step after the last flag.
std::vector<Call> SweepCalls(std::int64_t start, const LivePollSettings& s) {
    std::vector<Call> out;
    std::int64_t t = start;
    auto range = [&](int kind, int last) {
        for (int n = 0; n <= last; ++n, t += LivePollSweepMs) out.push_back({t, "q" + std::to_string(kind) + ":" + std::to_string(n)});
    };
    range(1, s.MaxRelays);
    range(2, s.MaxDimmers);
    range(3, 10);
    range(60, s.MaxConditions);
    range(15, s.MaxFlags);
    out.push_back({t, "q15:1"});
    return out;
}

TEST(LivePoll, ConnectsProbesSweepsInOrderAndKeepsAlive) {
    for (int model : {int(ModelIndex::Quilla), int(ModelIndex::Magnora)}) {
        PollRig rig(model);
        rig.RunUntil(5000);
        ASSERT_EQ(rig.link.calls, (std::vector<Call>{{5000, "open"}, {5000, "q1:1"}})) << model;
        EXPECT_EQ(rig.link.lastPort, 3);
        EXPECT_EQ(rig.link.lastBaud, 19200);
        EXPECT_EQ(rig.timer.Interval(), LivePollProbeMs);
        EXPECT_FALSE(rig.timer.AnimationVisible());

        auto expected = SweepCalls(7000, rig.settings);
        const std::int64_t keepAliveAt = expected.back().At;
        rig.RunUntil(keepAliveAt + 3 * LivePollIdleMs);
        expected.insert(expected.begin(), {{5000, "open"}, {5000, "q1:1"}});
        for (int i = 1; i <= 3; ++i) expected.push_back({keepAliveAt + i * LivePollIdleMs, "q15:1"});
        EXPECT_EQ(rig.link.calls, expected) << model;
        EXPECT_TRUE(rig.timer.AnimationVisible());
        EXPECT_EQ(rig.poll.LivePollMode, LivePollKeepAlive);
        EXPECT_EQ(rig.timer.Interval(), LivePollIdleMs);
    }
}

TEST(LivePoll, FallsBackToReconnectWhenTheUnitFallsSilent) {
    PollRig rig;
    const auto sweep = SweepCalls(7000, rig.settings);
    const std::int64_t keepAliveAt = sweep.back().At;
    rig.RunUntil(keepAliveAt);
    rig.link.answering = false;
    rig.link.calls.clear();
    // The keep-alive at keepAliveAt went out answered; the next one is not answered, the step after it
    // sends nothing and sets mode 0, and the step 5 s later reopens the port and probes again.
    rig.RunUntil(keepAliveAt + 4 * LivePollIdleMs);
    const std::int64_t k = keepAliveAt;
    EXPECT_EQ(rig.link.calls, (std::vector<Call>{{k + 5000, "q15:1"},
                                                   {k + 15000, "open"},
                                                   {k + 15000, "q1:1"}}));
    EXPECT_FALSE(rig.timer.AnimationVisible());

    // While the port opens but nobody answers, it is reopened every 7 s.
    rig.link.calls.clear();
    rig.RunUntil(k + 15000 + 14000);
    EXPECT_EQ(rig.link.calls, (std::vector<Call>{{k + 22000, "open"}, {k + 22000, "q1:1"},
                                                   {k + 29000, "open"}, {k + 29000, "q1:1"}}));

    // When the port cannot be opened, every 10 s and without a probe.
    rig.link.openResult = LiveNotWritten;
    rig.link.calls.clear();
    rig.RunUntil(k + 51000);
    EXPECT_EQ(rig.link.calls, (std::vector<Call>{{k + 36000, "open"}, {k + 46000, "open"}}));

    // The unit comes back: the next reopening probes, and a fresh sweep follows 2 s later.
    rig.link.openResult = 0;
    rig.link.answering = true;
    rig.link.calls.clear();
    rig.RunUntil(k + 56000 + 2000);
    EXPECT_EQ(rig.link.calls,
              (std::vector<Call>{{k + 56000, "open"}, {k + 56000, "q1:1"}, {k + 58000, "q1:0"}}));
    EXPECT_TRUE(rig.timer.AnimationVisible());
}

TEST(LivePoll, AQueryNotWrittenFallsBackAtOnce) {
    // The port goes in the middle of the sweep and again during the keep-alive: the query that cannot be
    // written sets mode 0 at once, and the port is reopened and probed on the step 5 s later.
    PollRig rig;
    rig.RunUntil(7000 + 2 * LivePollSweepMs);
    rig.link.open = false;
    rig.link.calls.clear();
    const std::int64_t t = 7000 + 3 * LivePollSweepMs;
    rig.RunUntil(t + LivePollIdleMs);
    EXPECT_EQ(rig.link.calls, (std::vector<Call>{{t, "q1:3"}, {t + 5000, "open"}, {t + 5000, "q1:1"}}));
    EXPECT_EQ(rig.poll.LivePollMode, LivePollRelays);

    const auto sweep = SweepCalls(t + 7000, rig.settings);
    const std::int64_t k = sweep.back().At;
    rig.RunUntil(k);
    EXPECT_EQ(rig.poll.LivePollMode, LivePollKeepAlive);
    rig.link.open = false;
    rig.link.calls.clear();
    rig.RunUntil(k + 2 * LivePollIdleMs);
    EXPECT_EQ(rig.link.calls, (std::vector<Call>{{k + 5000, "q15:1"}, {k + 10000, "open"}, {k + 10000, "q1:1"}}));
}

TEST(LivePoll, StepEdgeCases) {
    {  // With the timer disabled a step changes nothing and sends nothing.
        PollRig rig;
        rig.timer.SetEnabled(false);
        rig.poll.LiveReplySeen = true;
        rig.Step();
        EXPECT_TRUE(rig.link.calls.empty());
        EXPECT_EQ(rig.poll.LivePollMode, LivePollReconnect);
        EXPECT_FALSE(rig.timer.AnimationVisible());
    }
    {  // The step that exhausts a range sends the first query of the next one; limits are read each step.
        PollRig rig;
        rig.poll.LivePollMode = LivePollRelays;
        rig.poll.LivePollIndex = 97;
        rig.poll.LiveReplySeen = true;
        rig.link.open = true;
        rig.Step();
        EXPECT_EQ(rig.link.calls.back().What, "q2:0");
        EXPECT_EQ(rig.poll.LivePollMode, LivePollDimmers);
        EXPECT_EQ(rig.poll.LivePollIndex, 1);
        rig.settings.MaxDimmers = 0;  // a smaller limit takes effect at once
        rig.Step();
        EXPECT_EQ(rig.link.calls.back().What, "q3:0");
    }
    {  // After the flags, the same step goes to keep-alive, asks for flag 1 and clears the reply flag.
        PollRig rig;
        rig.poll.LivePollMode = LivePollFlags;
        rig.poll.LivePollIndex = static_cast<std::int16_t>(rig.settings.MaxFlags + 1);
        rig.poll.LiveReplySeen = true;
        rig.link.answering = false;
        rig.link.open = true;
        rig.Step();
        EXPECT_EQ(rig.link.calls, (std::vector<Call>{{0, "q15:1"}}));
        EXPECT_EQ(rig.poll.LivePollMode, LivePollKeepAlive);
        EXPECT_FALSE(rig.poll.LiveReplySeen);
        EXPECT_EQ(rig.timer.Interval(), LivePollIdleMs);
    }
    {  // Once an answer came, the sweep goes on although later queries go unanswered.
        PollRig rig;
        rig.RunUntil(7000);
        rig.link.answering = false;
        rig.RunUntil(7000 + 10 * LivePollSweepMs);
        EXPECT_EQ(rig.link.calls.back().What, "q1:10");
        EXPECT_EQ(rig.poll.LivePollMode, LivePollRelays);
    }
}

TEST(LivePoll, SettingsComeFromTheInstallation) {
    Installation inst;
    inst.ModelLimits = ModelCapacities[ModelIndex::Bravolt];
    inst.SystemSettings.BaudRate = 38400;
    AppStateRec app;
    app.ComPortNumber = 2;
    const auto s = LivePollSettingsOf(inst, app);
    EXPECT_EQ(s.Port, 2);
    EXPECT_EQ(s.BaudRate, 38400);  // passed whole, not cut to 16 bits
    EXPECT_EQ(s.MaxRelays, 120);
    EXPECT_EQ(s.MaxDimmers, 40);
    EXPECT_EQ(s.MaxConditions, 25);
    EXPECT_EQ(s.MaxFlags, 30);
}

TEST(LivePoll, OnlyStateEventsCountAsAnswers) {
    struct Case {
        LiveEventKind kind;
        bool counts;
    };
    const std::vector<Case> cases = {
        {LiveEventKind::Relay, true},         {LiveEventKind::Dimmer, true},     {LiveEventKind::Flag, true},
        {LiveEventKind::Proces, true},        {LiveEventKind::Condition, true},  {LiveEventKind::ErrMsg, false},
        {LiveEventKind::GeneralMood, false},  {LiveEventKind::Regime, false},    {LiveEventKind::Audio, false},
        {LiveEventKind::Temperature, false},  {LiveEventKind::TpKey, false},     {LiveEventKind::LocalMood, false},
    };
    for (const auto& c : cases) {
        LiveEvent e;
        e.Kind = c.kind;
        EXPECT_EQ(CountsAsLiveReply(e), c.counts) << LiveEventName(c.kind);
    }
}

TEST(LivePoll, ReplyFlagKeptOutsideThePollState) {
    // The handlers may keep LiveReplySeen in the program's own live-state data: the step then reads and
    // clears that flag and leaves the state's own one alone.
    PollRig rig;
    rig.link.answering = false;
    rig.poll.LiveReplySeen = true;
    rig.poll.LivePollMode = LivePollRelays;
    bool seen = false;
    PollLiveStates(rig.poll, seen, rig.settings, rig.link, rig.timer);
    EXPECT_EQ(rig.poll.LivePollMode, LivePollReconnect);
    EXPECT_TRUE(rig.link.calls.empty());

    seen = true;
    rig.link.open = true;
    rig.poll.LivePollMode = LivePollKeepAlive;
    PollLiveStates(rig.poll, seen, rig.settings, rig.link, rig.timer);
    EXPECT_FALSE(seen);
    EXPECT_TRUE(rig.poll.LiveReplySeen);
    EXPECT_EQ(rig.link.calls, (std::vector<Call>{{0, "q15:1"}}));
}

TEST(LiveStates, HandlersStoreTheTableValues) {
    LiveStateTable table;
    LivePollState poll;
    auto event = [](LiveEventKind kind, int nbr, int state) {
        LiveEvent e;
        e.Kind = kind;
        e.Number = nbr;
        e.State = state;
        return e;
    };
    struct Case {
        LiveEvent e;
        int entry;
        int value;
    };
    const std::vector<Case> cases = {
        {event(LiveEventKind::Relay, 0, 1), 0, 1},
        {event(LiveEventKind::Relay, 5, 0), 5, 0},
        {event(LiveEventKind::Dimmer, 7, 100), 256 + 7, 255},
        {event(LiveEventKind::Dimmer, 8, 50), 256 + 8, 127},
        {event(LiveEventKind::Dimmer, 9, 255), 256 + 9, 3},  // Uncoupled
        {event(LiveEventKind::Proces, 10, 1), 2 * 256 + 10, 255},
        {event(LiveEventKind::Flag, 1, 1), 14 * 256 + 1, 255},
        {event(LiveEventKind::Condition, 255, 1), 59 * 256 + 255, 255},
    };
    for (const auto& c : cases) {
        poll.LiveReplySeen = false;
        EXPECT_TRUE(RecordLiveState(table, poll, c.e));
        EXPECT_TRUE(poll.LiveReplySeen);
        EXPECT_EQ(table.Entries[static_cast<std::size_t>(c.entry)], c.value) << FormatLiveEvent(c.e);
    }
    // Acknowledgements and the events the main window does not handle neither count nor store.
    poll.LiveReplySeen = false;
    const auto before = table.Entries;
    for (auto kind : {LiveEventKind::ErrMsg, LiveEventKind::GeneralMood, LiveEventKind::Regime, LiveEventKind::Audio}) {
        EXPECT_FALSE(RecordLiveState(table, poll, event(kind, 1, 1)));
    }
    EXPECT_FALSE(poll.LiveReplySeen);
    EXPECT_EQ(table.Entries, before);
    EXPECT_EQ(table.Get(71, 0), 0);
    EXPECT_EQ(table.Get(1, 256), 0);
}

}  // namespace
}  // namespace zeb
