#pragma once
// The serial line as the transfer protocol sees it, and the clock its waits are measured on.
//
// A line is opened with the port and settings it was made for, written byte by byte or in runs, and read
// one byte at a time from what has arrived. Idle() is where the protocol's waits hand the time over: it lets
// up to maxMs pass and returns earlier when new input arrives; an implementation that lives inside a window
// serves the program's events there (so Cancel, timers and progress keep working while a transfer runs).
// Tests use a line on simulated time whose Idle() moves the clock on instead of sleeping.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zeb {

class LinkClock {
public:
    virtual ~LinkClock() = default;
    // Milliseconds on a steady time base (the origin is of no meaning).
    virtual int64_t NowMs() = 0;
};

// The machine's steady clock.
class SteadyLinkClock : public LinkClock {
public:
    int64_t NowMs() override;
};

class SerialLine {
public:
    virtual ~SerialLine() = default;

    // Opens the port and applies its settings; false when the port cannot be opened or configured.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Writes size bytes; false when the port failed.
    virtual bool Write(const uint8_t* data, size_t size) = 0;
    bool Write(const std::string& text) {
        return Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    // Received bytes waiting to be read; negative when the port failed.
    virtual int InputCount() = 0;
    // Takes one received byte; -1 when none is waiting.
    virtual int ReadByte() = 0;
    // Written bytes that have not yet left the port; negative when the port failed.
    virtual int OutputCount() = 0;
    // Discards unread input and unsent output.
    virtual void ClearBuffers() = 0;
    // The carrier-detect state (false where the device has none).
    virtual bool CarrierDetect() = 0;
    // True once the port reported an unexpected failure.
    virtual bool Failed() const = 0;

    // Lets at most maxMs pass; returns earlier when new input arrives.
    virtual void Idle(int maxMs) = 0;
    // The clock the line's time passes on.
    virtual LinkClock& Clock() = 0;
};

}  // namespace zeb
