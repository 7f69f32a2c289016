#pragma once
// A serial line on a POSIX terminal device (a serial port, a USB adapter or a pseudo-terminal), raw,
// 8 data bits, no parity, 1 stop bit, at a given baud rate. Used where no window is around (the test
// command line, tests); the programs use the line on QSerialPort.

#include <deque>
#include <string>

#include "link/SerialLine.h"

namespace zeb {

class PosixSerialLine : public SerialLine {
public:
    PosixSerialLine(std::string device, long baudRate);
    ~PosixSerialLine() override;

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return fd_ >= 0; }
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

    const std::string& Device() const { return device_; }

private:
    void Drain(int waitMs);  // moves what the device has received into input_

    std::string device_;
    long baudRate_;
    int fd_ = -1;
    bool failed_ = false;
    std::deque<uint8_t> input_;
    SteadyLinkClock clock_;
};

// The termios speed constant of a baud rate; false for a rate the device layer does not offer.
bool BaudRateSupported(long baudRate);

}  // namespace zeb
