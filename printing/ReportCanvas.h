#pragma once
// The surface the printed report draws on, in millimetres (plain C++).
//
// Report coordinates: x grows to the right, y downward; the origin lies ReportOrigin mm right of and below
// the top left corner of the printer's printable area, so that corner is (-ReportOrigin, -ReportOrigin).
// A text is placed by the left end and the top of its line. Text sizes are in points.
//
// A canvas keeps every page it is given until the run ends: EndDoc sends them all to the output, KillDoc
// throws them away, so a run that is abandoned leaves nothing behind. The report logic (ReportFrame and
// the sections) talks only to this interface; PrinterCanvas draws through QPainter on a QPrinter,
// RecordingCanvas keeps what was drawn for tests.

#include <string>
#include <string_view>
#include <vector>

namespace zeb {

// Distance of the report origin from the top left corner of the printable area, in mm.
inline constexpr double ReportOrigin = 15.0;

struct ReportFont {
    std::string Name = "Arial";
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const ReportFont&) const = default;
};

// One thing drawn on a page.
struct ReportItem {
    enum class Kind { Text, Rectangle, Picture };
    Kind What = Kind::Text;
    double X = 0, Y = 0;  // text: left and top of its line; rectangle, picture: top left corner
    double W = 0, H = 0;  // text: its width and line height; rectangle, picture: the size
    ReportFont Font;      // text only
    std::string Text;     // text only, UTF-8
    int Picture = 0;      // picture only: the picture's number (an interface type)
};

using ReportPage = std::vector<ReportItem>;

class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;

    // The size of the printable area in mm.
    virtual double PrintableWidth() const = 0;
    virtual double PrintableHeight() const = 0;

    // Width of a text and height of one line of text in the font, in mm.
    virtual double TextWidth(const ReportFont& font, std::string_view text) = 0;
    virtual double TextHeight(const ReportFont& font) = 0;

    // Drawing on the current page (the first page starts with the first drawing).
    void DrawText(double x, double y, const ReportFont& font, std::string_view text);
    void DrawRectangle(double x1, double y1, double x2, double y2);
    void DrawPicture(int picture, double x, double y, double w, double h);
    // Ends the current page and starts the next one.
    void NewPage();

    // The run ends: the kept pages go to the output. False when the output failed (nothing was sent, or
    // what was sent is incomplete). A run without a page sends nothing and succeeds.
    virtual bool EndDoc() = 0;
    // The run is abandoned: the kept pages are thrown away and nothing reaches the output.
    virtual void KillDoc();

    // The pages drawn so far.
    const std::vector<ReportPage>& Pages() const { return pages_; }

protected:
    std::vector<ReportPage> pages_;

private:
    ReportPage& Current();
};

}  // namespace zeb
