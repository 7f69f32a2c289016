#pragma once
// A driver of the transfer dialog for window tests: it presses one of the dialog's buttons when the dialog
// comes up, from whatever event loop runs while the dialog's opener waits in exec().

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "link/ui/FrmCom.h"

namespace zebtest {

// Presses a button of the transfer dialog as soon as the dialog is shown (looked for every few
// milliseconds, so it does not matter what runs the event loop first), after handing it to onShown; if the
// dialog is still open after patienceMs it asks a running transfer to stop and closes the dialog: a
// transfer that does not end then fails the test at once instead of holding it until the test time-out.
class TransferDialogDriver : public QObject {
public:
    explicit TransferDialogDriver(const char* button, int patienceMs = 30000,
                                  std::function<void(zeb::FrmCom&)> onShown = {})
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
            if (onShown_) onShown_(*dialog);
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
    std::function<void(zeb::FrmCom&)> onShown_;
    QElapsedTimer clock_;
    QTimer timer_;
};

}  // namespace zebtest
