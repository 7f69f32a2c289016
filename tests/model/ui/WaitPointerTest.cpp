// The hourglass of a command that works, and the normal pointer while the program waits for the
// installer: a dialog shown modally, a real message box, a wait the command marks itself. The hourglass is
// over the whole program or over one window; it comes back when the wait ends, and an hourglass taken by
// the window that is waiting shows as usual.

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <optional>

#include "model/Prompter.h"
#include "model/ui/MessageBoxPrompter.h"
#include "model/ui/WaitPointer.h"

using namespace zeb;

namespace {

bool ProgramWaits() {
    const QCursor* c = QApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

bool WindowWaits(const QWidget& w) { return w.testAttribute(Qt::WA_SetCursor) && w.cursor().shape() == Qt::WaitCursor; }

}  // namespace

class WaitPointerTest : public QObject {
    Q_OBJECT

private slots:
    void waitsShowTheNormalPointerAndTheHourglassComesBack() {
        enum class Wait { Dialog, Box, Marked };
        struct Row {
            const char* what;
            bool onWindow;
            Wait wait;
        };
        const Row rows[] = {
            {"program, modal dialog", false, Wait::Dialog}, {"program, message box", false, Wait::Box},
            {"program, marked wait", false, Wait::Marked},  {"window, modal dialog", true, Wait::Dialog},
            {"window, message box", true, Wait::Box},       {"window, marked wait", true, Wait::Marked},
        };
        MessageBoxPrompter boxes;
        ScopedPrompter scoped(boxes);
        for (const Row& row : rows) {
            QWidget main;
            main.show();
            const auto hourglass = [&] { return row.onWindow ? WindowWaits(main) && !ProgramWaits() : ProgramWaits(); };
            {
                std::optional<WaitPointer> busy;
                if (row.onWindow) busy.emplace(&main);
                else busy.emplace();
                QVERIFY2(hourglass(), row.what);

                bool normalWhileWaiting = false, ownHourglassShown = false;
                const auto during = [&] {
                    normalWhileWaiting = !ProgramWaits() && !WindowWaits(main);
                    WaitPointer own;  // the waiting window's own work
                    ownHourglassShown = ProgramWaits();
                };
                switch (row.wait) {
                    case Wait::Dialog: {
                        QDialog dialog(&main);
                        QTimer::singleShot(0, &dialog, [&] {
                            during();
                            dialog.accept();
                        });
                        dialog.exec();
                        break;
                    }
                    case Wait::Box: {
                        QTimer::singleShot(0, [&] {
                            during();
                            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                                box->defaultButton()->click();
                        });
                        BoxRequest request;
                        request.Title = "Title";
                        request.Text = "Text";
                        CurrentPrompter().Show(request);
                        break;
                    }
                    case Wait::Marked: {
                        WaitingForInstaller waiting;
                        during();
                        break;
                    }
                }
                QVERIFY2(normalWhileWaiting, row.what);
                QVERIFY2(ownHourglassShown, row.what);
                QVERIFY2(hourglass(), row.what);

                // A window that is not modal (a busy window) is no wait.
                QWidget tool(&main, Qt::Tool);
                tool.show();
                QVERIFY2(hourglass(), row.what);
            }
            QVERIFY2(!ProgramWaits() && !WindowWaits(main), row.what);
        }
    }

    void aModalWindowDeletedWhileShownEndsItsWait() {
        WaitPointer busy;
        auto* dialog = new QDialog;
        dialog->setModal(true);
        dialog->show();
        QVERIFY(!ProgramWaits());
        delete dialog;
        QVERIFY(ProgramWaits());
        busy.Release();
        QVERIFY(!ProgramWaits());
        busy.Release();  // once is enough
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(WaitPointerTest)
#include "WaitPointerTest.moc"
