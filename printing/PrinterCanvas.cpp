/*
 * Turns the drawing lists in pages_ into printer output. MetricsOf supplies the fonts both while
 * the report is measured and when Paint draws it, so a text appears in the font it was measured
 * in. The constructor reads the page area and the resolution once and the conversions rely on
 * them, so the printer must be fully set up before the canvas is made. EndDoc chooses the device
 * and hands it to Paint together with the way to start a page on it.
 */
#include "printing/PrinterCanvas.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace zeb {

// The old printer is destroyed when the new one takes its place, so no PrinterCanvas or other
// reference to it may be in use across this call.
void KeepPrinterUsable(std::unique_ptr<QPrinter>& printer) {
    if (!printer || printer->printerState() != QPrinter::Active) return;
    const QPrinter& old = *printer;
    auto fresh = std::make_unique<QPrinter>();
    fresh->setOutputFormat(old.outputFormat());
    if (old.outputFormat() == QPrinter::NativeFormat) fresh->setPrinterName(old.printerName());
    // An empty name would switch the printer to the system's printers.
    if (!old.outputFileName().isEmpty()) fresh->setOutputFileName(old.outputFileName());
    fresh->setResolution(old.resolution());
    fresh->setPageLayout(old.pageLayout());
    fresh->setFullPage(old.fullPage());
    fresh->setColorMode(old.colorMode());
    fresh->setCopyCount(old.copyCount());
    fresh->setCollateCopies(old.collateCopies());
    fresh->setDuplex(old.duplex());
    fresh->setPageOrder(old.pageOrder());
    fresh->setPaperSource(old.paperSource());
    fresh->setPrintRange(old.printRange());
    fresh->setPageRanges(old.pageRanges());
    // A first page of 0 means that no page range was set.
    if (old.fromPage() > 0) fresh->setFromTo(old.fromPage(), old.toPage());
    fresh->setDocName(old.docName());
    fresh->setCreator(old.creator());
    printer = std::move(fresh);
}

PrinterCanvas::PrinterCanvas(QPrinter& printer, std::function<QImage(int)> pictures)
    : printer_(printer), pictures_(std::move(pictures)) {
    const QRectF area = printer_.pageRect(QPrinter::Millimeter);
    widthMm_ = area.width();
    heightMm_ = area.height();
    // Dots per inch to dots per millimetre: 600 dpi gives about 23.6.
    dotsPerMm_ = printer_.resolution() / 25.4;
}

PrinterCanvas::~PrinterCanvas() = default;

QFont PrinterCanvas::QtFont(const ReportFont& font) const {
    QFont f(QString::fromStdString(font.Name));
    f.setPointSizeF(font.Size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setKerning(false);
    return f;
}

// Builds the metrics on the first request for a font, against the printer, so they are in its
// dots. The reference stays valid when further fonts are added, because a std::map does not move
// its entries.
PrinterCanvas::Metrics& PrinterCanvas::MetricsOf(const ReportFont& font) {
    const auto key = std::make_tuple(font.Name, font.Size, font.Bold, font.Italic, font.Underline);
    auto it = metrics_.find(key);
    if (it == metrics_.end()) {
        Metrics m;
        m.Font = QtFont(font);
        m.M = std::make_unique<QFontMetricsF>(m.Font, &printer_);
        it = metrics_.emplace(key, std::move(m)).first;
    }
    return it->second;
}

// Looks the text up among the widths already measured in this font and measures it only when it is
// new. This pays off because the report composes an entry once to measure it and again to print
// it.
double PrinterCanvas::TextWidth(const ReportFont& font, std::string_view text) {
    Metrics& m = MetricsOf(font);
    auto it = m.Widths.find(std::string(text));
    if (it == m.Widths.end()) {
        const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        it = m.Widths.emplace(std::string(text), m.M->horizontalAdvance(s) / dotsPerMm_).first;
    }
    return it->second;
}

double PrinterCanvas::TextHeight(const ReportFont& font) { return MetricsOf(font).M->lineSpacing() / dotsPerMm_; }

bool PrinterCanvas::EndDoc() {
    // A report without pages counts as success, and the printer is not opened.
    if (pages_.empty()) return true;
    bool ok = false;
    const QString file = printer_.outputFileName();
    if (printer_.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        // A PDF file is written beside the target and put in its place only when it was written whole: a
        // full disk or any other write error leaves the previous file as it was.
        QSaveFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            QPdfWriter writer(&out);
            // Paint converts with the printer's dots per millimetre, so the writer must have the
            // same resolution. With 600 dpi dots on a 1200 dpi writer, 10 mm would come out as 5
            // mm.
            writer.setResolution(printer_.resolution());
            writer.setPageLayout(printer_.pageLayout());
            writer.setTitle(printer_.docName());
            writer.setCreator(printer_.creator());
            // The last buffered bytes are written here, where a failure is seen (commit does not see one).
            ok = Paint(writer, [&writer] { return writer.newPage(); }) && out.flush() && out.commit();
        }
    } else {
        ok = Paint(printer_, [this] { return printer_.newPage(); });
    }
    // The pages go even after a failure, so another attempt needs the report composed again.
    pages_.clear();
    return ok;
}

bool PrinterCanvas::Paint(QPaintDevice& device, const std::function<bool()>& newPage) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Report millimetres to printer dots; the painter's origin is the top left of the printable area.
    const auto dot = [&](double mm) { return (mm + ReportOrigin) * dotsPerMm_; };
    // Lengths are only scaled; the shift by ReportOrigin belongs to positions.
    const auto len = [&](double mm) { return mm * dotsPerMm_; };
    bool ok = true;
    for (std::size_t p = 0; p < pages_.size() && ok; ++p) {
        // The device begins with its first page open, so a page is started from the second one on.
        if (p > 0) ok = newPage();
        for (const ReportItem& item : pages_[p]) {
            switch (item.What) {
                case ReportItem::Kind::Text: {
                    Metrics& m = MetricsOf(item.Font);
                    painter.setFont(m.Font);
                    painter.setPen(Qt::black);
                    // Qt places text by its baseline while the item holds the top of the line,
                    // hence the added ascent.
                    painter.drawText(QPointF(dot(item.X), dot(item.Y) + m.M->ascent()), QString::fromStdString(item.Text));
                    break;
                }
                case ReportItem::Kind::Rectangle:
                    // The line is 0.2 mm wide but at least one dot: about 4.7 dots at 600 dpi, and
                    // 1 instead of 0.76 at 96 dpi.
                    painter.setPen(QPen(Qt::black, std::max(1.0, len(0.2))));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(QRectF(dot(item.X), dot(item.Y), len(item.W), len(item.H)));
                    break;
                case ReportItem::Kind::Picture:
                    if (pictures_) {
                        auto it = images_.find(item.Picture);
                        // A null image is kept too, so the picture source is asked once per
                        // number.
                        if (it == images_.end()) it = images_.emplace(item.Picture, pictures_(item.Picture)).first;
                        const QImage& image = it->second;
                        if (!image.isNull())
                            painter.drawImage(QRectF(dot(item.X), dot(item.Y), len(item.W), len(item.H)), image);
                    }
                    break;
            }
        }
    }
    // end() stands first so that the painter is closed even when a page failed.
    return painter.end() && ok;
}

}  // namespace zeb
