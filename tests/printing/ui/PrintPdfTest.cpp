// The printed report of the sample installation as a PDF file (voztool print), read back with pdftotext:
// every section heading, every named element with its number, the header lines on every page, nothing
// outside the printable area; one page of every section rendered for review.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include "configfile/ConfigFile.h"
#include "model/Installation.h"
#include "model/Models.h"
#include "printing/ReportCanvas.h"
#include "printing/Report.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ToolRunner.h"
#include "tests/support/ui/ScreenShot.h"

using zeb::testing::RunTool;

namespace {

QString Quote(const QString& s) { return "'" + s + "'"; }

// Page i (from 0) of pdftotext's output.
QStringList Pages(const QString& text) {
    QStringList pages = text.split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

constexpr double PtPerMm = 72.0 / 25.4;

// A word of pdftotext -bbox, its box in points from the paper's top left corner.
struct WordBox {
    double x0, y0, x1, y1;
    QString text;
};

QList<WordBox> WordBoxes(const QString& html) {
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    QList<WordBox> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out << WordBox{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), m.captured(5)};
    }
    return out;
}

}  // namespace

class PrintPdfTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString voz;
    QString pdf;

    QString Tool(const QString& args, int* status = nullptr) {
        const auto r = RunTool(VOZTOOL_PATH, args.toStdString());
        if (status) *status = r.status;
        return QString::fromStdString(r.out);
    }
    QString Run(const QString& command) {
        const auto r = RunTool("sh", "-c " + Quote(command).toStdString());
        return QString::fromStdString(r.out);
    }

private slots:
    void initTestCase() {
        voz = dir.filePath("house.voz");
        pdf = dir.filePath("house.pdf");
        int status = -1;
        Tool("sample " + Quote(voz), &status);
        QCOMPARE(status, 0);
        Tool("print " + Quote(voz) + " " + Quote(pdf), &status);
        QCOMPARE(status, 0);
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!QFile::exists(pdf + ".part"));
    }

    void everySectionHeadingInOrderAndTheHeaderOnEveryPage() {
        const QStringList pages = Pages(Run("pdftotext -layout " + Quote(pdf) + " -"));
        QVERIFY(pages.size() >= 18);
        const QStringList titles = {"Relay modules & Dimmer modules", "Relays", "Dimmers", "Not connected",
                                    "Touch panels, Inputs & Others", "Timed function", "Motor Start/Stop",
                                    "Fan function", "Local mood", "Timed local mood", "General mood", "Transparent",
                                    "Messages and Alarmen", "Condition", "Process functions",
                                    "If-Then-Else functions", "Flags", "Option"};
        int next = 0;
        for (int p = 0; p < pages.size(); ++p) {
            const QString& page = pages[p];
            QVERIFY2(page.contains("MORVANIX domotic systems"), qPrintable(QString::number(p)));
            QVERIFY(page.contains("Principal/Site:"));
            QVERIFY(page.contains("Installer:"));
            QVERIFY(page.contains(QRegularExpression("Pg\\. " + QString::number(p + 1) + "\\b")));
            QVERIFY(page.contains("Filename: " + voz));
            QVERIFY(page.contains("System: MAGNORA"));
            QVERIFY(page.contains("Date: "));
            if (next < titles.size() &&
                page.contains(QRegularExpression("^\\s*" + QRegularExpression::escape(titles[next]) + "\\s*$",
                                                 QRegularExpression::MultilineOption)))
                ++next;
        }
        QCOMPARE(next, titles.size());
    }

    void everyNamedElementWithItsNumber() {
        const QStringList lines = Run("pdftotext -layout " + Quote(pdf) + " -").split('\n');
        const QList<QPair<QString, QString>> elements = {
            {"O01", "Relay modules (1 - 8)"}, {"O03", "MOTOR interfaces (1 - 4)"}, {"01", "Hall light"},
            {"05", "Garden light"},           {"02", "Dining table"},               {"01", "Doorbell (spare wire)"},
            {"I06", "Hall panel"},            {"I07", "Living temperatures"},        {"TMD 00", "Garden timer"},
            {"MTR 00", "Blinds living"},      {"FAN 00", "Kitchen hood"},            {"LMD 00", "Evening"},
            {"LMD 01", "Dinner"},             {"TLM 00", "Wake up"},                 {"00", "Coming home"},
            {"TRA 00", "Hall light from outside"}, {"MSG 00", "Doorbell"},           {"CON 00", "Dark and away"},
            {"PRS 00", "Lights when away"},   {"IFE 00", "Porch at night"},          {"FLG 00", "Night"},
            {"FLG 01", "Away"}};
        for (const auto& [number, name] : elements) {
            bool found = false;
            for (const QString& line : lines)
                if (line.trimmed().startsWith(number) && line.contains(name)) found = true;
            QVERIFY2(found, qPrintable(number + " " + name));
        }
    }

    void noTextOutsideThePrintableAreaOrBelowTheBottomLimit() {
        const QString html = Run("pdftotext -bbox " + Quote(pdf) + " -");
        const QRegularExpression page("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">");
        const auto pm = page.match(html);
        QVERIFY(pm.hasMatch());
        const double width = pm.captured(1).toDouble();
        const double height = pm.captured(2).toDouble();
        QVERIFY(std::abs(width - 210 * PtPerMm) < 1 && std::abs(height - 297 * PtPerMm) < 1);
        // The printable area is 5 mm inside the paper's edge; the report's right and bottom limits lie
        // 5 mm inside the printable area (the title box reaches 4 mm beyond the right limit).
        const double margin = 5 * PtPerMm;
        const double slack = 0.5 * PtPerMm;
        int words = 0;
        for (const WordBox& b : WordBoxes(html)) {
            ++words;
            QVERIFY2(b.x0 >= margin - slack && b.y0 >= margin - slack, qPrintable(b.text));
            QVERIFY2(b.x1 <= width - margin + slack, qPrintable(b.text));
            QVERIFY2(b.y1 <= height - 2 * margin + slack, qPrintable(b.text));
        }
        QVERIFY(words > 500);
    }

    void chosenSectionsOnlyAndUnknownNamesRefused() {
        const QString part = dir.filePath("part.pdf");
        int status = -1;
        Tool("print " + Quote(voz) + " " + Quote(part) + " options flags", &status);
        QCOMPARE(status, 0);
        const QStringList pages = Pages(Run("pdftotext -layout " + Quote(part) + " -"));
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains("FLG 00"));
        QVERIFY(pages[1].contains("Service Options"));

        const QString none = dir.filePath("none.pdf");
        Tool("print " + Quote(voz) + " " + Quote(none) + " flags nosuchsection", &status);
        QCOMPARE(status, 2);
        QVERIFY(!QFile::exists(none));
        Tool("print " + Quote(dir.filePath("missing.voz")) + " " + Quote(none), &status);
        QCOMPARE(status, 1);
        QVERIFY(!QFile::exists(none));
    }

    // A report that cannot be written whole (a full disk, here a file-size limit) is an error, and the
    // report written before stays byte for byte. The limit's signal reaches the tool with its default
    // action, which would end it: the tool ignores it itself.
    void aReportThatCannotBeWrittenWholeKeepsThePreviousFile() {
        QTemporaryDir full;
        const QString out = full.filePath("OUT.pdf");
        int status = -1;
        Tool("print " + Quote(voz) + " " + Quote(out), &status);
        QCOMPARE(status, 0);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray previous = written.readAll();
        written.close();
        QVERIFY(previous.size() > 80 * 1024);

        // A signal ignored when a shell starts stays ignored in what it runs: the default comes from here.
        const auto previousAction = std::signal(SIGXFSZ, SIG_DFL);
        const QString said = Run(QStringLiteral("ulimit -f 80; \"%1\" print \"%2\" \"%3\" 2>&1; echo \"exit $?\"")
                                     .arg(VOZTOOL_PATH, voz, out));
        std::signal(SIGXFSZ, previousAction);
        QVERIFY2(said.contains("could not be written whole to " + out), qPrintable(said));
        QVERIFY2(said.trimmed().endsWith("exit 1"), qPrintable(said));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), previous);
        QCOMPARE(QDir(full.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"OUT.pdf"});
    }

    // The interface sheets: one page per named interface, the key headings at their places, every
    // engraving printed on the picture too; a touch panel's and an analogue module's sheet for review.
    void interfaceSheets() {
        const QString sheets = dir.filePath("sheets.pdf");
        int status = -1;
        Tool("print " + Quote(voz) + " " + Quote(sheets) + " interfaces", &status);
        QCOMPARE(status, 0);
        const QStringList pages = Pages(Run("pdftotext -layout " + Quote(sheets) + " -"));
        QCOMPARE(pages.size(), 3);  // the remote control master, the hall panel, the temperature inputs
        QVERIFY(pages[1].contains("Hall panel"));
        QVERIFY(pages[2].contains("Living temperatures"));
        QVERIFY(pages[2].contains("Analog input number 4"));
        QVERIFY(!pages[2].contains("Analog input number 5"));

        // Word boxes of page 2 (the hall panel, type 8), in report millimetres.
        const QString html = Run("pdftotext -bbox -f 2 -l 2 " + Quote(sheets) + " -");
        // In report millimetres.
        QList<WordBox> boxes = WordBoxes(html);
        for (WordBox& b : boxes)
            for (double* v : {&b.x0, &b.y0, &b.x1, &b.y1}) *v = *v / PtPerMm - 5 - zeb::ReportOrigin;
        // "Button number k": the heading's top lies at 105 + 19 (k - 1) mm; the word box of the text starts
        // a little below the top of its line, by the font's internal leading.
        for (int k = 1; k <= 8; ++k) {
            bool found = false;
            for (int i = 0; i + 2 < boxes.size(); ++i)
                if (boxes[i].text == "Button" && boxes[i + 1].text == "number" && boxes[i + 2].text == QString::number(k)) {
                    found = true;
                    QVERIFY2(std::abs(boxes[i].x0) < 0.5, qPrintable(QString::number(boxes[i].x0)));
                    const double top = 105 + 19 * (k - 1);
                    QVERIFY2(boxes[i].y0 >= top - 0.5 && boxes[i].y0 <= top + 0.5 + 0.6,
                             qPrintable(QString("%1 %2").arg(k).arg(boxes[i].y0)));
                }
            QVERIFY2(found, qPrintable(QString::number(k)));
        }
        // Each engraving is printed twice: in its key's band and on the picture (the 85 mm square at the
        // top left).
        for (const char* engraving : {"HALL", "LIGHT", "EVENING", "HOME", "AWAY", "PORCH", "HEAT", "AUTO"}) {
            int onPicture = 0, inBand = 0;
            for (const WordBox& b : boxes) {
                if (b.text != engraving) continue;
                if (b.x0 >= 0 && b.x1 <= 85 && b.y0 >= 19 && b.y1 <= 104) ++onPicture;
                else if (b.y0 >= 105) ++inBand;
            }
            QVERIFY2(onPicture == 1 && inBand == 1, engraving);
        }
        // One picture per sheet (its transparency mask is listed as a second entry of type "smask").
        const QStringList images = Run("pdfimages -list " + Quote(sheets)).split('\n', Qt::SkipEmptyParts);
        QList<int> imagePages;
        for (int i = 2; i < images.size(); ++i)  // after the two heading lines
            if (images[i].simplified().section(' ', 2, 2) == "image")
                imagePages << images[i].simplified().section(' ', 0, 0).toInt();
        QCOMPARE(imagePages, (QList<int>{1, 2, 3}));

        const QString screens = zeb::test::ScreensDir();
        Run("pdftoppm -r 80 -png -singlefile -f 2 -l 2 " + Quote(sheets) + " " +
            Quote(QDir(screens).filePath("Report_sheet_touchpanel")));
        Run("pdftoppm -r 80 -png -singlefile -f 3 -l 3 " + Quote(sheets) + " " +
            Quote(QDir(screens).filePath("Report_sheet_analog")));
        QVERIFY(QFile::exists(QDir(screens).filePath("Report_sheet_touchpanel.png")));
        QVERIFY(QFile::exists(QDir(screens).filePath("Report_sheet_analog.png")));
    }

    // The sheets of the digital input interfaces (types 9 and 10) and of the analog input interface (type 11):
    // every engraving on the picture stands in the column that the picture leaves free for it; the three
    // sheets rendered for review.
    void inputModuleSheets() {
        zeb::Installation inst = zeb::testing::MakeEmptyInstallation(zeb::ModelIndex::Magnora);
        const char* tops[8] = {"WINDOW1", "WINDOW2", "DOOR", "GARAGE", "BELL", "SMOKE", "WATER", "GATE"};
        const int types[3] = {9, 10, 11};
        const char* names[3] = {"Hall inputs", "Built-in inputs", "Garden sensors"};
        for (int i = 0; i < 3; ++i) {
            zeb::InterfaceRec& r = inst.Interfaces[static_cast<std::size_t>(i + 1)];
            r.Name = names[i];
            r.Type = static_cast<zeb::Byte>(types[i]);
            for (int k = 0; k < 8; ++k) {
                r.Buttons[static_cast<std::size_t>(k)].EngravingTop = tops[k];
                r.Buttons[static_cast<std::size_t>(k)].EngravingBottom = "ZONE " + std::to_string(k + 1);
                r.Buttons[static_cast<std::size_t>(k)].Comment = "Input " + std::to_string(k + 1);
            }
        }
        const QString file = dir.filePath("inputs.voz");
        zeb::testing::WriteFileBytes(file.toStdString(), zeb::EncodeInstallationFile(inst));
        const QString sheets = dir.filePath("inputs.pdf");
        int status = -1;
        Tool("print " + Quote(file) + " " + Quote(sheets) + " interfaces", &status);
        QCOMPARE(status, 0);
        QCOMPARE(Pages(Run("pdftotext -layout " + Quote(sheets) + " -")).size(), 4);  // with the remote control master

        // Pages 2 and 3: the digital inputs' engravings on the picture stand from 15 mm right of its left edge.
        const double xp = (85 - 180 * 25.4 / 96) / 2;
        for (int page : {2, 3}) {
            QList<WordBox> boxes = WordBoxes(Run(QString("pdftotext -bbox -f %1 -l %1 ").arg(page) + Quote(sheets) + " -"));
            for (WordBox& b : boxes)
                for (double* v : {&b.x0, &b.y0, &b.x1, &b.y1}) *v = *v / PtPerMm - 5 - zeb::ReportOrigin;
            for (const char* top : tops) {
                int onPicture = 0;
                for (const WordBox& b : boxes)
                    if (b.text == top && b.y1 <= 104) {
                        ++onPicture;
                        QVERIFY2(b.x0 >= xp + 15 - 0.5 && b.x1 <= xp + 15 + 12.5, qPrintable(QString("%1 %2").arg(top).arg(b.x0)));
                    }
                QVERIFY2(onPicture == 1, top);
            }
        }

        const QString screens = zeb::test::ScreensDir();
        const char* shots[3] = {"Report_sheet_digital", "Report_sheet_digital_builtin", "Report_sheet_analog_module"};
        for (int i = 0; i < 3; ++i) {
            Run(QString("pdftoppm -r 100 -png -singlefile -f %1 -l %1 ").arg(i + 2) + Quote(sheets) + " " +
                Quote(QDir(screens).filePath(shots[i])));
            QVERIFY(QFile::exists(QDir(screens).filePath(QString(shots[i]) + ".png")));
        }
    }

    // One page of every section, for review.
    void renderOnePageOfEverySection() {
        for (const auto& s : zeb::ReportSections()) {
            const QString name = QString("Report_%1").arg(s.Name);
            const QString out = dir.filePath(name + ".pdf");
            int status = -1;
            Tool("print " + Quote(voz) + " " + Quote(out) + " " + s.Name, &status);
            if (status != 0) continue;  // a section that prints no page
            Run("pdftoppm -r 70 -png -singlefile -f 1 -l 1 " + Quote(out) + " " +
                Quote(QDir(zeb::test::ScreensDir()).filePath(name)));
            QVERIFY2(QFile::exists(QDir(zeb::test::ScreensDir()).filePath(name + ".png")), qPrintable(name));
        }
    }
};

QTEST_MAIN(PrintPdfTest)
#include "PrintPdfTest.moc"
