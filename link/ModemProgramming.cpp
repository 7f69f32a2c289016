// Programming the central unit's modem over the transfer port.

#include "link/Transfer.h"
#include "model/MessageBoxes.h"
#include "model/Prompter.h"
#include "model/Strings.h"

namespace zeb {

namespace {

// Strips spaces only, at both ends; a string of nothing but spaces gives an empty one.
std::string TrimBlanks(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// A number as it goes into a modem command: no control characters, so it cannot end the command early.
std::string CommandText(const std::string& s) {
    std::string out;
    for (char c : TrimBlanks(s))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

}  // namespace

// The string ending in &W, the Hayes command that stores the active profile, is last in both
// lists.
std::vector<std::string> TransferLink::ModemCommands(bool callBack, const std::string& callBackNumber) const {
    if (callBack)
        return {"AT*P0:" + settings_.CallBackPassword + ":" + CommandText(callBackNumber), "ATS200=16",
                "AT&D0&K0K0S0=1%C0E0&W"};
    return {"AT&F&D0&K0K0S0=1%C0E0&W"};
}

// Sends the commands in order and stops at the first one that is not sent or not answered with OK.
// A port failure at any point leaves through portFailure, which closes the line and skips the
// result box below.
int TransferLink::ProgramCentralModem(bool callBack, const std::string& callBackNumber) {
    int status = CommOk;
    DisarmWatchdog();
    StopComm = false;
    portFailed_ = false;

    auto portFailure = [this]() {
        MsgSelectOtherPort();
        line_.Close();
        return PortFailure;
    };
    if (!line_.Open()) return portFailure();

    line_.ClearBuffers();
    // Ends whatever the modem may hold as a half-entered command; its reaction is thrown away so
    // that it is not read as the reply to the first command.
    if (!WriteText("\n\r")) return portFailure();
    CommDelay(100);
    line_.ClearBuffers();

    bool confirmed = false;
    for (const std::string& command : ModemCommands(callBack, callBackNumber)) {
        // Reset for each command, so after the loop it speaks for the last one tried.
        confirmed = false;
        if (!WriteText(command) || !WriteText("\n\r")) return portFailure();
        status = WaitSendDone();
        if (status == PortFailure) return portFailure();
        // The reply is whatever has arrived when this pause ends; the loop below does not wait for
        // more.
        CommDelay(command == "ATS200=16" ? 500 : 100);
        if (status != CommOk) break;
        std::string reply;
        for (;;) {
            const int count = line_.InputCount();
            if (count < 0) return portFailure();
            if (count == 0) break;
            const int b = line_.ReadByte();
            if (b < 0) break;
            reply += static_cast<char>(b);
        }
        // Searched for anywhere, since line ends or an echo of the command may surround it.
        confirmed = reply.find("OK") != std::string::npos;
        if (!confirmed) break;
    }
    // Closed before the box is shown, so the port is not held while the user reads it.
    line_.Close();

    BoxRequest box;
    box.Title = BoxTitle;
    box.Buttons = BoxButtons::Ok;
    if (status == CommOk && confirmed) {
        box.Text = "OK";
        box.Icon = BoxIcon::None;
        CurrentPrompter().Show(box);
        return CommOk;
    }
    // All was sent but a reply lacked OK: the status must change here, or the caller would be told
    // CommOk.
    if (status == CommOk) status = CommModemConnected;
    box.Text = CommErrorText(status);
    box.Icon = BoxIcon::Critical;
    CurrentPrompter().Show(box);
    return status;
}

}  // namespace zeb
