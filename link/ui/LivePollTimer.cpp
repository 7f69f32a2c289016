#include "link/ui/LivePollTimer.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace zeb {

LivePollTimer::LivePollTimer(LivePollLink& link, LivePollState& state, std::function<LivePollSettings()> settings,
                             QObject* parent)
    : QObject(parent), link_(link), state_(state), settings_(std::move(settings)), conn_(new QTimer(this)) {
    conn_->setObjectName("Conn");
    conn_->setInterval(LivePollIdleMs);
    connect(conn_, &QTimer::timeout, this, &LivePollTimer::Step);
}

void LivePollTimer::SetEnabled(bool on) {
    if (on && !conn_->isActive()) conn_->start();
    if (!on) conn_->stop();
}

void LivePollTimer::Step() {
    // A query waits for its frame to leave while events are served, and a tick or a resize may come in
    // that wait: a step never starts inside another one (its own timer restarts with every change of
    // interval, so Qt's own guard against a timer firing inside itself does not hold here).
    if (stepping_) return;
    const QScopedValueRollback<bool> inStep(stepping_, true);
    PollLiveStates(state_, replySeen_ ? *replySeen_ : state_.LiveReplySeen,
                   settings_ ? settings_() : LivePollSettings{}, link_, *this);
    emit Stepped();
}

bool LivePollTimer::TimerEnabled() const { return conn_->isActive(); }

// Setting the interval of a running timer starts its count afresh.
void LivePollTimer::SetTimerInterval(int ms) { conn_->setInterval(ms); }

bool LivePollTimer::AnimationVisible() const {
    return animation_.Visible ? animation_.Visible() : animationShown_;
}

void LivePollTimer::ShowAnimation() {
    animationShown_ = true;
    if (animation_.Show) animation_.Show();
}

void LivePollTimer::HideAnimation() {
    animationShown_ = false;
    if (animation_.Hide) animation_.Hide();
}

}  // namespace zeb

// The meta-object code of the poll timer lives in this file, so that a program that has no poll (the
// clock tool) links none of it.
#include "moc_LivePollTimer.cpp"
