#include "link/ui/LiveLink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStringList>
#include <QTimer>

#include <sys/ioctl.h>

#include "link/LinkSettings.h"
#include "model/IniFile.h"

namespace zeb {

namespace {

constexpr int TickMs = 1000;

QString DefaultPortDevice(int port) {
    if (port < 1) return {};
    IniFile ini;
    ini.Load(SettingsFilePath());
    return QString::fromStdString(PortDevice(port, ini));
}

}  // namespace

LiveLink::LiveLink(QObject* parent)
    : QObject(parent), zebComm_(new QSerialPort(this)), zebTimer_(new QTimer(this)), resolver_(DefaultPortDevice) {
    zebTimer_->setInterval(TickMs);
    connect(zebTimer_, &QTimer::timeout, this, &LiveLink::OnTimer);
    connect(zebComm_, &QSerialPort::readyRead, this, &LiveLink::OnComm);
    // A device that has gone (unplugged, or the other end of the line closed) makes the port report the
    // same error over and over and take no byte any more: it is closed, so that the link counts as closed
    // (nothing more is written) and the poll reopens it.
    connect(zebComm_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError) ClosePort();
    });
}

LiveLink::~LiveLink() { EndComm(); }

void LiveLink::SetPortResolver(PortResolver resolver) { resolver_ = resolver ? std::move(resolver) : DefaultPortDevice; }

QString LiveLink::GetVersion() const {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QStringList parts = QCoreApplication::applicationVersion().split('.', Qt::SkipEmptyParts);
    while (parts.size() < 3) parts.append("0");
    return name + " version " + parts.mid(0, 3).join('.');
}

int LiveLink::InitComm(int port, long baudRate) {
    zebTimer_->stop();
    ClosePort();
    receiver_ = LiveReceiver{};
    const QString device = port >= 1 ? resolver_(port) : QString();
    if (device.isEmpty()) return LiveNumberOutOfRange;
    if (baudRate <= 0 || baudRate > INT32_MAX ||
        !QSerialPortInfo::standardBaudRates().contains(static_cast<qint32>(baudRate))) {
        return LiveStateOutOfRange;
    }
    device_ = device;
    zebComm_->setPortName(device);
    if (!zebComm_->open(QIODevice::ReadWrite)) return LiveNotWritten;
    // No parity, 8 data bits, 1 stop bit, no handshaking.
    const bool configured = zebComm_->setBaudRate(static_cast<qint32>(baudRate)) &&
                            zebComm_->setDataBits(QSerialPort::Data8) &&
                            zebComm_->setParity(QSerialPort::NoParity) &&
                            zebComm_->setStopBits(QSerialPort::OneStop) &&
                            zebComm_->setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        zebComm_->close();
        return LiveStateOutOfRange;
    }
    zebComm_->clear();
    zebTimer_->start();
    return LiveSent;
}

int LiveLink::KeyPress(int tp, int key) { return Send(KeyPressCommand(tp, key)); }
int LiveLink::SetFunction(int fnc, int outp, int state) { return Send(SetFunctionCommand(fnc, outp, state)); }
int LiveLink::SetDimmer(int outp, int state) { return Send(SetDimmerCommand(outp, state)); }
int LiveLink::SetRelay(int outp, int state) { return Send(SetRelayCommand(outp, state)); }
int LiveLink::SetLocalMood(int outp, int state) { return Send(SetLocalMoodCommand(outp, state)); }
int LiveLink::SetGeneralMood(int outp) { return Send(SetGeneralMoodCommand(outp)); }
int LiveLink::SetTimedLocalMood(int outp, int state) { return Send(SetTimedLocalMoodCommand(outp, state)); }
int LiveLink::GetRelayState(int outp) { return Send(GetRelayStateCommand(outp)); }
int LiveLink::GetDimmerLevel(int outp) { return Send(GetDimmerLevelCommand(outp)); }
int LiveLink::GetFunctionState(int fnc, int outp) { return Send(GetFunctionStateCommand(fnc, outp)); }

int LiveLink::EndComm() {
    zebTimer_->stop();
    ClosePort();
    receiver_ = LiveReceiver{};
    return 0;
}

void LiveLink::ClosePort() {
    if (!zebComm_->isOpen()) return;
    ++outputDrops_;  // a frame still waiting in the port does not leave any more
    zebComm_->close();
}

bool LiveLink::IsOpen() const { return zebComm_->isOpen(); }

int LiveLink::Send(const LiveCommand& command) {
    if (command.Result != LiveSent) return command.Result;
    return SendFrame(command.Payload);
}

int LiveLink::SendFrame(const std::vector<int>& payload) {
    // The whole frame is checked before a byte goes out, so the unit never sees half a frame.
    const auto frame = EncodeLiveFrame(payload);
    if (!frame || !zebComm_->isOpen()) return LiveNotWritten;
    const auto size = static_cast<qint64>(frame->size());
    const unsigned dropsBefore = outputDrops_;
    if (zebComm_->write(reinterpret_cast<const char*>(frame->data()), size) != size) {
        DropOutput();
        return LiveNotWritten;
    }
    // The waits serve the port, the timers and the replies, but not the installer's clicks and keys: those
    // wait until the frame is out. A click served in here would run its command (a window, a transfer)
    // inside whatever sent this frame, the poll's step among them, and hold that up until it ended.
    constexpr auto serve = QEventLoop::ExcludeUserInputEvents;
    QCoreApplication::processEvents(serve);
    if (!zebTimer_->isActive()) zebTimer_->start();
    timerTicked_ = false;
    // Wait until the frame has left, at the latest until the next tick. A frame that has not left by then
    // (the port closed under it, or the line takes no byte) counts as not written.
    while (zebComm_->isOpen() && zebComm_->bytesToWrite() > 0 && !timerTicked_) {
        QCoreApplication::processEvents(serve | QEventLoop::WaitForMoreEvents);
    }
    if (zebComm_->isOpen() && zebComm_->bytesToWrite() == 0 && outputDrops_ == dropsBefore) return LiveSent;
    // What counts as not written never leaves later: what the port still holds is thrown away.
    DropOutput();
    return LiveNotWritten;
}

void LiveLink::DropOutput() {
    ++outputDrops_;
    if (zebComm_->isOpen()) zebComm_->clear(QSerialPort::Output);
}

void LiveLink::OnComm() {
    char c = 0;
    while (zebComm_->isOpen() && zebComm_->getChar(&c)) {
        if (auto e = receiver_.Take(static_cast<std::uint8_t>(c))) Raise(*e);
    }
}

bool LiveLink::InputWaiting() const {
    if (!zebComm_->isOpen()) return false;
    if (zebComm_->bytesAvailable() > 0) return true;
    // Bytes the device holds that the port has not fetched yet count as waiting too.
    int pending = 0;
    const auto fd = zebComm_->handle();
    return fd >= 0 && ::ioctl(fd, FIONREAD, &pending) == 0 && pending > 0;
}

void LiveLink::OnTimer() {
    timerTicked_ = true;
    receiver_.Tick(!InputWaiting());
}

void LiveLink::Raise(const LiveEvent& e) {
    switch (e.Kind) {
        case LiveEventKind::ErrMsg: emit ErrMsg(e.Number, QString::fromStdString(e.Msg)); break;
        case LiveEventKind::TpKey: emit TpKey(e.Number, e.Key, e.State); break;
        case LiveEventKind::Relay: emit Relay(e.Number, e.State); break;
        case LiveEventKind::Dimmer: emit Dimmer(e.Number, e.State); break;
        case LiveEventKind::LocalMood: emit LocalMood(e.Number, e.State); break;
        case LiveEventKind::TimedLocalMood: emit TimedLocalMood(e.Number, e.State); break;
        case LiveEventKind::GeneralMood: emit GeneralMood(e.Number, e.State); break;
        case LiveEventKind::Temperature: emit Temperature(e.Number, e.Value); break;
        case LiveEventKind::Light: emit Light(e.Number, e.Value); break;
        case LiveEventKind::Humidity: emit Humidity(e.Number, e.Value); break;
        case LiveEventKind::Audio: emit Audio(e.Number, e.State); break;
        case LiveEventKind::TemperatureSet: emit TemperatureSet(e.Number, e.Value); break;
        case LiveEventKind::LightSet: emit LightSet(e.Number, e.Value); break;
        case LiveEventKind::Regime: emit Regime(e.Number); break;
        case LiveEventKind::Flag: emit Flag(e.Number, e.State); break;
        case LiveEventKind::Proces: emit Proces(e.Number, e.State); break;
        case LiveEventKind::Condition: emit Condition(e.Number, e.State); break;
    }
    emit EventRaised(e);
}

}  // namespace zeb
