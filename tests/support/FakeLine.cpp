/*
 * Simulates a serial line by a queue of timed byte events and a clock that moves only when events
 * are run. Write queues bytes for the device, and RunUntil hands each one to the device's handler,
 * which may answer through Send; answers are queued the same way and end up in input_. Idle is
 * what lets time pass for the program, while InputCount and Write only deliver what is already
 * due.
 */
#include "tests/support/FakeLine.h"

#include <algorithm>

#include "tests/support/SimCentral.h"

namespace zeb::sim {

FakeLine::FakeLine(ByteHandler& device, long baudRate)
    : device_(device), byteUs_(baudRate > 0 ? 10'000'000 / baudRate : 0) {}

void FakeLine::At(int64_t timeMs, std::function<void()> action) { actions_.emplace_back(timeMs * 1000, std::move(action)); }

bool FakeLine::Open() {
    if (OpenFails) return false;
    open_ = true;
    ++Opens;
    return true;
}

void FakeLine::Close() {
    if (open_) ++Closes;
    open_ = false;
    input_.clear();
}

void FakeLine::Schedule(Event e) {
    // The growing number keeps bytes with equal times in the order they were queued.
    e.seq = seq_++;
    const auto pos = std::upper_bound(events_.begin(), events_.end(), e, [](const Event& a, const Event& b) {
        return a.timeUs != b.timeUs ? a.timeUs < b.timeUs : a.seq < b.seq;
    });
    events_.insert(pos, e);
}

bool FakeLine::RunUntil(int64_t timeUs, bool stopOnInput) {
    for (;;) {
        // Scheduled actions (their own moment first).
        auto act = std::min_element(actions_.begin(), actions_.end(),
                                    [](const auto& a, const auto& b) { return a.first < b.first; });
        const int64_t actTime = act == actions_.end() ? INT64_MAX : act->first;
        const int64_t evTime = events_.empty() ? INT64_MAX : events_.front().timeUs;
        if (std::min(actTime, evTime) > timeUs) break;
        if (actTime <= evTime) {
            clock_.nowUs = std::max(clock_.nowUs, actTime);
            // The action is moved out and erased before it runs, because it may call At, which can
            // reallocate actions_ and invalidate the iterator.
            auto fn = std::move(act->second);
            actions_.erase(act);
            fn();
            continue;
        }
        const Event e = events_.front();
        events_.erase(events_.begin());
        clock_.nowUs = std::max(clock_.nowUs, e.timeUs);
        if (e.toDevice) {
            // Send counts its delay from the arrival of this byte, so this is set before the
            // handler runs.
            handlerNowUs_ = e.timeUs;
            device_.OnByte(e.byte, *this);
        } else {
            input_.push_back(e.byte);
            if (stopOnInput) return true;
        }
    }
    clock_.nowUs = std::max(clock_.nowUs, timeUs);
    return false;
}

bool FakeLine::Write(const uint8_t* data, size_t size) {
    if (!open_ || failed_) return false;
    WriteTimesMs.push_back(clock_.NowMs());
    Writes.emplace_back(reinterpret_cast<const char*>(data), size);
    for (size_t i = 0; i < size; ++i) {
        if (FailAfterBytes >= 0 && written_ >= FailAfterBytes) {
            failed_ = true;
            return false;
        }
        ++written_;
        Written += static_cast<char>(data[i]);
        if (NeverDrains) continue;
        // A byte starts when the previous one is done: at 9600 baud, three bytes written at time 0
        // arrive at 1041, 2082 and 3123 microseconds.
        const int64_t t = std::max(clock_.nowUs, lastToDeviceUs_) + byteUs_;
        lastToDeviceUs_ = t;
        Schedule({t, true, data[i], 0});
    }
    // Delivers what is due now; without a baud rate the device has the bytes before Write returns.
    RunUntil(clock_.nowUs, false);
    return true;
}

void FakeLine::Send(const std::string& bytes, int delayMs) {
    const int64_t start = handlerNowUs_ + static_cast<int64_t>(delayMs) * 1000;
    for (char c : bytes) {
        const int64_t t = std::max(start, lastToProgramUs_) + byteUs_;
        lastToProgramUs_ = t;
        Schedule({t, false, static_cast<uint8_t>(c), 0});
    }
}

int FakeLine::InputCount() {
    if (!open_ || failed_) return -1;
    RunUntil(clock_.nowUs, false);
    return static_cast<int>(input_.size());
}

int FakeLine::ReadByte() {
    if (input_.empty()) return -1;
    const int b = input_.front();
    input_.pop_front();
    return b;
}

int FakeLine::OutputCount() {
    if (!open_ || failed_) return -1;
    if (NeverDrains) return static_cast<int>(std::max<long>(1, written_));
    int pending = 0;
    for (const Event& e : events_)
        if (e.toDevice && e.timeUs > clock_.nowUs) ++pending;
    return pending;
}

void FakeLine::ClearBuffers() {
    input_.clear();
    // Unsent output is dropped; bytes already on their way from the device still arrive.
    events_.erase(std::remove_if(events_.begin(), events_.end(),
                                 [this](const Event& e) { return e.toDevice && e.timeUs > clock_.nowUs; }),
                  events_.end());
    // Otherwise the next write would queue behind bytes that were just dropped.
    lastToDeviceUs_ = std::min(lastToDeviceUs_, clock_.nowUs);
}

bool FakeLine::CarrierDetect() { return device_.Carrier(clock_.NowMs()); }

void FakeLine::Idle(int maxMs) {
    // At least 1 ms, so a loop that polls with 0 still moves the clock.
    const int64_t until = clock_.nowUs + std::max(1, maxMs) * int64_t{1000};
    RunUntil(until, true);
}

std::unique_ptr<FakeLine> UnopenableLine() {
    // Static because the line keeps a reference to its device and outlives this call.
    static SimCentral nobody;
    auto line = std::make_unique<FakeLine>(nobody);
    line->OpenFails = true;
    return line;
}

}  // namespace zeb::sim
