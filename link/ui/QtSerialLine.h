#pragma once
// The transfer line on a QSerialPort, for the windows.
//
// How a window stays alive during a transfer: the transfer protocol runs on the window's own thread, and
// every wait of the protocol hands its time to Idle(), which runs a nested event loop until input arrives
// or the slice of time (at most a few tens of milliseconds) is over. Meanwhile the window repaints, its
// timers fire and its Cancel button sets TransferLink::StopComm, which the protocol's waits test. The
// window must refuse to close while a transfer runs (as the transfer dialog does).

#include <QSerialPort>
#include <QString>
#include <memory>

#include "link/SerialLine.h"

namespace zeb {

class IniFile;

class QtSerialLine : public SerialLine {
public:
    QtSerialLine(const QString& device, long baudRate);
    ~QtSerialLine() override;

    // The line of port number n (1..8) as the settings file maps it (section "Ports"), at baudRate.
    static std::unique_ptr<QtSerialLine> ForPort(int portNumber, long baudRate, const IniFile& ini);

    bool Open() override;
    void Close() override;
    bool IsOpen() const override;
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

    QString Device() const { return device_; }

private:
    QString device_;
    long baudRate_;
    QSerialPort port_;
    bool failed_ = false;
    SteadyLinkClock clock_;
};

// The settings text of a port: the baud rate followed by ",n,8,1".
std::string PortSettingsText(long baudRate);

}  // namespace zeb
