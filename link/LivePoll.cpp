/*
 * Steps the live-state poll and files the unit's answers. Each timer tick runs PollLiveStates
 * once, which opens the port and probes, sends the next query of the sweep, or sends the
 * keep-alive. It never waits for an answer: RecordLiveState takes events as they come, writes them
 * to the table and raises the reply flag, and the next step reads that flag to go on or fall back
 * to mode 0. LivePollClockTimer can supply the ticks from a clock passed in.
 */
#include "link/LivePoll.h"

#include "model/Installation.h"
#include "model/ValueKinds.h"

namespace zeb {

bool CountsAsLiveReply(const LiveEvent& event) {
    switch (event.Kind) {
        case LiveEventKind::Relay:
        case LiveEventKind::Dimmer:
        case LiveEventKind::Flag:
        case LiveEventKind::Proces:
        case LiveEventKind::Condition: return true;
        default: return false;
    }
}

std::int16_t LiveStateTable::Get(int kind, int number) const {
    if (kind < 1 || kind > Kinds || number < 0 || number >= Numbers) return 0;
    // Rows start at kind 1, hence the minus one: kind 2, number 5 is entry 1 * 256 + 5 = 261.
    return Entries[static_cast<std::size_t>((kind - 1) * Numbers + number)];
}

bool RecordLiveState(LiveStateTable& table, LivePollState& poll, const LiveEvent& event) {
    if (!CountsAsLiveReply(event)) return false;
    int kind = 0;
    int value = 0;
    switch (event.Kind) {
        case LiveEventKind::Relay: kind = 1; value = event.State; break;
        case LiveEventKind::Dimmer: kind = 2; value = PercentToDimLevel(event.State); break;
        case LiveEventKind::Proces: kind = 3; value = event.State != 0 ? 255 : 0; break;
        case LiveEventKind::Flag: kind = 15; value = event.State != 0 ? 255 : 0; break;
        case LiveEventKind::Condition: kind = 60; value = event.State != 0 ? 255 : 0; break;
        default: return false;
    }
    // Set before the number is checked, because a state event proves that the unit answers even if
    // its number has no place in the table.
    poll.LiveReplySeen = true;
    // Numbers come from one byte of the reply, so they always fall inside the row.
    if (event.Number >= 0 && event.Number < LiveStateTable::Numbers) {
        table.Entries[static_cast<std::size_t>((kind - 1) * LiveStateTable::Numbers + event.Number)] =
            static_cast<std::int16_t>(value);
    }
    return true;
}

LivePollSettings LivePollSettingsOf(const Installation& inst, const AppStateRec& app) {
    LivePollSettings s;
    s.Port = app.ComPortNumber;
    s.BaudRate = inst.SystemSettings.BaudRate;
    s.MaxRelays = inst.ModelLimits.MaxRelays;
    s.MaxDimmers = inst.ModelLimits.MaxDimmers;
    s.MaxConditions = inst.ModelLimits.MaxConditions;
    s.MaxFlags = inst.ModelLimits.MaxFlags;
    return s;
}

void PollLiveStates(LivePollState& state, const LivePollSettings& settings, LivePollLink& link,
                    LivePollHost& host) {
    // Passes the flag by reference, so the step clears it in state itself.
    PollLiveStates(state, state.LiveReplySeen, settings, link, host);
}

void PollLiveStates(LivePollState& state, bool& liveReplySeen, const LivePollSettings& settings,
                    LivePollLink& link, LivePollHost& host) {
    if (!host.TimerEnabled()) return;
    if (!host.AnimationVisible() && liveReplySeen) host.ShowAnimation();

    // The flag is cleared before the probe, so only an answer to this connection can start the
    // sweep. If InitComm fails, the mode still moves on; the next step then finds no reply and
    // returns to mode 0.
    if (state.LivePollMode < 1) {
        liveReplySeen = false;
        host.HideAnimation();
        state.LivePollMode = LivePollRelays;
        if (link.InitComm(settings.Port, settings.BaudRate) == LiveSent) {
            link.GetRelayState(1);
            host.SetTimerInterval(LivePollProbeMs);
        }
        state.LivePollIndex = 0;
        return;
    }

    // After an unanswered probe the 2 s wait is followed by 5 s more before the port is reopened.
    if (!liveReplySeen) {
        host.SetTimerInterval(LivePollIdleMs);
        state.LivePollMode = LivePollReconnect;
        return;
    }

    host.SetTimerInterval(LivePollSweepMs);
    auto& mode = state.LivePollMode;
    auto& index = state.LivePollIndex;
    // The mode blocks below are separate ifs in sweep order, so a step that finishes one mode
    // sends the first query of the following one instead of losing a tick. With MaxRelays 172,
    // index 173 switches to dimmers and asks for dimmer 0 at once.
    auto next = [&](std::int16_t nextMode) {
        mode = nextMode;
        index = 0;
    };
    // A query that could not be written (the port has gone, or its frame did not leave) will bring no
    // answer: the poll falls back as for a silent unit, and the step 5 s later reopens the port.
    auto ask = [&](int result) {
        if (result != LiveNotWritten) return;
        host.SetTimerInterval(LivePollIdleMs);
        // Mode 0 matches none of the blocks below, so nothing more is sent in this step.
        mode = LivePollReconnect;
    };
    if (mode == LivePollRelays) {
        if (index > settings.MaxRelays) next(LivePollDimmers);
        else ask(link.GetRelayState(index++));
    }
    if (mode == LivePollDimmers) {
        if (index > settings.MaxDimmers) next(LivePollProcessFunctions);
        else ask(link.GetDimmerLevel(index++));
    }
    if (mode == LivePollProcessFunctions) {
        if (index > LivePollLastProcessFunction) next(LivePollConditions);
        else ask(link.GetFunctionState(3, index++));
    }
    if (mode == LivePollConditions) {
        if (index > settings.MaxConditions) next(LivePollFlags);
        else ask(link.GetFunctionState(60, index++));
    }
    if (mode == LivePollFlags) {
        if (index > settings.MaxFlags) next(LivePollKeepAlive);
        else ask(link.GetFunctionState(15, index++));
    }
    if (mode == LivePollKeepAlive) {
        // Cleared before asking, so the next step, 5 s later, sees whether this keep-alive was
        // answered. The mode stays here while answers come.
        liveReplySeen = false;
        host.SetTimerInterval(LivePollIdleMs);
        ask(link.GetFunctionState(15, LivePollKeepAliveFlag));
    }
}

void LivePollClockTimer::SetEnabled(bool on) {
    // Enabling a timer that already runs leaves its next tick where it was.
    if (on && !enabled_) next_ = clock_() + intervalMs_;
    enabled_ = on;
}

void LivePollClockTimer::SetTimerInterval(int ms) {
    intervalMs_ = ms;
    next_ = clock_() + intervalMs_;
}

bool LivePollClockTimer::RunDue(const std::function<void()>& step) {
    if (!enabled_ || clock_() < next_) return false;
    // Moved on before step() runs, so an interval set inside the step replaces this time. It
    // counts from now, so missed ticks are not made up.
    next_ = clock_() + intervalMs_;
    step();
    return true;
}

}  // namespace zeb
