/*
 * Acts as a modem in front of another ByteHandler. Without carrier, bytes form command lines; with
 * carrier, they go to the password check and then to remote_.
 */
#include "tests/support/SimModem.h"

namespace zeb::sim {

SimModem::SimModem(SimModemConfig config, ByteHandler* remote) : Config(std::move(config)), remote_(remote) {}

bool SimModem::Carrier(int64_t now) {
    if (carrierOnAt_ < 0 || now < carrierOnAt_) return false;
    // With hang-up at 1500 and call-back at 3500, carrier is absent from 1500 to 3499.
    if (carrierOffAt_ >= 0 && now >= carrierOffAt_) return carrierBackAt_ >= 0 && now >= carrierBackAt_;
    return true;
}

void SimModem::OnByte(uint8_t b, SimOutput& out) {
    const int64_t now = out.NowMs();
    if (online_ && Carrier(now)) {
        // The first line after connecting is held back from remote_. An accepted password
        // schedules the hang-up and call-back, unless CarrierStays is set.
        if (awaitingPassword_) {
            if (b == '\r') {
                awaitingPassword_ = false;
                PasswordAccepted = PasswordLine == Config.CallBackPassword;
                if (PasswordAccepted && !Config.CarrierStays) {
                    carrierOffAt_ = now + Config.HangUpDelayMs;
                    if (!Config.NoCallBack) carrierBackAt_ = carrierOffAt_ + Config.CallBackDelayMs;
                }
            } else {
                PasswordLine += static_cast<char>(b);
            }
            return;
        }
        if (remote_) remote_->OnByte(b, out);
        return;
    }
    Raw += static_cast<char>(b);
    if (b == '\n') return;
    if (b != '\r') {
        line_ += static_cast<char>(b);
        return;
    }
    const std::string line = line_;
    line_.clear();
    // Empty lines take no index, so the configured command positions count from 0 over real
    // commands, dialling included.
    if (line.empty()) return;
    Lines.push_back(line);
    const int index = commands_++;
    std::string reply = Config.Echo ? line + "\r" : "";
    if (line.rfind("ATDT", 0) == 0) {
        DialedNumber = line.substr(4);
        if (!Config.NoCarrier) {
            // Carrier and CONNECT share one delay, so they appear together; bytes arriving sooner
            // are still read as commands.
            carrierOnAt_ = now + Config.DialDelayMs;
            online_ = true;
            awaitingPassword_ = !Config.CallBackPassword.empty();
            out.Send("\r\nCONNECT\r\n", Config.DialDelayMs);
        }
        return;
    }
    if (index == Config.SilentAtCommand) return;
    reply += index == Config.FailAtCommand ? "\r\nERROR\r\n" : "\r\nOK\r\n";
    out.Send(reply, index == Config.LateAtCommand ? 1000 : Config.ReplyDelayMs);
}

}  // namespace zeb::sim
