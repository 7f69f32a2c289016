#pragma once
// Drives the programs' real file dialog while a command waits for it: types the given names into it one
// after the other and presses its accept button after each (or, with EndAsDesktop, ends it the way a
// desktop's own dialog does, past the dialog's accept), clicks away every message box that comes up over
// it, and notes what it saw. With no name left the dialog is cancelled. Header-only, for the window tests.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "tests/support/ui/ScreenShot.h"

namespace zeb::test {

class FileDialogDriver : public QObject {
public:
    explicit FileDialogDriver(QStringList names) : names_(std::move(names)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start();
    }

    bool EndAsDesktop = false;   // each name ends the dialog with done(Accepted), as a desktop's dialog does
    int Seen = 0;                // dialogs that came up
    int Closed = 0;              // times a dialog closed (a dialog that keeps itself open does not count)
    QStringList Filters;         // the name filters of the last dialog, as it came up
    QString Folder;              // the folder it showed then
    QString Name;                // and the file name it showed then
    QStringList Messages;        // the boxes that came up over the dialog, in order
    bool HourglassSeen = false;  // the wait pointer was up, over the program or the dialog's parent
    QString ScreenName;          // when set: the dialog is rendered as <name>, its first box as <name>_message

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box == lastBox_) return;
            lastBox_ = box;
            Messages << box->text();
            if (!ScreenName.isEmpty() && Messages.size() == 1) SaveScreen(*box, ScreenName + "_message");
            QPointer<QMessageBox> b(box);
            QTimer::singleShot(0, box, [b] {
                if (!b) return;
                if (b->defaultButton()) b->defaultButton()->click();
                else b->reject();
            });
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || acting_) return;
        if (dialog != current_) {
            current_ = dialog;
            ++Seen;
            QObject::connect(dialog, &QDialog::finished, this, [this] { ++Closed; });
            Filters = dialog->nameFilters();
            Folder = dialog->directory().absolutePath();
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) Name = edit->text();
            if (!ScreenName.isEmpty()) SaveScreen(*dialog, ScreenName);
        }
        const QCursor* program = QApplication::overrideCursor();
        const QWidget* parent = dialog->parentWidget();
        if ((program && program->shape() == Qt::WaitCursor) ||
            (parent && parent->window()->testAttribute(Qt::WA_SetCursor) &&
             parent->window()->cursor().shape() == Qt::WaitCursor))
            HourglassSeen = true;
        acting_ = true;
        QPointer<QFileDialog> d(dialog);
        QTimer::singleShot(0, dialog, [this, d] {
            if (d) {
                if (names_.isEmpty()) {
                    d->reject();
                } else if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    edit->setText(names_.takeFirst());
                    QDialog* shown = d.data();
                    if (EndAsDesktop) shown->done(QDialog::Accepted);
                    else shown->accept();  // the dialog's own accept, as its button
                }
            }
            acting_ = false;
        });
    }

    QStringList names_;
    QPointer<QFileDialog> current_;
    QPointer<QMessageBox> lastBox_;
    bool acting_ = false;
    QTimer timer_;
};

}  // namespace zeb::test
