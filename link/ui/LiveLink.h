#pragma once
// The live-link control: a non-visual object that speaks the live link with a running central unit over
// a serial port. Its methods turn into frames (after their range checks); the frames that arrive are
// collected, checked and raised as signals, one per decoded reply, in arrival order, from within the
// handling of the received data.
//
// Results of the command methods: 0 written, -1 not written (link closed, or a value that does not fit in
// a byte: nothing is written then; or a frame that had not left the port by the next tick of the link's
// one-second timer: it is thrown away then and never leaves later), -2 number and -3 state or key out of
// range (nothing sent). Queries make no range check. InitComm: 0 open, -1 the port did not open, -2 the
// port number was not accepted, -3 the baud rate was not accepted. A port whose device has gone is closed.
//
// While a frame waits to leave, the port, the timers and the replies are served, but the installer's
// clicks and keys wait until the command has returned.

#include <QObject>
#include <QString>

#include <functional>

#include "link/LiveFrames.h"
#include "link/LivePoll.h"

class QSerialPort;
class QTimer;

namespace zeb {

class LiveLink : public QObject, public LivePollLink {
    Q_OBJECT

public:
    explicit LiveLink(QObject* parent = nullptr);
    ~LiveLink() override;

    // The device of a port number. By default the settings file's section "Ports" ("COM3=/dev/ttyUSB0"),
    // else /dev/ttyS<n-1>; a resolver that gives an empty text refuses the number.
    using PortResolver = std::function<QString(int port)>;
    void SetPortResolver(PortResolver resolver);

    // The running program's file name without extension, " version " and its version numbers.
    QString GetVersion() const;
    int InitComm(int port, long baudRate) override;
    int KeyPress(int tp, int key);
    int SetFunction(int fnc, int outp, int state);
    int SetDimmer(int outp, int state);
    int SetRelay(int outp, int state);
    // Use this function with care!
    int SetLocalMood(int outp, int state);
    int SetGeneralMood(int outp);
    int SetTimedLocalMood(int outp, int state);
    int GetRelayState(int outp) override;
    int GetDimmerLevel(int outp) override;
    int GetFunctionState(int fnc, int outp) override;
    int EndComm();

    bool IsOpen() const;
    // The serial device the link was last opened on.
    QString Device() const { return device_; }

signals:
    void ErrMsg(int err, const QString& msg);
    void TpKey(int tp, int key, int state);
    void Relay(int nbr, int state);
    void Dimmer(int nbr, int state);
    void LocalMood(int nbr, int state);
    void TimedLocalMood(int nbr, int state);
    void GeneralMood(int nbr, int state);
    void Temperature(int sens, double state);
    void Light(int sens, double state);
    void Humidity(int sens, double state);
    void Audio(int zone, int state);
    void TemperatureSet(int sens, double state);
    void LightSet(int sens, double state);
    void Regime(int state);
    void Flag(int nbr, int state);
    void Proces(int nbr, int state);
    void Condition(int nbr, int state);
    // Every decoded reply once more as one value, right after its own signal.
    void EventRaised(const zeb::LiveEvent& event);

private:
    void OnComm();
    void OnTimer();
    int Send(const LiveCommand& command);
    int SendFrame(const std::vector<int>& payload);
    // Throws away what the port holds to send (a frame given up on).
    void DropOutput();
    void ClosePort();
    void Raise(const LiveEvent& e);
    bool InputWaiting() const;

    QSerialPort* zebComm_;
    QTimer* zebTimer_;
    bool timerTicked_ = false;
    // Counts every time what the port held to send was thrown away or the port closed, so that a frame
    // whose wait saw that happen (in a command sent from within the wait) is not counted as written.
    unsigned outputDrops_ = 0;
    LiveReceiver receiver_;
    PortResolver resolver_;
    QString device_;
};

}  // namespace zeb
