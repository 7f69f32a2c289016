// The printed report of a full MAGNORA installation (every record of every array named and filled, every
// relay and dimmer of the general moods coupled): every section printed into a PDF file through the
// printer canvas the program uses. Run by hand: build-bench/bench/bench_PrintBench (offscreen unless a
// display is set).

#include <QApplication>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "bench/QtBenchMain.h"
#include "model/NameTables.h"
#include "printing/PanelPictureSource.h"
#include "printing/PrinterCanvas.h"
#include "printing/Report.h"
#include "tests/support/ConfigFixtures.h"

namespace {

// The printer canvas, telling how many pages it sent.
class CountingCanvas : public zeb::PrinterCanvas {
public:
    using PrinterCanvas::PrinterCanvas;
    bool EndDoc() override {
        Sent = Pages().size();
        return PrinterCanvas::EndDoc();
    }
    std::size_t Sent = 0;
};

void BM_PrintFullReportToPdf(benchmark::State& state) {
    zeb::ApplyLanguage(zeb::TableMode{});
    zeb::Installation inst = zeb::testing::MakeRichInstallation(0);
    for (auto& m : inst.GeneralMoods) {
        m.RelayState.fill(255);
        m.DimmerState.fill(128);
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    zeb::ReportSource source;
    source.Inst = &inst;
    source.FileName = "/home/installer/full.voz";
    source.DateText = "Thursday, 17 December 2026";
    source.PanelPictureSize = zeb::PanelPictureSizeMm;
    zeb::ReportSelection all{};
    all.fill(true);
    std::size_t pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        CountingCanvas canvas(printer, zeb::PanelPictureImage);
        if (zeb::RunReport(canvas, source, all) != zeb::ReportOutcome::Printed) state.SkipWithError("not printed");
        pages = canvas.Sent;
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["pdf_kB"] = static_cast<double>(QFile(pdf).size()) / 1024.0;
}
BENCHMARK(BM_PrintFullReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
