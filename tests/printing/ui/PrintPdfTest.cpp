// The printed report of the sample installation as a PDF file (voztool print), read back with pdftotext:
// every section heading, every named element with its number, the header lines on every page, nothing
// outside the printable area; one page of every section rendered for review.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "printing/Report.h"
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
            {"05", "Garden light"},           {"02", "Dining table"},               {"00", "Doorbell (spare wire)"},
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
        const QRegularExpression word(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
        int words = 0;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            ++words;
            const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
            const double x1 = m.captured(3).toDouble(), y1 = m.captured(4).toDouble();
            const QString what = m.captured(5);
            QVERIFY2(x0 >= margin - slack && y0 >= margin - slack, qPrintable(what));
            QVERIFY2(x1 <= width - margin + slack, qPrintable(what));
            QVERIFY2(y1 <= height - 2 * margin + slack, qPrintable(what));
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
