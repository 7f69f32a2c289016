#pragma once
// A simulated central unit on a pseudo-terminal that speaks the transfer protocol or the live link, the
// program's own windows around it, and a driver that presses a button of the transfer dialog when it
// comes up: what the tests of Transmit and of the list window's on-line test share.

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <string>

#include "link/ui/FrmCom.h"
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

namespace zebtest {

// Presses a button of the transfer dialog as soon as the dialog is shown (looked for every few
// milliseconds, so it does not matter what runs the event loop first), after running onShown; if the
// dialog is still open after patienceMs it asks a running transfer to stop and closes the dialog: a
// transfer that does not end then fails the test at once instead of holding it until the test time-out.
class TransferDialogDriver : public QObject {
public:
    explicit TransferDialogDriver(const char* button, int patienceMs = 30000, std::function<void()> onShown = {})
        : button_(button), patience_(patienceMs), onShown_(std::move(onShown)) {
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(10);
        clock_.start();
    }

    bool Pressed = false;
    bool TimedOut = false;

private:
    void Tick() {
        zeb::FrmCom* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<zeb::FrmCom*>(w); d && d->isVisible()) dialog = d;
        if (!dialog) {
            if (Pressed || clock_.elapsed() > patience_) timer_.stop();
            return;
        }
        if (!Pressed) {
            Pressed = true;
            if (onShown_) onShown_();
            QPointer<QPushButton> b = dialog->findChild<QPushButton*>(button_);
            QTimer::singleShot(0, dialog, [b] {
                if (b) b->click();
            });
            return;
        }
        if (clock_.elapsed() > patience_) {
            TimedOut = true;
            dialog->cmdSendCancel_Click();    // stops a running transfer
            dialog->done(QDialog::Rejected);  // and leaves the dialog whatever it would say to a close
        }
    }

    const char* button_;
    int patience_;
    std::function<void()> onShown_;
    QElapsedTimer clock_;
    QTimer timer_;
};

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
