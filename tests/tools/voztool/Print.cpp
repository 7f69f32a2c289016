// voztool print FILE OUT.pdf [SECTION...]: prints the chosen sections of the printed report of a
// configuration file (every section when none is named) into a PDF file, through the report code and
// the printer canvas the program uses. The page is A4 with a printable area 5 mm inside the paper's edge.
// Sections: modules relays dimmers notconnected interfacelist interfaces timed motors fans localmoods
// timedlocalmoods generalmoods transparents messages conditions processes ifthenelse flags options.

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>
#include <string>

#include "model/Installation.h"
#include "model/NameTables.h"
#include "printing/PanelPictureSource.h"
#include "printing/PrinterCanvas.h"
#include "printing/Report.h"
#include "tests/tools/voztool/LoadFile.h"
#include "tests/tools/voztool/Voztool.h"

namespace voztool {

namespace {

int PrintUsage() {
    std::fprintf(stderr, "usage: voztool print FILE OUT.pdf [SECTION...]\nsections:");
    for (const auto& s : zeb::ReportSections()) std::fprintf(stderr, " %s", s.Name);
    std::fprintf(stderr, "\n");
    return 2;
}

int RunPrint(const Args& args) {
    if (args.size() < 2) return PrintUsage();
    zeb::ReportSelection ticked{};
    if (args.size() == 2) ticked.fill(true);
    for (std::size_t i = 2; i < args.size(); ++i) {
        const int s = zeb::ReportSectionIndex(args[i]);
        if (s < 0) {
            std::fprintf(stderr, "voztool: no section named %s\n", args[i].c_str());
            return PrintUsage();
        }
        ticked[static_cast<std::size_t>(s)] = true;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "voztool";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    zeb::ApplyLanguage(zeb::TableMode{});
    zeb::Installation inst;
    zeb::AppStateRec state;
    if (!LoadForTool(args[0], inst, state)) return 1;

    // The printer canvas writes the PDF beside the target and puts it in place only when it is whole.
    const QString out = QString::fromStdString(args[1]);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);

    zeb::PrinterCanvas canvas(printer, zeb::PanelPictureImage);
    zeb::ReportSource source;
    source.Inst = &inst;
    source.PanelPictureSize = zeb::PanelPictureSizeMm;
    source.FileName = state.ConfigFileName;
    source.DateText = QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat).toStdString();
    if (zeb::RunReport(canvas, source, ticked) != zeb::ReportOutcome::Printed) {
        std::fprintf(stderr, "voztool: the report could not be written whole to %s; the file is left as it was\n",
                     args[1].c_str());
        return 1;
    }
    return 0;
}

}  // namespace

VOZTOOL_COMMAND(print, "print FILE OUT.pdf [SECTION...]", RunPrint);

}  // namespace voztool
