#pragma once
// A report canvas that only records what is drawn, with simple font metrics, for tests of the report's
// layout without a printer (plain C++).
//
// Metrics: a text is CharWidth x size mm wide per character (UTF-8 characters, not bytes), a line is
// LineFactor x size mm high, whatever the font's name and style. The printable area is A4 less 5 mm on
// every side unless the test gives another.

#include "printing/ReportCanvas.h"

namespace zeb {

class RecordingCanvas : public ReportCanvas {
public:
    static constexpr double CharWidth = 0.2;
    static constexpr double LineFactor = 0.4;

    explicit RecordingCanvas(double printableWidth = 200, double printableHeight = 287)
        : width_(printableWidth), height_(printableHeight) {}

    double PrintableWidth() const override { return width_; }
    double PrintableHeight() const override { return height_; }
    double TextWidth(const ReportFont& font, std::string_view text) override;
    double TextHeight(const ReportFont& font) override { return LineFactor * font.Size; }

    bool EndDoc() override {
        ended_ = true;
        return true;
    }
    void KillDoc() override {
        ReportCanvas::KillDoc();
        killed_ = true;
    }

    bool Ended() const { return ended_; }
    bool Killed() const { return killed_; }

private:
    double width_;
    double height_;
    bool ended_ = false;
    bool killed_ = false;
};

// The number of characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);

}  // namespace zeb
