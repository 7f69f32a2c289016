/*
 * Turns each drawing call into an item appended to the last page, so nothing goes to an output
 * from here. A text is measured when it is drawn, and its width and line height are stored with
 * it. Pages pile up in order until KillDoc clears them.
 */
#include "printing/ReportCanvas.h"

namespace zeb {

ReportPage& ReportCanvas::Current() {
    if (pages_.empty()) pages_.emplace_back();
    return pages_.back();
}

void ReportCanvas::DrawText(double x, double y, const ReportFont& font, std::string_view text) {
    ReportItem item;
    item.What = ReportItem::Kind::Text;
    item.X = x;
    item.Y = y;
    item.W = TextWidth(font, text);
    item.H = TextHeight(font);
    item.Font = font;
    item.Text = std::string(text);
    Current().push_back(std::move(item));
}

void ReportCanvas::DrawRectangle(double x1, double y1, double x2, double y2) {
    ReportItem item;
    item.What = ReportItem::Kind::Rectangle;
    item.X = x1;
    item.Y = y1;
    item.W = x2 - x1;
    item.H = y2 - y1;
    Current().push_back(std::move(item));
}

void ReportCanvas::DrawPicture(int picture, double x, double y, double w, double h) {
    ReportItem item;
    item.What = ReportItem::Kind::Picture;
    item.X = x;
    item.Y = y;
    item.W = w;
    item.H = h;
    item.Picture = picture;
    Current().push_back(std::move(item));
}

void ReportCanvas::NewPage() {
    // Creates the first page when nothing was drawn yet, so a page ended blank still counts:
    // NewPage on an empty canvas leaves two pages.
    Current();
    pages_.emplace_back();
}

void ReportCanvas::KillDoc() { pages_.clear(); }

}  // namespace zeb
