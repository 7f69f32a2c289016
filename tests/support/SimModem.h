#pragma once
// A simulated modem on the program's serial line. In command mode it takes lines ending in CR (LF is
// ignored), notes them and answers "OK" (or as told); "ATDT<number>" dials: the carrier comes up a while
// later and the modem goes on line, handing every further byte to the device behind it (the central unit).
// With call-back, the remote modem checks the password line, hangs up and calls back.

#include <string>
#include <vector>

#include "tests/support/SimByteHandler.h"

namespace zeb::sim {

struct SimModemConfig {
    int ReplyDelayMs = 0;
    bool Echo = false;            // echo each command line before the reply
    int FailAtCommand = -1;       // this command (0-based, non-empty lines) is answered "ERROR"
    int SilentAtCommand = -1;     // this command gets no reply at all
    int LateAtCommand = -1;       // this command is answered only after 1 s
    int DialDelayMs = 3000;       // carrier after the dial command
    bool NoCarrier = false;       // the dial never connects
    std::string CallBackPassword; // non-empty: the remote end expects this password and calls back
    bool CarrierStays = false;    // the remote end does not hang up after the password
    bool NoCallBack = false;      // the remote end hangs up and never calls back
    int HangUpDelayMs = 500;
    int CallBackDelayMs = 4000;
};

class SimModem : public ByteHandler {
public:
    explicit SimModem(SimModemConfig config = {}, ByteHandler* remote = nullptr);
    void OnByte(uint8_t b, SimOutput& out) override;
    bool Carrier(int64_t nowMs) override;

    SimModemConfig Config;
    std::vector<std::string> Lines;  // command lines, without LF and CR
    std::string Raw;                 // every byte received in command mode
    std::string DialedNumber;
    bool PasswordAccepted = false;
    std::string PasswordLine;

private:
    ByteHandler* remote_;
    std::string line_;
    int commands_ = 0;
    bool online_ = false;
    bool awaitingPassword_ = false;
    int64_t carrierOnAt_ = -1;
    int64_t carrierOffAt_ = -1;
    int64_t carrierBackAt_ = -1;
};

}  // namespace zeb::sim
