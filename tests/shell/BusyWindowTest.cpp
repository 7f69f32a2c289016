// The busy window: its captions, and the cancel mark that its Cancel button, the Esc key and the close box
// set while the window stays open for the job to finish.

#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "model/Strings.h"
#include "printing/FrmPrinting.h"

using namespace zeb;

class BusyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void captionsInTheCurrentLanguage() {
        // The expected texts come from GetText() as well, so the offset must be the same for the
        // window and the comparison; it is set before the window is built.
        SetLanguageOffset(0);
        FrmPrinting busy;
        QCOMPARE(busy.objectName(), QString("FrmPrinting"));
        QCOMPARE(busy.windowTitle(), QString::fromStdString(GetText(913)));
        QCOMPARE(busy.LblPrint()->text(), QString::fromStdString(GetText(913)) + " ...");
        QCOMPARE(busy.CmdCancel()->text(), QString::fromStdString(GetText(31)));
        QCOMPARE(busy.findChild<QLabel*>("LblPrint"), busy.LblPrint());
        QCOMPARE(busy.findChild<QPushButton*>("cmdCancel"), busy.CmdCancel());
    }

    void everyWayOfCancellingSetsTheMarkAndKeepsTheWindow() {
        // The ways to cancel are plain function pointers, which works because the lambdas below
        // capture nothing.
        struct Case {
            const char* name;
            void (*cancel)(FrmPrinting&);
        };
        const Case cases[] = {
            {"button", [](FrmPrinting& b) { b.CmdCancel()->click(); }},
            {"escape", [](FrmPrinting& b) { QTest::keyClick(&b, Qt::Key_Escape); }},
            {"close box", [](FrmPrinting& b) { b.windowHandle()->close(); }},
        };
        for (const Case& c : cases) {
            // A new window for each way, so that a mark set by the previous one cannot make this
            // one pass.
            FrmPrinting busy;
            busy.ShowBusy();
            // The close box case goes through windowHandle(), which exists only once the native
            // window has been created.
            QVERIFY(QTest::qWaitForWindowExposed(&busy));
            QVERIFY2(!busy.CancelRequested(), c.name);
            QCOMPARE(busy.CmdCancel()->property("Tag").toString(), QString("False"));
            c.cancel(busy);
            QVERIFY2(busy.CancelRequested(), c.name);
            QCOMPARE(busy.CmdCancel()->property("Tag").toString(), QString("True"));
            // Cancelling only leaves the mark; the job that opened the window is expected to see
            // it and close the window.
            QVERIFY2(busy.isVisible(), c.name);
        }
    }
};

QTEST_MAIN(BusyWindowTest)
#include "BusyWindowTest.moc"
