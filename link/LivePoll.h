#pragma once
// The live-state poll: one step at a time it keeps the live link open and asks the central unit for every
// relay, dimmer, process-function, condition and flag state once per connection, then only for flag 1 as a
// keep-alive; a unit that stops answering makes it reopen the port.
//
// The step runs against two small interfaces: the live link's opening and queries, and the main window's
// poll timer and connection animation. The states themselves arrive as events of the link, which the main
// window stores in the live-state table (RecordLiveState) and which set LiveReplySeen.

#include <array>
#include <cstdint>
#include <functional>

#include "link/LiveFrames.h"

namespace zeb {

struct Installation;
struct AppStateRec;

// ---- Live-state table ------------------------------------------------------------------------------------

// 70 rows (element kinds 1..70) of 256 Integers (numbers 0..255); element (kind, number) is entry
// (kind - 1) * 256 + number. Zero at start.
struct LiveStateTable {
    static constexpr int Kinds = 70;
    static constexpr int Numbers = 256;
    std::array<std::int16_t, Kinds * Numbers> Entries{};

    // 0 for a kind or number outside the table.
    std::int16_t Get(int kind, int number) const;
};

// What the poll keeps from step to step.
struct LivePollState {
    std::int16_t LivePollMode = 0;   // what the next step does (LivePollMode* values)
    std::int16_t LivePollIndex = 0;  // the next number to query in the current mode
    bool LiveReplySeen = false;      // a state event arrived since the poll last cleared it
};

// Whether an event of the live link counts as an answer of the unit: the Relay, Dimmer, Flag, Proces and
// Condition state events, which the main window stores in the live-state table and which set
// LiveReplySeen. Acknowledgements, error replies and the other events do not count.
bool CountsAsLiveReply(const LiveEvent& event);

// Stores a state event as the main window's handlers do and sets LiveReplySeen: Relay as received,
// Dimmer as the level byte of the percentage, Proces, Flag and Condition as 255 or 0. Other events change
// nothing and give false.
bool RecordLiveState(LiveStateTable& table, LivePollState& poll, const LiveEvent& event);

// ---- The poll step ---------------------------------------------------------------------------------------

inline constexpr std::int16_t LivePollReconnect = 0;
inline constexpr std::int16_t LivePollRelays = 1;
inline constexpr std::int16_t LivePollDimmers = 2;
inline constexpr std::int16_t LivePollProcessFunctions = 3;
inline constexpr std::int16_t LivePollConditions = 60;
inline constexpr std::int16_t LivePollFlags = 15;
inline constexpr std::int16_t LivePollKeepAlive = 255;

inline constexpr int LivePollLastProcessFunction = 10;
inline constexpr int LivePollKeepAliveFlag = 1;
inline constexpr int LivePollSweepMs = 250;
inline constexpr int LivePollProbeMs = 2000;
inline constexpr int LivePollIdleMs = 5000;

// The live-link calls the poll makes.
class LivePollLink {
public:
    virtual ~LivePollLink() = default;
    virtual int InitComm(int port, long baudRate) = 0;
    virtual int GetRelayState(int outp) = 0;
    virtual int GetDimmerLevel(int outp) = 0;
    virtual int GetFunctionState(int fnc, int outp) = 0;
};

// The main window's poll timer and connection animation.
class LivePollHost {
public:
    virtual ~LivePollHost() = default;
    virtual bool TimerEnabled() const = 0;
    virtual void SetTimerInterval(int ms) = 0;
    virtual bool AnimationVisible() const = 0;
    virtual void ShowAnimation() = 0;  // automatic play on, visible, in front
    virtual void HideAnimation() = 0;  // automatic play off, hidden, behind
};

// What a step reads from the installation; read afresh at every step.
struct LivePollSettings {
    int Port = 1;
    long BaudRate = 19200;
    int MaxRelays = 0;
    int MaxDimmers = 0;
    int MaxConditions = 0;
    int MaxFlags = 0;
};

LivePollSettings LivePollSettingsOf(const Installation& inst, const AppStateRec& app);

// One step of the poll. A query that the link could not write (LiveNotWritten) ends the sweep or the
// keep-alive as a unit that fell silent does: mode 0, and the port is reopened 5 s later.
void PollLiveStates(LivePollState& state, const LivePollSettings& settings, LivePollLink& link,
                    LivePollHost& host);
// The same with the reply flag kept elsewhere (where the event handlers set it); state.LiveReplySeen is
// then not used.
void PollLiveStates(LivePollState& state, bool& liveReplySeen, const LivePollSettings& settings,
                    LivePollLink& link, LivePollHost& host);

// ---- A poll timer on an injectable clock -----------------------------------------------------------------

// The timer half of LivePollHost on a given clock (milliseconds). Setting the interval or enabling the
// timer starts its count afresh, as a window timer does; RunDue performs a step when the count has run
// out. The program drives the poll with a window timer instead; this one serves tools and tests.
class LivePollClockTimer : public LivePollHost {
public:
    explicit LivePollClockTimer(std::function<std::int64_t()> clock) : clock_(std::move(clock)) {}

    void SetEnabled(bool on);
    bool TimerEnabled() const override { return enabled_; }
    void SetTimerInterval(int ms) override;
    int Interval() const { return intervalMs_; }
    // The time of the next tick; only meaningful while enabled.
    std::int64_t NextTick() const { return next_; }

    bool AnimationVisible() const override { return animation_; }
    void ShowAnimation() override { animation_ = true; }
    void HideAnimation() override { animation_ = false; }

    // When the timer is enabled and its tick is due: restarts the count and runs step(). True when a
    // step ran.
    bool RunDue(const std::function<void()>& step);

private:
    std::function<std::int64_t()> clock_;
    bool enabled_ = false;
    int intervalMs_ = LivePollIdleMs;
    std::int64_t next_ = 0;
    bool animation_ = false;
};

}  // namespace zeb
