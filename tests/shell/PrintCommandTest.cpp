// File, Print... and the toolbar's Print button open the print dialog once the program has registered
// its windows; a report printed into a PDF file that cannot be written whole is said to have failed.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "shell/BrindelMain.h"
#include "shell/FrmBrindel.h"
#include "shell/ProgramData.h"
#include "shell/ShellHooks.h"
#include "tests/support/FileSizeLimit.h"
#include "ShellTestSupport.h"

using namespace zeb;

namespace {

// The main window with the program's windows registered and a settings file of its own.
struct ProgramRig {
    QTemporaryDir dir;
    std::unique_ptr<ProgramData> data;
    std::unique_ptr<FrmBrindel> w;

    ProgramRig() {
        qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
        Hooks() = ShellHooks{};
        RegisterProgramWindows();
        Hooks().PollLiveStates = [] {};
        data = std::make_unique<ProgramData>();
        w = std::make_unique<FrmBrindel>(*data);
    }
    ~ProgramRig() {
        w.reset();
        Hooks() = ShellHooks{};
    }
};

}  // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT

private slots:
    void printCommandsOpenThePrintDialog() {
        ProgramRig rig;
        FrmBrindel& w = *rig.w;
        for (const char* name : {"MnuFilePrint", "Tlb_4"}) {
            QAction* a = w.findChild<QAction*>(name);
            QVERIFY2(a && a->isEnabled(), name);
            QVERIFY(!a->toolTip().contains(NotAvailableText()));
            zebtest::ModalScript script(std::deque<std::pair<QString, QString>>{{"FrmPrint", "cmdCancel"}});
            a->trigger();
            QVERIFY2(script.Done() && script.Unexpected.isEmpty(), name);
            QCOMPARE(script.Seen, QStringList{"FrmPrint"});
        }
    }

    // File, Print into a PDF file that cannot be written whole (a full disk): the print dialog says so, and
    // the report printed there before stays byte for byte.
    void printIntoAPdfFileThatCannotBeWrittenWholeKeepsThePreviousFile() {
        ProgramRig rig;
        FrmBrindel& w = *rig.w;
        const QString pdf = rig.dir.filePath("report.pdf");
        w.Printer().setOutputFormat(QPrinter::PdfFormat);
        w.Printer().setOutputFileName(pdf);

        // The print dialog prints the options sheet; a message box is read and closed.
        QStringList messages;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&messages] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->close();
            } else if (modal && modal->objectName() == "FrmPrint" && modal->isVisible()) {
                auto* option = modal->findChild<QCheckBox*>("ChkOption");
                if (option->isChecked()) return;  // its OK is on the way
                option->setChecked(true);
                // Clicked from the event loop, so this driver can close the message box that may follow.
                QTimer::singleShot(0, modal->findChild<QPushButton*>("cmdOk"), &QPushButton::click);
            }
        });
        driver.start(10);
        QAction* print = w.findChild<QAction*>("MnuFilePrint");
        print->trigger();
        QVERIFY(messages.isEmpty());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray previous = file.readAll();
        file.close();
        QVERIFY(previous.size() > 4096);
        {
            zeb::testing::FileSizeLimit full(4096);
            print->trigger();
        }
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith("The report could not be written whole to " + pdf), qPrintable(messages[0]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), previous);
        QCOMPARE(QDir(rig.dir.path()).entryList({"report*"}, QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    }
};

QTEST_MAIN(PrintCommandTest)
#include "PrintCommandTest.moc"
