/*
 * Plays a serial device on the master side of a pseudo-terminal. One thread, Run, reads what the
 * program writes, stamps each byte with an arrival time and passes it to the handler once that
 * time has come; the handler's replies go through Send into a second timed queue, which Run writes
 * back when due. One mutex guards both queues and the handler's state. Start must succeed before
 * SlavePath is of use, and Stop ends the thread.
 */
#include "tests/support/PtyPeer.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace zeb::sim {

// Ten bit times per byte in microseconds, rounded down: 9600 baud gives 1041. A rate of zero or
// less turns pacing off.
PtyPeer::PtyPeer(ByteHandler& device, long baudRate)
    : device_(device), byteUs_(baudRate > 0 ? 10'000'000 / baudRate : 0) {}

PtyPeer::~PtyPeer() { Stop(); }

int64_t PtyPeer::NowUs() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}

bool PtyPeer::Start() {
    termios raw {};
    ::cfmakeraw(&raw);
    raw.c_cflag |= CLOCAL | CREAD;
    char name[256] = {};
    // The slave end is kept open in slaveKeep_, so the master sees no hang-up while the program
    // has its port closed.
    if (::openpty(&master_, &slaveKeep_, name, &raw, nullptr) != 0) return false;
    slavePath_ = name;
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slaveKeep_, F_SETFD, FD_CLOEXEC);
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void PtyPeer::Stop() {
    stop_ = true;
    // The thread must have ended before the descriptors are closed, since it polls, reads and
    // writes the master.
    if (thread_.joinable()) thread_.join();
    if (master_ >= 0) ::close(master_);
    if (slaveKeep_ >= 0) ::close(slaveKeep_);
    master_ = slaveKeep_ = -1;
}

// Takes no lock: Run already holds mutex_ around OnByte. For the same reason a handler must not
// call With, which would deadlock.
void PtyPeer::Send(const std::string& bytes, int delayMs) {
    const int64_t start = handlerNowUs_ + static_cast<int64_t>(delayMs) * 1000;
    for (char c : bytes) {
        const int64_t due = std::max(start, lastOutUs_) + byteUs_;
        lastOutUs_ = due;
        outgoing_.emplace_back(due, static_cast<uint8_t>(c));
    }
    // Keep the queue in due order (a delayed reply may be queued before a prompt one).
    std::stable_sort(outgoing_.begin(), outgoing_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

void PtyPeer::Run() {
    uint8_t buf[1024];
    while (!stop_) {
        int64_t now = NowUs();
        int64_t next = now + 20'000;  // look at the stop request at least every 20 ms
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!incoming_.empty()) next = std::min(next, incoming_.front().first);
            if (!outgoing_.empty()) next = std::min(next, outgoing_.front().first);
        }
        const int64_t waitUs = std::max<int64_t>(0, next - now);
        timespec ts{static_cast<time_t>(waitUs / 1'000'000), static_cast<long>((waitUs % 1'000'000) * 1000)};
        pollfd p{master_, static_cast<short>(Deaf ? 0 : POLLIN), 0};
        const int ready = ::ppoll(&p, 1, &ts, nullptr);
        now = NowUs();
        if (ready > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(master_, buf, sizeof buf);
            std::lock_guard<std::mutex> lock(mutex_);
            for (ssize_t i = 0; i < n; ++i) {
                const int64_t arrival = std::max(now, lastInUs_) + byteUs_;
                lastInUs_ = arrival;
                incoming_.emplace_back(arrival, buf[i]);
            }
        } else if (ready > 0) {
            // Nobody has the other side open right now: nothing to read.
            ::usleep(1000);
        }
        std::string out;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            now = NowUs();
            while (!incoming_.empty() && incoming_.front().first <= now) {
                const auto [t, b] = incoming_.front();
                incoming_.pop_front();
                // The handler's clock is the byte's arrival time, not the present, so late
                // wake-ups do not shift the due times of its replies.
                handlerNowUs_ = t;
                device_.OnByte(b, *this);
            }
            now = NowUs();
            while (!outgoing_.empty() && outgoing_.front().first <= now) {
                out += static_cast<char>(outgoing_.front().second);
                outgoing_.pop_front();
            }
        }
        // Written after the lock is released, so a full line does not hold up With.
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(master_, out.data() + done, out.size() - done);
            if (n > 0) {
                done += static_cast<size_t>(n);
            } else if (n < 0 && errno == EAGAIN) {
                pollfd w{master_, POLLOUT, 0};
                ::poll(&w, 1, 10);
                if (stop_) break;
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                break;
            }
        }
    }
}

}  // namespace zeb::sim
