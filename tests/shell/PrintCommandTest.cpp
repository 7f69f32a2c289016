// File, Print... and the toolbar's Print button open the print dialog once the program has registered
// its windows; a report printed into a PDF file that cannot be written whole is said to have failed.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "printing/FrmPrint.h"
#include "shell/BrindelMain.h"
#include "shell/FrmBrindel.h"
#include "shell/ProgramData.h"
#include "shell/ShellHooks.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SampleInstallation.h"
#include "tests/support/ToolRunner.h"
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

QString PdfText(const QString& pdf) {
    return QString::fromStdString(zeb::testing::RunTool("pdftotext", "-layout '" + pdf.toStdString() + "' -").out);
}

// Plays the installer at the windows that File, Print... and File, Printer Setup... bring up: ticks every
// section of the print dialog and presses OK; in Printer Setup's own dialog chooses printing into a PDF
// file, types the file's name and presses Print; reads and closes every message box.
class Installer : public QObject {
public:
    Installer() {
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(10);
    }
    QString PdfFile;      // the file chosen in Printer Setup
    QStringList Messages;

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == acted_) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Messages << box->text();
            Press(box, box->defaultButton() ? box->defaultButton() : box->buttons().value(0));
        } else if (auto* print = qobject_cast<FrmPrint*>(modal)) {
            for (int s = 0; s < ReportSectionCount; ++s) print->SectionBox(s)->setChecked(true);
            Press(print, print->findChild<QPushButton*>("cmdOk"));
        } else if (auto* setup = qobject_cast<QPrintDialog*>(modal)) {
            // Printing into a PDF file is the last entry of the printer list (the only one without printers).
            auto* printers = setup->findChild<QComboBox*>("printers");
            printers->setCurrentIndex(printers->count() - 1);
            setup->findChild<QLineEdit*>("filename")->setText(PdfFile);
            Press(setup, setup->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        }
    }
    // Clicked from the event loop, so that what the click brings up is seen by the next tick.
    void Press(QWidget* modal, QAbstractButton* button) {
        acted_ = modal;
        QPointer<QAbstractButton> b(button);
        QTimer::singleShot(0, this, [b] {
            if (b) b->click();
        });
    }
    QPointer<QWidget> acted_;
    QTimer timer_;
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
        w.Printer()->setOutputFormat(QPrinter::PdfFormat);
        w.Printer()->setOutputFileName(pdf);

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

    // The printer as the program starts on a machine without printers is a PDF printer without a file:
    // the first print fails and says so. Printer Setup's own dialog then chooses a PDF file, and the next
    // print writes the whole report there without a word; so does the next Printer Setup with another file.
    // Each report is the one a printer set up for its file from the start prints.
    void printerSetupAfterAFailedPrintTakesEffect() {
        ProgramRig rig;
        ProgramData& data = Program();  // what the program's print command prints
        zeb::testing::MakeSampleInstallation(data.Inst, data.App);
        FrmBrindel& w = *rig.w;
        if (w.Printer()->outputFormat() == QPrinter::NativeFormat)  // a machine with printers: start as without
            w.Printer()->setOutputFormat(QPrinter::PdfFormat);
        QVERIFY(w.Printer()->outputFileName().isEmpty());

        const QString reference = rig.dir.filePath("reference.pdf");
        {
            QPrinter printer;
            printer.setOutputFileName(reference);
            FrmPrint dialog(data.Inst, data.App, printer);
            for (int s = 0; s < ReportSectionCount; ++s) dialog.SectionBox(s)->setChecked(true);
            dialog.CmdOkClick();
            QCOMPARE(dialog.Outcome(), ReportOutcome::Printed);
        }
        const QString expected = PdfText(reference);
        QVERIFY(expected.count('\f') > 5);

        Installer installer;
        w.findChild<QAction*>("MnuFilePrint")->trigger();
        QCOMPARE(installer.Messages.size(), 1);
        QVERIFY2(installer.Messages[0].startsWith("The report could not be printed"), qPrintable(installer.Messages[0]));

        for (const char* name : {"first.pdf", "second.pdf"}) {
            installer.Messages.clear();
            installer.PdfFile = rig.dir.filePath(name);
            w.findChild<QAction*>("MnuFilePrinterSetup")->trigger();
            QCOMPARE(w.Printer()->outputFileName(), installer.PdfFile);
            w.findChild<QAction*>("MnuFilePrint")->trigger();
            QVERIFY2(installer.Messages.isEmpty(), qPrintable(installer.Messages.join('\n')));
            QVERIFY2(QFile::exists(installer.PdfFile), name);
            QCOMPARE(PdfText(installer.PdfFile), expected);
        }
    }
};

QTEST_MAIN(PrintCommandTest)
#include "PrintCommandTest.moc"
