#pragma once
// A serial line on simulated time with a simulated device at its other end. Nothing sleeps: a wait moves
// the clock on to the next thing that happens, so a transfer that takes minutes of line time runs in
// milliseconds. With a baud rate every byte takes its 10 bit times on the wire in each direction.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/SerialLine.h"
#include "tests/support/SimByteHandler.h"

namespace zeb::sim {

class FakeClock : public LinkClock {
public:
    int64_t NowMs() override { return nowUs / 1000; }
    int64_t nowUs = 0;
};

class FakeLine : public SerialLine, public SimOutput {
public:
    explicit FakeLine(ByteHandler& device, long baudRate = 0);

    // Faults of the port itself.
    bool OpenFails = false;
    bool NeverDrains = false;       // written bytes never leave the port
    long FailAfterBytes = -1;       // the port fails once this many bytes were written

    // Observations.
    std::string Written;  // every byte the program wrote
    std::vector<int64_t> WriteTimesMs;  // the time of each write call
    std::vector<std::string> Writes;    // the bytes of each write call
    int Opens = 0;
    int Closes = 0;

    // Runs a callback at a moment of simulated time (e.g. a Cancel press).
    void At(int64_t timeMs, std::function<void()> action);

    // SerialLine
    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    using SerialLine::Write;
    bool Write(const uint8_t* data, size_t size) override;
    int InputCount() override;
    int ReadByte() override;
    int OutputCount() override;
    void ClearBuffers() override;
    bool CarrierDetect() override;
    bool Failed() const override { return failed_; }
    void Idle(int maxMs) override;
    LinkClock& Clock() override { return clock_; }

    // SimOutput
    void Send(const std::string& bytes, int delayMs = 0) override;
    int64_t NowMs() override { return handlerNowUs_ / 1000; }

    FakeClock& Time() { return clock_; }

private:
    struct Event {
        int64_t timeUs;
        bool toDevice;
        uint8_t byte;
        long seq;
    };
    void Schedule(Event e);
    // Runs every event up to timeUs; stops after the first byte for the program when stopOnInput.
    bool RunUntil(int64_t timeUs, bool stopOnInput);

    ByteHandler& device_;
    int64_t byteUs_;
    FakeClock clock_;
    bool open_ = false;
    bool failed_ = false;
    long written_ = 0;
    long seq_ = 0;
    int64_t handlerNowUs_ = 0;
    int64_t lastToDeviceUs_ = 0;
    int64_t lastToProgramUs_ = 0;
    std::vector<Event> events_;  // kept sorted by time, then seq
    std::deque<uint8_t> input_;
    std::vector<std::pair<int64_t, std::function<void()>>> actions_;
};

// A line whose port cannot be opened: a dialog's OK stores its fields, then reports the port.
std::unique_ptr<FakeLine> UnopenableLine();

}  // namespace zeb::sim
