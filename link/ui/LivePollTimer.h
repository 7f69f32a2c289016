#pragma once
// The poll timer `Conn` of the main window: each tick runs one step of the live-state poll, which sets the
// timer's interval for the next one. The timer starts disabled with an interval of 5000 ms; the program
// enables it last at start-up, and stops it while the transfer dialog owns the serial port.

#include <QObject>

#include <functional>

#include "link/LivePoll.h"

class QTimer;

namespace zeb {

// The connection animation as the poll sees it.
struct LivePollAnimation {
    std::function<bool()> Visible;
    std::function<void()> Show;  // automatic play on, visible, in front
    std::function<void()> Hide;  // automatic play off, hidden, behind
};

class LivePollTimer : public QObject, public LivePollHost {
    Q_OBJECT

public:
    // settings is read at every step (the installation's port, baud rate and model limits).
    LivePollTimer(LivePollLink& link, LivePollState& state, std::function<LivePollSettings()> settings,
                  QObject* parent = nullptr);

    // The timer (objectName "Conn").
    QTimer* Conn() const { return conn_; }
    void SetEnabled(bool on);
    void SetAnimation(LivePollAnimation animation) { animation_ = std::move(animation); }
    // Where the live-link handlers keep LiveReplySeen; by default the state's own flag.
    void SetReplyFlag(bool* liveReplySeen) { replySeen_ = liveReplySeen; }

    // One step of the poll (a tick, the main window's resize, the on-line test's restart). A call made
    // while a step runs (from the events served while a query waits) does nothing.
    void Step();

    // LivePollHost
    bool TimerEnabled() const override;
    void SetTimerInterval(int ms) override;
    bool AnimationVisible() const override;
    void ShowAnimation() override;
    void HideAnimation() override;

signals:
    void Stepped();

private:
    LivePollLink& link_;
    LivePollState& state_;
    std::function<LivePollSettings()> settings_;
    QTimer* conn_;
    LivePollAnimation animation_;
    bool* replySeen_ = nullptr;
    bool animationShown_ = false;  // used while no animation is attached
    bool stepping_ = false;
};

}  // namespace zeb
