#pragma once
// A simulated central unit on a pseudo-terminal that speaks the transfer protocol or the live link, with
// the program's own windows around it: what the tests of Transmit and of the list window's on-line test
// share.

#include <QTemporaryDir>

#include <string>

#include "model/IniFile.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "shell/BrindelMain.h"
#include "shell/ProgramData.h"
#include "shell/ShellHooks.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimCentral.h"
#include "tests/support/SimLive.h"
#include "tests/support/TablesFixture.h"
#include "tests/support/ui/TransferDialogDriver.h"

namespace zebtest {

// A unit that speaks the transfer protocol or the live link on one line, whichever it is switched to.
// With LiveAfterTransfer it goes back to the live link by itself once a transfer has ended, as a unit
// does when the program's live link comes back right after the transfer.
class SwitchedUnit : public zeb::sim::ByteHandler {
public:
    SwitchedUnit(zeb::sim::SimCentral& transfer, zeb::sim::ByteHandler& live) : transfer_(transfer), live_(live) {}
    void OnByte(uint8_t b, zeb::sim::SimOutput& out) override {
        if (Live) {
            live_.OnByte(b, out);
            return;
        }
        const int before = transfer_.CompletedTransfers;
        transfer_.OnByte(b, out);
        if (LiveAfterTransfer && transfer_.CompletedTransfers > before) Live = true;
    }
    bool Live = false;
    bool LiveAfterTransfer = false;

private:
    zeb::sim::SimCentral& transfer_;
    zeb::sim::ByteHandler& live_;
};

inline zeb::sim::SimCentralConfig CentralConfig() {
    zeb::sim::SimCentralConfig config;
    config.Settings.CallBackPassword = "TESTWORD";
    return config;
}

// A settings file of its own and the unit on a pseudo-terminal as port 2, knowing the call-back password
// the settings give; the program's data hold an empty QUILLA installation at 19200 baud on that port, and
// the program's own windows are registered.
struct UnitOnLine {
    QTemporaryDir dir;
    std::string ini = dir.filePath("Brindel.ini").toStdString();
    zeb::sim::SimCentral central{CentralConfig()};
    zeb::sim::SimLive live;
    SwitchedUnit unit{central, live};
    zeb::sim::PtyPeer peer{unit};
    zeb::RecordingPrompter prompter;
    zeb::ScopedPrompter scoped{prompter};
    zeb::ProgramData& data = zeb::Program();

    // False when the line or the settings could not be set up.
    bool Start() {
        zeb::SetLanguageOffset(0);
        qputenv("ZEB_INI", QByteArray::fromStdString(ini));
        if (!zeb::WriteSetting("Link", "CallBackPassword", "TESTWORD", ini) || !peer.Start() ||
            !zeb::WriteSetting("Ports", "COM2", peer.SlavePath(), ini)) {
            return false;
        }
        data = zeb::ProgramData{};
        data.Inst = zebtest::EmptyInstallation(3);
        data.Inst.SystemSettings.BaudRate = 19200;
        data.App.ComPortNumber = 2;
        zeb::Hooks() = zeb::ShellHooks{};
        zeb::RegisterProgramWindows();
        return true;
    }
    ~UnitOnLine() { zeb::Hooks() = zeb::ShellHooks{}; }
};

}  // namespace zebtest
