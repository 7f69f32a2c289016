// The print dialog: its controls and captions, OK printing the ticked sections, Cancel in the dialog and
// in the busy window, a cancelled run leaving no PDF file.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "model/Installation.h"
#include "model/NameTables.h"
#include "printing/FrmPrint.h"
#include "printing/FrmPrinting.h"
#include "printing/PrinterCanvas.h"
#include "printing/RecordingCanvas.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;

namespace {

// Clicks the busy window's Cancel as soon as the run lets events through.
void CancelBusyWindowSoon() {
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "FrmPrinting" && w->isVisible())
                w->findChild<QPushButton*>("cmdCancel")->click();
    });
}

// A recording canvas that tells how many pages the run sent.
class CountingCanvas : public RecordingCanvas {
public:
    // The count goes to a variable of the test because the dialog's run owns the canvas. That
    // variable has to outlive the canvas.
    explicit CountingCanvas(std::size_t& pages) : pages_(pages) {}
    bool EndDoc() override {
        // Stored when the document ends, so a run that is cancelled leaves the caller's number as
        // it was.
        pages_ = Pages().size();
        return RecordingCanvas::EndDoc();
    }

private:
    std::size_t& pages_;
};

// Closes the next message box that comes up and keeps its text.
class MessageBoxCatcher : public QObject {
public:
    // Polls every 10 ms, since a modal message box keeps its caller waiting while timers still
    // fire in the box's own event loop. The cast passes over other modal windows. The catcher goes
    // on polling, so a second box would be added to Texts as well.
    MessageBoxCatcher() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            Texts << box->text();
            box->close();
        });
        timer_.start(10);
    }
    QStringList Texts;

private:
    QTimer timer_;
};

// A PDF printer writing report.pdf in a folder of its own.
struct PdfTarget {
    // The order of the members matters: pdf is built from dir, and on destruction the printer goes
    // first and the folder, with whatever is in it, last.
    QTemporaryDir dir;
    QString pdf = dir.filePath("report.pdf");
    QPrinter out{QPrinter::HighResolution};

    PdfTarget() {
        out.setOutputFormat(QPrinter::PdfFormat);
        out.setOutputFileName(pdf);
    }
};

// Prints the flags, the module list and the options sheet into the PDF printer out; what the run did.
ReportOutcome PrintThreeSections(const Installation& inst, const AppStateRec& app, QPrinter& out,
                                 bool cancel = false) {
    FrmPrint d(inst, app, out);
    for (int s : {0, 17, 18}) d.SectionBox(s)->setChecked(true);
    d.show();
    // Set up after the dialog is shown and right before the click, so that the single shot falls
    // into the run and not before it.
    if (cancel) CancelBusyWindowSoon();
    d.findChild<QPushButton*>("cmdOk")->click();
    return d.Outcome();
}

// A file that cannot be opened reads as empty, so a caller has to check the size before it takes
// two equal results as proof.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The slots share one object and so one installation: a change made to inst in one slot would be
// seen by the later ones. Slots that write a PDF bring their own printer and folder.
class FrmPrintTest : public QObject {
    Q_OBJECT

    Installation inst = testing::MakeEmptyInstallation(0);
    AppStateRec app = testing::TestAppState();
    // Only handed to dialogs that do not print on it: the slots using it either put in a canvas of
    // their own through MakeCanvas or never press OK.
    QPrinter printer{QPrinter::HighResolution};

private slots:
    void initTestCase() {
        ApplyLanguage(TableMode{});
        app.ConfigFileName = "/tmp/house.voz";
        // Thirty flags are enough to fill more than one page, which the page count in the OK test
        // depends on.
        for (int i = 0; i < 30; ++i) inst.Flags[static_cast<std::size_t>(i)].Name = NameText("Flag");
    }

    void controlsCaptionsAndOrder() {
        FrmPrint d(inst, app, printer);
        QCOMPARE(d.windowTitle(), QString("Print Zozodudi file"));
        QCOMPARE(d.findChild<QGroupBox*>("FraPrint")->title(), QString("Select items to print"));
        QCOMPARE(d.findChild<QLabel*>("lblOutput")->text(), QString("Outputs:"));
        QCOMPARE(d.findChild<QLabel*>("LblInput")->text(), QString("Interfaces:"));
        QCOMPARE(d.findChild<QLabel*>("LblFunction")->text(), QString("Functions:"));
        const QStringList captions = {"Outputs",
                                      "List Relays",
                                      "List Dimmers",
                                      "List Not connected",
                                      "Inputs and others",
                                      "Interface data",
                                      "Timed function",
                                      "Motor Start/Stop",
                                      "Fan function",
                                      "Local mood",
                                      "Timed local mood",
                                      "General mood",
                                      "Transparent",
                                      "Messages and Alarmen",
                                      "Condition",
                                      "Process functions",
                                      "If-Then-Else functions",
                                      "Flags",
                                      "Option"};
        for (int s = 0; s < ReportSectionCount; ++s) {
            QCheckBox* box = d.SectionBox(s);
            QCOMPARE(box->text(), captions[s]);
            QVERIFY(!box->isChecked());
            // Ties the section table to the form: the control name held for section s has to find
            // the very same box that SectionBox(s) returns.
            QCOMPARE(d.findChild<QCheckBox*>(ReportSections()[static_cast<std::size_t>(s)].Control), box);
        }
        auto* ok = d.findChild<QPushButton*>("cmdOk");
        auto* cancel = d.findChild<QPushButton*>("cmdCancel");
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(cancel->text(), QString("Cancel"));
        QVERIFY(!ok->isDefault() && !cancel->isDefault());
        // The tab order is the print order, then OK and Cancel.
        QWidget* w = d.SectionBox(0);
        for (int s = 1; s < ReportSectionCount; ++s) {
            // One step is taken before the loop because w is itself a button and the loop alone
            // would never leave it. The loop then passes over labels and frames, which are part of
            // the focus chain too.
            w = w->nextInFocusChain();
            while (!qobject_cast<QAbstractButton*>(w)) w = w->nextInFocusChain();
            QCOMPARE(w, static_cast<QWidget*>(d.SectionBox(s)));
        }
        d.show();
        // Positions are compared only once the window is exposed, as the layout has placed the
        // boxes by then.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The two function columns stand side by side, six boxes each.
        QCOMPARE(d.SectionBox(6)->y(), d.SectionBox(12)->y());
        // Sections 6 to 11 form the left column and 12 to 17 the right one. Equal heights of the
        // first pair (6, 12) and the last pair (11, 17) show that both columns line up from top to
        // bottom.
        QVERIFY(d.SectionBox(12)->x() > d.SectionBox(6)->x());
        QCOMPARE(d.SectionBox(11)->y(), d.SectionBox(17)->y());
        QVERIFY(test::SaveScreen(d, "FrmPrint"));
    }

    void okPrintsTheTickedSectionsAndClosesBothWindows() {
        FrmPrint d(inst, app, printer);
        std::size_t pages = 0;
        // Takes the place of the printer's canvas, so that the run can be counted without any
        // output. It captures pages by reference and is called during the click, while pages still
        // exists.
        d.MakeCanvas = [&pages]() -> std::unique_ptr<ReportCanvas> {
            return std::make_unique<CountingCanvas>(pages);
        };
        d.SectionBox(17)->setChecked(true);
        d.SectionBox(18)->setChecked(true);
        d.show();
        d.findChild<QPushButton*>("cmdOk")->click();
        QCOMPARE(d.Outcome(), ReportOutcome::Printed);
        QCOMPARE(pages, std::size_t(3));  // thirty flags on two pages, the options sheet on a third
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == "FrmPrinting" && w->isVisible()));
    }

    void cancelInTheDialogPrintsNothing() {
        FrmPrint d(inst, app, printer);
        // Set as soon as a canvas is asked for, so it shows that Escape ends the dialog before a
        // document is even begun.
        bool made = false;
        d.MakeCanvas = [&made]() -> std::unique_ptr<ReportCanvas> {
            made = true;
            return std::make_unique<RecordingCanvas>();
        };
        d.SectionBox(17)->setChecked(true);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!made);
    }

    void cancelInTheBusyWindowAbandonsTheDocument() {
        PdfTarget target;
        const QString& pdf = target.pdf;
        QPrinter& out = target.out;
        // Both runs use the same printer: the second also proves that an abandoned document does
        // not keep the printer from starting a new one.
        QCOMPARE(PrintThreeSections(inst, app, out, true), ReportOutcome::Cancelled);
        QVERIFY(!QFile::exists(pdf));

        // The same run without Cancel writes the file.
        QCOMPARE(PrintThreeSections(inst, app, out), ReportOutcome::Printed);
        QVERIFY(QFile::exists(pdf));
    }

    // A PDF that cannot be written whole (the disk full) is reported as such, and the file written before
    // stays as it was; nothing is left beside it.
    void aPdfThatCannotBeWrittenWholeKeepsThePreviousFile() {
        PdfTarget target;
        const QString& pdf = target.pdf;
        QPrinter& out = target.out;
        const auto print = [&] { return PrintThreeSections(inst, app, out); };
        {
            // Shows that a good run brings up no message, so the single box counted later can only
            // come from the failed one.
            MessageBoxCatcher boxes;
            QCOMPARE(print(), ReportOutcome::Printed);
            QVERIFY(boxes.Texts.isEmpty());
        }
        const QByteArray previous = ReadAll(pdf);
        // The limit set below is 8192 bytes. Printing the same sections again comes to more than
        // that, so the second run is sure to hit it.
        QVERIFY(previous.size() > 8192);
        MessageBoxCatcher boxes;
        ReportOutcome outcome = ReportOutcome::Printed;
        {
            // In a block of its own so that the limit covers the run alone and is gone before the
            // files are read back and compared.
            testing::FileSizeLimit full(8192);
            outcome = print();
        }
        QCOMPARE(outcome, ReportOutcome::Failed);
        // Waits with events running, so a box that comes up only after the run has returned is
        // still caught and counted.
        QTRY_COMPARE(boxes.Texts.size(), 1);
        QVERIFY2(boxes.Texts[0].startsWith("The report could not be written whole to " + pdf), qPrintable(boxes.Texts[0]));
        QCOMPARE(ReadAll(pdf), previous);
        // Hidden files are listed too, so a partly written file left under a hidden name would
        // also make this fail.
        QCOMPARE(QDir(target.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    }

    // A printer whose document could not start (a PDF printer without a file) stays active and would
    // refuse every later setting: it is replaced by one with the installer's choices, which takes a file
    // and prints there. A printer that is not stuck stays the same object.
    void aStuckPrinterIsReplacedKeepingItsChoices() {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(12, 8, 12, 8),
                                           QPageLayout::Millimeter));
        printer->setColorMode(QPrinter::GrayScale);
        // A new QPrinter starts with one copy, collated and first page first. These values differ
        // from that, so a replacement that lost them would be noticed.
        printer->setCopyCount(3);
        printer->setCollateCopies(false);
        printer->setPageOrder(QPrinter::LastPageFirst);
        printer->setFromTo(2, 4);
        printer->setDocName("House report");
        printer->setCreator("Installer");
        const int resolution = printer->resolution();
        // Kept for comparing addresses only. Once the printer has been replaced it must not be
        // dereferenced.
        const QPrinter* kept = printer.get();
        KeepPrinterUsable(printer);
        QCOMPARE(printer.get(), kept);

        {
            // The block ends the painter before the printer it was started on is replaced.
            QPainter painter;
            QVERIFY(!painter.begin(printer.get()));
        }
        // Makes sure that the printer really is stuck; otherwise the second call would have
        // nothing to replace.
        QCOMPARE(printer->printerState(), QPrinter::Active);
        KeepPrinterUsable(printer);
        QVERIFY(printer.get() != kept);
        QCOMPARE(printer->printerState(), QPrinter::Idle);
        QCOMPARE(printer->outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A5);
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(12, 8, 12, 8));
        QCOMPARE(printer->colorMode(), QPrinter::GrayScale);
        QCOMPARE(printer->copyCount(), 3);
        QCOMPARE(printer->collateCopies(), false);
        QCOMPARE(printer->pageOrder(), QPrinter::LastPageFirst);
        QCOMPARE(printer->fromPage(), 2);
        QCOMPARE(printer->toPage(), 4);
        QCOMPARE(printer->docName(), QString("House report"));
        QCOMPARE(printer->creator(), QString("Installer"));
        QCOMPARE(printer->resolution(), resolution);

        QTemporaryDir dir;
        const QString pdf = dir.filePath("report.pdf");
        printer->setOutputFileName(pdf);
        // Reading the name back shows that the setting was taken, which an active printer would
        // have refused.
        QCOMPARE(printer->outputFileName(), pdf);
        PrinterCanvas canvas(*printer);
        canvas.DrawText(10, 10, ReportFont{}, "Relays");
        QVERIFY(canvas.EndDoc());
        QVERIFY(QFile::exists(pdf));
    }

    void busyWindowWhilePrinting() {
        FrmPrinting busy;
        busy.ShowBusy();
        QVERIFY(QTest::qWaitForWindowExposed(&busy));
        QCOMPARE(busy.windowTitle(), QString("Printing ..."));
        QVERIFY(test::SaveScreen(busy, "FrmPrinting_report"));
    }
};

// Creates the application object before the test object, which the QPrinter member needs when it
// is built.
QTEST_MAIN(FrmPrintTest)
#include "FrmPrintTest.moc"
