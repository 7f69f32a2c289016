#pragma once
// The printing frame of one report run (plain C++): the printer's state as the report sections use it
// (print position, font, page counter, the right and bottom limits, the first-page mark) and the text
// placement operations AtLeft, AtRight and AtCenter, over a ReportCanvas.
//
// Printing a text writes it at the print position and then either keeps the line open (CurrentX moves
// past the text) or ends it (the next line starts at x 0, one line height of the current font lower).
//
// Measuring: between BeginMeasure and EndMeasure nothing reaches the canvas; the position moves as it
// would, and EndMeasure gives the height the printed texts took and puts the frame back as it was. The
// report measures an entry this way before it decides whether the entry still fits on the page.

#include <functional>
#include <string>
#include <string_view>

#include "printing/ReportCanvas.h"

namespace zeb {

class ReportFrame {
public:
    explicit ReportFrame(ReportCanvas& canvas) : canvas_(canvas) {}

    // The printer set-up of a run: origin, limits, position 0, 0, font Arial, FirstPage.
    void InitPrinter();

    double CurrentX = 0;
    double CurrentY = 0;
    ReportFont Font;
    double RightEdge = 0;   // right limit: printable width - 20
    double BottomEdge = 0;  // bottom limit: printable height - 20
    bool FirstPage = true;  // no page header printed yet in this run

    // Called once by every placement operation, to let the program's events run (the busy window's
    // Cancel button); empty in tools and tests.
    std::function<void()> Yield;

    // Placement: set CurrentX and return the text unchanged.
    std::string AtLeft(std::string text, double lmarge);
    // The text ends rmarge mm left of the right limit.
    std::string AtRight(std::string text, double rmarge);
    // The text is centred between x 0 and the right limit.
    std::string AtCenter(std::string text);

    // Prints the text at the print position and keeps the line open.
    void PrintOn(std::string_view text);
    // Prints the text at the print position and ends the line (an empty text: an empty line).
    void PrintLine(std::string_view text = {});

    double TextWidth(std::string_view text);
    // The height of one line in the current font.
    double TextHeight();

    // An outline rectangle, black.
    void Rectangle(double x1, double y1, double x2, double y2);
    // A picture at (x, y) with its size in mm.
    void Picture(int picture, double x, double y, double w, double h);
    // Ends the page; the page counter counts on.
    void NewPage();
    // The page counter of the document: 1 on the first page.
    int Page() const { return page_; }

    void BeginMeasure();
    // The height from the position at BeginMeasure to the bottom of the lowest text printed since (0 when
    // none); restores the position and the font.
    double EndMeasure();
    bool Measuring() const { return measuring_; }

    ReportCanvas& Canvas() { return canvas_; }

private:
    void Draw(std::string_view text);

    ReportCanvas& canvas_;
    int page_ = 1;
    bool measuring_ = false;
    double measureTop_ = 0;
    double measureBottom_ = 0;
    double savedX_ = 0;
    ReportFont savedFont_;
};

// A position rounded to whole millimetres, a half to the even neighbour.
double RoundMm(double v);

}  // namespace zeb
