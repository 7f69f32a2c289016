#pragma once
// Helpers of the shell's window tests: driving modal dialogs without blocking, and temporary settings files.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <utility>

namespace zebtest {

// Plays a script of modal windows: each step names the window (objectName) that is expected to come up
// next and the button to click on it. A modal window that is not the next expected one is noted and
// closed, and so is any modal window once the script has waited too long, so a test never blocks.
class ModalScript : public QObject {
public:
    explicit ModalScript(std::deque<std::pair<QString, QString>> steps, int patienceMs = 5000)
        : steps_(std::move(steps)), patience_(patienceMs) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start();
    }

    bool Done() const { return steps_.empty(); }
    QStringList Seen;        // windows clicked, in order
    QStringList Unexpected;  // windows that came up out of turn (closed)

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (++idle_ * 10 > patience_ && !steps_.empty()) steps_.clear();  // give up waiting
            return;
        }
        idle_ = 0;
        if (modal == lastClicked_) {  // still closing after its click, or the click did not close it
            if (++stuck_ * 10 <= patience_) return;
            stuck_ = 0;
            Unexpected << modal->objectName() + " (stayed open)";
            lastClicked_ = nullptr;
            Dismiss(modal);
            return;
        }
        stuck_ = 0;
        const QString name = modal->objectName();
        if (!steps_.empty() && steps_.front().first == name) {
            auto* button = modal->findChild<QAbstractButton*>(steps_.front().second);
            steps_.pop_front();
            Seen << name;
            if (button) {
                lastClicked_ = modal;
                QPointer<QAbstractButton> b(button);
                QTimer::singleShot(0, b, [b] {
                    if (b) b->click();
                });
                return;
            }
        } else {
            Unexpected << name;
        }
        Dismiss(modal);
    }

    // Closes a window that is not to be clicked; a dialog that declines is made to leave its loop.
    static void Dismiss(QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            QPointer<QDialog> d(dialog);
            QTimer::singleShot(0, dialog, [d] {
                if (d) d->reject();
                if (d && d->isVisible()) d->done(QDialog::Rejected);
            });
        } else {
            modal->close();
        }
    }

    std::deque<std::pair<QString, QString>> steps_;
    int patience_;
    int idle_ = 0;
    int stuck_ = 0;
    QPointer<QWidget> lastClicked_;
    QTimer timer_;
};

}  // namespace zebtest
