/*
 * Keeps the print position and font, and passes finished drawing calls to the canvas. A placement
 * call sets CurrentX from the current font, and the print call after it draws there, so the font
 * must not change between the two. While measuring, the same calls move the position but only
 * record the lowest bottom edge.
 */
#include "printing/ReportFrame.h"

#include <algorithm>
#include <cmath>

namespace zeb {

double RoundMm(double v) { return std::nearbyint(v); }

void ReportFrame::InitPrinter() {
    // The origin lies 15 inside the printable area and 5 more stay free: a width of 190 gives a
    // limit of 170.
    RightEdge = -ReportOrigin + canvas_.PrintableWidth() - 5;
    BottomEdge = -ReportOrigin + canvas_.PrintableHeight() - 5;
    CurrentX = 0;
    CurrentY = 0;
    Font = ReportFont{};
    Font.Name = "Arial";
    FirstPage = true;
    page_ = 1;
}

std::string ReportFrame::AtLeft(std::string text, double lmarge) {
    CurrentX = lmarge;
    if (Yield && !measuring_) Yield();
    return text;
}

std::string ReportFrame::AtRight(std::string text, double rmarge) {
    CurrentX = RightEdge - rmarge - TextWidth(text);
    if (Yield && !measuring_) Yield();
    return text;
}

std::string ReportFrame::AtCenter(std::string text) {
    CurrentX = RightEdge / 2 - TextWidth(text) / 2;
    if (Yield && !measuring_) Yield();
    return text;
}

void ReportFrame::Draw(std::string_view text) {
    // An empty text is neither drawn nor measured, though PrintLine still moves down a line.
    if (text.empty()) return;
    if (measuring_) {
        measureBottom_ = std::max(measureBottom_, CurrentY + TextHeight());
        return;
    }
    canvas_.DrawText(CurrentX, CurrentY, Font, text);
}

void ReportFrame::PrintOn(std::string_view text) {
    Draw(text);
    CurrentX += TextWidth(text);
}

void ReportFrame::PrintLine(std::string_view text) {
    Draw(text);
    CurrentX = 0;
    CurrentY += TextHeight();
}

double ReportFrame::TextWidth(std::string_view text) { return text.empty() ? 0.0 : canvas_.TextWidth(Font, text); }

double ReportFrame::TextHeight() { return canvas_.TextHeight(Font); }

void ReportFrame::Rectangle(double x1, double y1, double x2, double y2) {
    if (measuring_) {
        measureBottom_ = std::max({measureBottom_, y1, y2});
        return;
    }
    // The corners may come in any order; sorting them keeps the stored width and height from going
    // negative.
    canvas_.DrawRectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void ReportFrame::Picture(int picture, double x, double y, double w, double h) {
    if (measuring_) {
        measureBottom_ = std::max(measureBottom_, y + h);
        return;
    }
    canvas_.DrawPicture(picture, x, y, w, h);
}

// Leaves the print position alone; the caller must set it for the new page.
void ReportFrame::NewPage() {
    if (measuring_) return;
    canvas_.NewPage();
    ++page_;
}

void ReportFrame::BeginMeasure() {
    measuring_ = true;
    measureTop_ = CurrentY;
    measureBottom_ = CurrentY;
    savedX_ = CurrentX;
    savedFont_ = Font;
}

double ReportFrame::EndMeasure() {
    measuring_ = false;
    CurrentX = savedX_;
    // The top of the measurement is also the saved CurrentY.
    CurrentY = measureTop_;
    Font = savedFont_;
    return measureBottom_ - measureTop_;
}

}  // namespace zeb
