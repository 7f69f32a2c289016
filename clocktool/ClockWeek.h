#pragma once
// The week view of the clock tool as plain logic: the shown week, the table filters, the markers of every
// line with their repeat occurrences (main markers Klok 0..99, the pool of repeat markers KlokR 1..198),
// the coincidence counts, the hit test CheckCoord, the pointer handling (selection, dragging, context
// menu, double click) and the detail panel (SetSelected, TabClk_Click and the row texts). The window only
// paints what this holds and forwards the pointer to it.
//
// Coordinates are pixels of the week area (520 x 504): the time h:m lies at x 20 + 20 h + m / 3, the time
// line of day row r (0 Monday .. 6 Sunday) at y 40 + 70 r. Marker positions are kept in thirds of a pixel,
// so that markers at one place compare exactly.

#include <array>
#include <chrono>
#include <string>

#include "clocktool/ClockTable.h"

namespace zeb {

struct Installation;

// Geometry of the week area.
inline constexpr int WeekAreaWidth = 520;
inline constexpr int WeekAreaHeight = 504;
inline constexpr int WeekRowPitch = 70;
inline constexpr int WeekRowTop = 15;     // top of day band r: 15 + 70 r (also the top of its markers)
inline constexpr int WeekRowLine = 40;    // time line of row r: 40 + 70 r
inline constexpr int MarkerWidth = 11;
inline constexpr int MarkerHeight = 51;
inline constexpr int MarkerTipX = 5;      // the tip of a marker's triangle inside the marker
inline constexpr int MarkerTipY = 25;
inline constexpr int MaxScrWeeks = 30;    // the week scroll bar's range is 0..30

// The pool of repeat markers: members 1..198 are used, 0 and 199..200 exist but are never shown.
inline constexpr int RepeatMarkerArraySize = 201;
inline constexpr int RepeatPoolSize = 198;
// The drawing's limits of the repeat expansion.
inline constexpr int MaxRepeatSteps = 250;
inline constexpr int MaxMinuteRepeatSteps = 25;
// Rows of the detail panel.
inline constexpr int MaxHits = 10;

// Free repeat marker.
inline constexpr int FreeMarker = -1;
// ClkIndex of a repeat marker that shows line i, and back.
constexpr int RepeatClkIndex(int line) { return -(line + 2); }

// One clock marker: the line it shows, its place and the count of markers at that place it carries.
struct ClockMarker {
    int ClkIndex = 0;      // main marker n: n; repeat marker: -1 free, -(i + 2) for line i
    int ClkCount = 0;      // markers at this place when this one carries the count, else 0
    int LeftThirds = 0;    // left edge in thirds of a pixel
    int Top = 0;
    bool Visible = false;

    // The line shown (0..99), -1 for none.
    int Line() const { return ClkIndex >= 0 ? ClkIndex : (ClkIndex <= -2 ? -2 - ClkIndex : -1); }
    double Left() const { return LeftThirds / 3.0; }
    bool SamePlace(const ClockMarker& m) const { return LeftThirds == m.LeftThirds && Top == m.Top; }
    // Hidden, with no count and no place: a marker that shows nothing keeps nothing of what it showed.
    void Hide() {
        Visible = false;
        ClkCount = 0;
        LeftThirds = 0;
        Top = 0;
    }
};

// The picture of a marker and of a detail row: images 1..9 of the clock image list (1 on, 2 off,
// 3 buzzer, 4 message, 5 audio, 6 sensor functions, 7 day, 8 night, 9 frost protection).
int ClockIconIndex(int kind, int level);
// The drawing colour of a table as red + 256 green + 65536 blue; -1 for a table without one (the marker
// keeps the colour it drew with last).
int ClockTableColour(int table);

// The texts of a detail row: the state or level and the element; the reference date-time "dd/mm hh:mm"
// and the repeat ("Once", or " Elke " count unit). The date and time separators are the system's (the
// window passes them; "/" and ":" until it does).
struct DetailRow {
    std::string TextA;
    std::string TextB;
    int Icon = 0;
};
struct DateTimeSeparators {
    std::string Date = "/";
    std::string Time = ":";
};
DetailRow DetailRowOf(const Installation& inst, const ClockLine& line, ClockDateTime now,
                      const DateTimeSeparators& separators = {});

// Legend text j (1..9) below the week.
std::string LegendText(int j);

class ClockWeek {
public:
    ClockWeek(ClockData& data, const Installation& inst);

    ClockData& Data() { return data_; }
    const ClockData& Data() const { return data_; }
    // Lines in use: MaxClockLines of the model, kept within the table.
    int LineCount() const;

    // Week state.
    int ScrWeeks() const { return scrWeeks_; }
    // Sets the scroll bar's value (0..30; others are refused); the redraw is the caller's (ScrWeeks_Change).
    bool SetScrWeeks(int weeks);
    bool TableShown(int table) const;
    void SetTableShown(int table, bool shown);

    // Full redraw: CheckDates, WeekStart = current Monday + 7 ScrWeeks days, every marker rebuilt.
    void ScrWeeks_Change(ClockDateTime now);
    // The reference-date rules for the used lines.
    void CheckDates(ClockDateTime now);
    // Places the markers of line i. mouseSet 0: full redraw (repeat markers taken new from the pool);
    // 1 and 2: repaint reusing the line's own repeat markers. Set to 0 when the line's own markers ran out.
    void PaintAClock(int i, int& mouseSet);
    void PaintAClock(int i) {
        int repaint = 2;
        PaintAClock(i, repaint);
    }

    const std::array<ClockMarker, ClockTableSize>& Klok() const { return klok_; }
    const std::array<ClockMarker, RepeatMarkerArraySize>& KlokR() const { return klokR_; }
    int RepeatMarkersUsed() const { return repeatMarkersUsed_; }

    // Hit test: the lines (1-based, lowest first, each once, at most 10) that have a shown marker whose
    // tip lies within 5 across and 25 up or down of (x, y). Fills HitLines and HitCount, returns the count.
    int CheckCoord(double x, double y);
    const std::array<int, MaxHits>& HitLines() const { return hitLines_; }
    int HitCount() const { return hitCount_; }

    // The separators the detail rows write between day and month and between hour and minute.
    void SetSeparators(const DateTimeSeparators& separators) { separators_ = separators; }

    // Detail panel: shows the first newCount hit lines and selects entry newIndex (1-based); newCount 0
    // empties the panel and clears the selection.
    void SetSelected(int newCount, int newIndex);
    // Tab n (1..10) chosen: its row highlighted, its line selected.
    void TabClk_Click(int n);
    // Selects line i (0-based), the line just added or edited, whether or not its own marker is in the
    // shown week: the panel lists the lines at the place of one of its shown markers (its own marker,
    // else its first repeat marker), with the row of line i selected; a line that shows no marker in the
    // week is the panel's only row. A free line (or one beyond the model's lines) clears the selection.
    void SelectLine(int i);
    // Shows the panel's rows again with the table as it is now (after a send, a drag, an edit): rows of
    // lines that were freed (or lie beyond the model's lines) are dropped, the others show their lines'
    // present texts; the selected line stays selected while it is listed, else the first row's line is
    // selected, or none when no row is left. The hit list becomes the rows shown.
    void RefreshSelection();
    // Rows shown (one tab each), the line of each row (1-based), the tab marked selected and the
    // highlighted row (0 = none).
    int TabCount() const { return tabCount_; }
    int RowLine(int k) const { return rowLines_.at(static_cast<std::size_t>(k)); }
    const DetailRow& Row(int k) const { return rows_.at(static_cast<std::size_t>(k)); }
    int CurrentTab() const { return currentTab_; }
    int SelectedTab() const { return selectedTab_; }

    // Pointer (button 1 left, 2 right). A press that hits selects; the left button starts a drag, the
    // right one asks for the context menu.
    enum class PressAction { None, Drag, ContextMenu };
    PressAction MouseDown(int button, double x, double y, ClockDateTime now);
    // A drag step: true when the dragged line was moved (the table is then marked modified).
    bool MouseMove(int button, double x, double y, ClockDateTime now);
    // The end of a press: a dragged line is repainted and the lines under the release point are selected;
    // when none lies there (a line dragged to the right edge), the panel is refreshed instead.
    void MouseUp(double x, double y, ClockDateTime now);
    // Whether a double click opens the editor (a line is selected).
    bool DoubleClickEdits() const { return data_.SelectedLine != 0; }
    // After the editor of a double click closed: the week of the line shown, the line selected
    // (SelectLine), the table marked modified.
    void AfterEdit(ClockDateTime now);
    // Scroll to the week of line i's reference date and redraw (a week beyond the scroll bar's range
    // keeps the scroll bar where it is).
    void ScrollToLine(int i, ClockDateTime now);

private:
    void PlaceMarker(ClockMarker& m, int leftThirds, int top);
    void Count(ClockMarker& m);
    ClockMarker* TakeRepeatMarker(int line, int& mouseSet, std::size_t& reuseFrom);
    void Free(ClockMarker& m);
    const ClockMarker* ShownMarkerOf(int i) const;
    void RefreshRows();

    ClockData& data_;
    const Installation& inst_;
    ClockDateTime now_{};
    int scrWeeks_ = 0;
    std::array<bool, ClockTableKindCount> shown_{true, true, true, true, true};
    std::array<ClockMarker, ClockTableSize> klok_{};
    std::array<ClockMarker, RepeatMarkerArraySize> klokR_{};
    int repeatMarkersUsed_ = 0;
    std::array<int, MaxHits> hitLines_{};
    int hitCount_ = 0;
    std::array<int, MaxHits> rowLines_{};
    std::array<DetailRow, MaxHits> rows_{};
    int tabCount_ = 0;
    int currentTab_ = 0;
    int selectedTab_ = 0;
    DateTimeSeparators separators_;
};

}  // namespace zeb
