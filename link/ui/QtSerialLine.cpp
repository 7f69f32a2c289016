/*
 * Carries a transfer's bytes over a QSerialPort and gathers trouble in one latched flag. The error
 * handler and a short write set it, and from then on Write(), InputCount() and OutputCount()
 * refuse. Closing the line and opening it again clears the flag; Open() on an open port returns at
 * once and leaves it set. Queued bytes move when the port is flushed or events run, so waits are
 * spent in Idle().
 */
#include "link/ui/QtSerialLine.h"

#include <sys/ioctl.h>
#include <termios.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "link/LinkSettings.h"
#include "model/IniFile.h"

namespace zeb {

std::string PortSettingsText(long baudRate) { return std::to_string(baudRate) + ",n,8,1"; }

QtSerialLine::QtSerialLine(const QString& device, long baudRate) : device_(device), baudRate_(baudRate) {
    QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) {
        // A lost device or failed read or write ends the transfer; a device without modem lines
        // (no carrier detect) or a wait that timed out is no failure.
        if (e == QSerialPort::ResourceError || e == QSerialPort::ReadError || e == QSerialPort::WriteError)
            failed_ = true;
    });
}

QtSerialLine::~QtSerialLine() { Close(); }

std::unique_ptr<QtSerialLine> QtSerialLine::ForPort(int portNumber, long baudRate, const IniFile& ini) {
    return std::make_unique<QtSerialLine>(QString::fromStdString(PortDevice(portNumber, ini)), baudRate);
}

bool QtSerialLine::Open() {
    if (port_.isOpen()) return true;
    failed_ = false;
    // Port, open, settings "<baud>,n,8,1": any step that fails leaves the port closed.
    port_.setPortName(device_);
    if (!port_.open(QIODevice::ReadWrite)) return false;
    // A baud rate of 0 or less fails before the port is asked for it.
    const bool ok = baudRate_ > 0 && port_.setBaudRate(static_cast<qint32>(baudRate_)) &&
                    port_.setDataBits(QSerialPort::Data8) && port_.setParity(QSerialPort::NoParity) &&
                    port_.setStopBits(QSerialPort::OneStop) && port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        port_.close();
        return false;
    }
    // The handler may have noted an error during set-up although the settings were accepted; the
    // transfer starts without it.
    failed_ = false;
    return true;
}

void QtSerialLine::Close() {
    if (port_.isOpen()) port_.close();
}

bool QtSerialLine::IsOpen() const { return port_.isOpen(); }

bool QtSerialLine::Write(const uint8_t* data, size_t size) {
    if (!port_.isOpen() || failed_) return false;
    const qint64 n = port_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    if (n != static_cast<qint64>(size)) {
        failed_ = true;
        return false;
    }
    // flush() sends what the device takes without waiting; an error it raises has set failed_
    // before the result is formed.
    port_.flush();
    return !failed_;
}

int QtSerialLine::InputCount() {
    if (!port_.isOpen() || failed_) return -1;
    return static_cast<int>(port_.bytesAvailable());
}

int QtSerialLine::ReadByte() {
    char c = 0;
    if (!port_.isOpen() || !port_.getChar(&c)) return -1;
    // The cast keeps byte 255 apart from the -1 that means no byte.
    return static_cast<unsigned char>(c);
}

int QtSerialLine::OutputCount() {
    if (!port_.isOpen() || failed_) return -1;
    if (port_.bytesToWrite() > 0) port_.flush();
    // Bytes in Qt's buffer and bytes queued in the driver both count: 10 and 6 give 16. If the
    // driver gives no answer, the result is Qt's share alone.
    int pending = static_cast<int>(port_.bytesToWrite());
    int inDevice = 0;
    if (::ioctl(static_cast<int>(port_.handle()), TIOCOUTQ, &inDevice) == 0 && inDevice > 0) pending += inDevice;
    return pending;
}

void QtSerialLine::ClearBuffers() {
    if (port_.isOpen()) port_.clear(QSerialPort::AllDirections);
}

bool QtSerialLine::CarrierDetect() {
    if (!port_.isOpen()) return false;
    return (port_.pinoutSignals() & QSerialPort::DataCarrierDetectSignal) != 0;
}

// Returns at the first new input, write progress or timeout. Input already buffered gives no new
// readyRead, so it does not shorten the wait.
void QtSerialLine::Idle(int maxMs) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&port_, &QIODevice::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&port_, &QIODevice::bytesWritten, &loop, &QEventLoop::quit);
    timer.start(maxMs > 0 ? maxMs : 0);
    loop.exec();
}

}  // namespace zeb
