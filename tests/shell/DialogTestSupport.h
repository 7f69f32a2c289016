#pragma once
// Shared pieces of the tests of the shell's dialogs: an installation with the program state around it,
// and a way to act on a modal dialog while its caller waits in exec().

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "model/Installation.h"
#include "model/ModelSetup.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "model/ValueKinds.h"
#include "shell/ShellDialogs.h"
#include "tests/support/ui/RunningTest.h"

namespace zeb::test {

// A new installation of the model as File New makes it (English), with the program state and a context
// whose main-window services count their calls.
struct Harness {
    std::unique_ptr<Installation> Inst = std::make_unique<Installation>();
    AppStateRec App;
    bool CentralUpToDate = true;
    int Modified = 0;
    int ScreenInfo = 0;
    int Layouts = 0;
    int SettingsWritten = 0;
    ShellDialogContext Ctx;

    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    explicit Harness(int model = 0) {
        SetLanguageOffset(0);
        App.ProgramName = "BRINDEL";
        ResetInstallation(*Inst, App);
        SetModel(*Inst, model);
        Ctx.Inst = Inst.get();
        Ctx.App = &App;
        Ctx.CentralUpToDate = &CentralUpToDate;
        Ctx.MarkModified = [this] { ++Modified; };
        Ctx.DrawScreenInfo = [this] { ++ScreenInfo; };
        Ctx.VoorbladLayout = [this] { ++Layouts; };
        Ctx.WriteSettings = [this] { ++SettingsWritten; };
    }
};

// Runs action on the first modal dialog that opens within a few seconds from now (polled from the event
// loop, so the call that opens it may block in exec()). The modal dialog already open when this is called
// is not one of them: the event loop may run before the new dialog shows. A dialog that the action leaves
// open (a failed check inside it) is cancelled a little later, so a test never hangs.
inline void OnModal(std::function<void(QDialog&)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto ticks = std::make_shared<int>(0);
    QPointer<QWidget> alreadyOpen = QApplication::activeModalWidget();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, ticks, alreadyOpen, asked = RunningTest()] {
        if (RunningTest() != asked || ++*ticks > 1000) {  // about 5 s without a modal dialog
            timer->stop();
            timer->deleteLater();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == alreadyOpen) return;
        timer->stop();
        timer->deleteLater();
        QPointer<QDialog> guard(dialog);
        action(*dialog);
        QTimer::singleShot(2000, [guard] {
            if (guard && guard->isVisible()) guard->reject();
            if (guard && guard->isVisible()) guard->done(QDialog::Rejected);  // a dialog that declines
        });
    });
    timer->start();
}

// Fixed display texts for the tests, whatever the machine's regional settings.
inline void UsePointSeparator() { SetDecimalSeparator("."); }

}  // namespace zeb::test
