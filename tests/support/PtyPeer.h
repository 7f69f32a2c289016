#pragma once
// A simulated device on a pseudo-terminal. The program opens SlavePath() like a serial port; a thread
// plays the device on the master side in real time, handing each byte to the ByteHandler when it arrives.
// With a baud rate the line is paced both ways: each byte takes 10 bit times, so the program sees the
// timing of a real line at that rate.

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/SimByteHandler.h"

namespace zeb::sim {

class PtyPeer : public SimOutput {
public:
    explicit PtyPeer(ByteHandler& device, long baudRate = 0);
    ~PtyPeer() override;
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    // Opens the pseudo-terminal and starts the device; false when no pseudo-terminal could be had.
    bool Start();
    void Stop();
    const std::string& SlavePath() const { return slavePath_; }

    // While set the device reads nothing from the line: what the program writes stays in the line's
    // buffer, and once that is full the program's bytes no longer leave its port.
    std::atomic<bool> Deaf{false};

    // Runs f while the device is not handling a byte (to read or change the handler's state).
    template <typename F>
    auto With(F f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f();
    }

    // SimOutput (called by the handler inside the device thread)
    void Send(const std::string& bytes, int delayMs = 0) override;
    int64_t NowMs() override { return handlerNowUs_ / 1000; }

private:
    void Run();
    static int64_t NowUs();

    ByteHandler& device_;
    int64_t byteUs_;
    int master_ = -1;
    int slaveKeep_ = -1;
    std::string slavePath_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    int64_t handlerNowUs_ = 0;
    int64_t lastInUs_ = 0;
    int64_t lastOutUs_ = 0;
    std::deque<std::pair<int64_t, uint8_t>> incoming_;  // bytes from the program with their arrival time
    std::deque<std::pair<int64_t, uint8_t>> outgoing_;  // bytes to the program with their due time
};

}  // namespace zeb::sim
