#pragma once
// The report canvas on a QPrinter: the system's printers and PDF output.
//
// Text is measured with the printer's own font metrics while the report is composed; the pages are kept
// (as the canvas's drawing lists) and painted on the printer only at EndDoc, so a run that is abandoned
// never opens the printer: nothing is printed and no PDF file is made. A PDF file is written beside its
// target and replaces it only when it was written whole, so a failed write keeps the previous file.
//
// "Arial" and "Courier" are asked for by name; on a machine without them the font configuration
// supplies its metric-compatible substitutes (Liberation Sans and Liberation Mono).

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "printing/ReportCanvas.h"

class QPaintDevice;
class QPrinter;

namespace zeb {

// A printer on which the start of a document failed can stay active (a PDF printer without a file name
// does): it then refuses every setting from then on (its file, its name, colour, copies) and every later
// document, and nothing brings it back. Such a printer is replaced by a new one that keeps the choices
// made on it (format, printer or file, page layout, colour, copies, duplex, range, resolution, ...); a
// printer in any other state is left as it is.
void KeepPrinterUsable(std::unique_ptr<QPrinter>& printer);

class PrinterCanvas : public ReportCanvas {
public:
    // pictures: the image of canvas picture number n (an interface type), drawn scaled to its size in mm;
    // may be empty when the report draws no pictures.
    explicit PrinterCanvas(QPrinter& printer, std::function<QImage(int picture)> pictures = {});
    ~PrinterCanvas() override;

    double PrintableWidth() const override { return widthMm_; }
    double PrintableHeight() const override { return heightMm_; }
    double TextWidth(const ReportFont& font, std::string_view text) override;
    double TextHeight(const ReportFont& font) override;

    bool EndDoc() override;

    // The Qt font of a report font on this printer.
    QFont QtFont(const ReportFont& font) const;

private:
    struct Metrics {
        QFont Font;
        std::unique_ptr<QFontMetricsF> M;
        std::unordered_map<std::string, double> Widths;  // texts measured before, in mm
    };
    Metrics& MetricsOf(const ReportFont& font);
    // Paints the kept pages on the device; newPage starts the device's next page. False when the device
    // refused the document or a page.
    bool Paint(QPaintDevice& device, const std::function<bool()>& newPage);

    QPrinter& printer_;
    std::function<QImage(int)> pictures_;
    double widthMm_ = 0;
    double heightMm_ = 0;
    double dotsPerMm_ = 1;
    std::map<std::tuple<std::string, double, bool, bool, bool>, Metrics> metrics_;
    // One image per picture number, so the document holds each picture once.
    std::map<int, QImage> images_;
};

}  // namespace zeb
