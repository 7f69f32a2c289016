/*
 * Works out what the week view shows: a marker for a clock line on its reference date, markers
 * from a shared pool for its repeats, and detail rows for the lines at a chosen place.
 * ScrWeeks_Change rebuilds the markers for the week set with SetScrWeeks, and PaintAClock redoes
 * one line. CheckCoord fills a hit list, SetSelected turns that list into rows and a selection,
 * and the mouse handlers combine the two. The table, selection, dragged line and week start live
 * in the ClockData passed in; now_, the moment used to read two-digit years, is renewed by redraws
 * and mouse events.
 */
#include "clocktool/ClockWeek.h"

#include <algorithm>
#include <cmath>

#include "clocktool/WeekRules.h"
#include "model/Installation.h"
#include "model/NameTables.h"
#include "texts/ElementTexts.h"
#include "texts/NumberFormat.h"
#include "texts/ValueText.h"

namespace zeb {

using namespace std::chrono;

namespace {

// The tip of a marker in thirds of a pixel, from the marker's left in thirds.
constexpr int TipThirds = 3 * MarkerTipX;

// x of a time of day in thirds of a pixel: 3 (20 + 20 h + m / 3).
int TimeThirds(ClockDateTime t) {
    // A minute is a third of a pixel, so counting in thirds avoids fractions: 01:30 gives 60 + 90
    // = 150 thirds, which is x 50.
    const auto mins = duration_cast<minutes>(t - floor<days>(t)).count();
    return 60 + static_cast<int>(mins);
}

int RowTop(int row) { return WeekRowTop + WeekRowPitch * row; }

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& s, std::size_t n) {
    // Steps over UTF-8 continuation bytes (10xxxxxx), so that the cut never splits a character. A
    // shorter text comes back whole.
    std::size_t i = 0;
    for (std::size_t chars = 0; i < s.size() && chars < n; ++chars) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

std::string RepeatUnitName(int kind) {
    // The kind byte of a line can be as high as 255, past the end of the list; such a kind gets an
    // empty name.
    if (kind < 0 || kind >= static_cast<int>(RepeatUnitNames.size())) return {};
    return TrimRight(RepeatUnitNames[static_cast<std::size_t>(kind)]);
}

bool Within(const ClockMarker& m, double x, double y) {
    const double tipX = m.LeftThirds + TipThirds;  // thirds
    const double tipY = m.Top + MarkerTipY;
    // The distance is measured from the marker's tip: up to 25 pixels up or down and 15 thirds,
    // which is 5 pixels, to either side, limits included.
    return std::fabs(tipY - y) <= 25.0 && std::fabs(tipX - 3.0 * x) <= 15.0;
}

}  // namespace

int ClockIconIndex(int kind, int level) {
    if (kind == 26) return 7;
    if (kind == 25) return 8;
    if (kind == 24) return 9;
    if (kind == 21 || kind == 22 || kind == 23 || kind == 27) return 6;
    if (kind >= 32 && kind <= 49) return 5;
    if (kind == 51) return 3;
    if (kind == 54) return 4;
    // Only the kinds not caught above look at the level; any level but 0 gives image 1, so an
    // uncoupled relay (3) does too.
    return level != 0 ? 1 : 2;
}

// A colour is red + 256 * green + 65536 * blue, so 16711680 = 255 * 65536 is full blue. A table
// outside 0..4 gives -1.
int ClockTableColour(int table) {
    switch (table) {
        case 0: return 0;          // black
        case 1: return 255;        // red
        case 2: return 16711680;   // blue
        case 3: return 65280;      // green
        case 4: return 65535;      // yellow
        default: return -1;
    }
}

DetailRow DetailRowOf(const Installation& inst, const ClockLine& line, ClockDateTime now,
                      const DateTimeSeparators& separators) {
    DetailRow row;
    row.TextA = ValueText(3, static_cast<float>(line.Level), line.Kind) + " " +
                ElementText(inst, line.Kind, line.Number, 3, false);
    // A line whose bytes form no date gets neither date nor time here; its repeat text still
    // follows.
    if (const auto date = ClockLineDate(line, now)) {
        const year_month_day ymd{floor<days>(*date)};
        auto twoDigits = [](unsigned n) { return FormatDigits(n % 100, 2); };
        row.TextB = twoDigits(static_cast<unsigned>(ymd.day())) + separators.Date +
                    twoDigits(static_cast<unsigned>(ymd.month())) + " " + twoDigits(line.Hour) + separators.Time +
                    twoDigits(line.Minute);
    }
    if (line.RepeatKind == static_cast<std::uint8_t>(RepeatKind::Once))
        row.TextB += " " + RepeatUnitName(0);
    else
        row.TextB += " Elke " + std::to_string(line.RepeatCount) + " " + RepeatUnitName(line.RepeatKind);
    row.Icon = ClockIconIndex(line.Kind, line.Level);
    return row;
}

std::string LegendText(int j) {
    switch (j) {
        case 1: return "Aan";
        case 2: return "Uit";
        case 3: return KindNames[51];
        case 4: return FirstCharacters(KindNames[54], 9);
        case 5: return KindNames[66];
        case 6: return FirstCharacters(KindNames[65], 7);
        case 7: return KindNames[26];
        case 8: return KindNames[25];
        case 9: return KindNames[24];
        default: return {};
    }
}

ClockWeek::ClockWeek(ClockData& data, const Installation& inst) : data_(data), inst_(inst), now_(PcLocalTime()) {
    // An own marker belongs to the line of the same index for good, while a pool marker carries
    // FreeMarker until a line takes it.
    for (std::size_t n = 0; n < klok_.size(); ++n) klok_[n].ClkIndex = static_cast<int>(n);
    for (ClockMarker& m : klokR_) m.ClkIndex = FreeMarker;
}

int ClockWeek::LineCount() const {
    // The result bounds loops that index the table and the markers, so the model's limit is held
    // within the array.
    return std::clamp<int>(inst_.ModelLimits.MaxClockLines, 0, static_cast<int>(ClockTableSize));
}

bool ClockWeek::SetScrWeeks(int weeks) {
    // A refused value leaves the previous week set. An accepted one is only stored; the markers
    // follow at the next ScrWeeks_Change.
    if (weeks < 0 || weeks > MaxScrWeeks) return false;
    scrWeeks_ = weeks;
    return true;
}

bool ClockWeek::TableShown(int table) const {
    // The redraw passes the table byte of a line unchecked; a value above 4 counts as hidden.
    return table >= 0 && table < ClockTableKindCount && shown_[static_cast<std::size_t>(table)];
}

void ClockWeek::SetTableShown(int table, bool shown) {
    if (table >= 0 && table < ClockTableKindCount) shown_[static_cast<std::size_t>(table)] = shown;
}

void ClockWeek::CheckDates(ClockDateTime now) { zeb::CheckDates(data_, LineCount(), now); }

void ClockWeek::ScrWeeks_Change(ClockDateTime now) {
    now_ = now;
    // Comes before the painting, which reads the reference dates from the table.
    CheckDates(now);
    data_.WeekStart = MondayOfWeek(now) + days{7 * scrWeeks_};
    for (ClockMarker& m : klok_) m.Hide();
    for (ClockMarker& m : klokR_) {
        m.ClkIndex = FreeMarker;
        m.Hide();
    }
    // Must go with the release of the whole pool above: this count has to equal the number of
    // taken markers, or TakeRepeatMarker would report a full pool while some are free.
    repeatMarkersUsed_ = 0;
    const int n = LineCount();
    for (int i = 0; i < n; ++i) {
        const ClockLine& line = data_.ClockTable[static_cast<std::size_t>(i)];
        if (line.IsUsed() && TableShown(line.Table)) {
            // Zero stands for a full redraw, where this loop has already tested TableShown; with
            // another value PaintAClock tests it itself.
            int full = 0;
            PaintAClock(i, full);
        }
    }
}

void ClockWeek::PlaceMarker(ClockMarker& m, int leftThirds, int top) {
    m.LeftThirds = leftThirds;
    m.Top = top;
    // Set before Count, which skips hidden markers and would leave this one out.
    m.Visible = true;
    Count(m);
}

// Leaves the number of visible markers at a place on the one placed last and 0 on the others
// there. When a third marker lands on two others, it gets 3 and they get 0.
void ClockWeek::Count(ClockMarker& placed) {
    int n = 0;
    auto visit = [&](ClockMarker& m) {
        if (!m.Visible || !m.SamePlace(placed)) return;
        ++n;
        if (&m != &placed) m.ClkCount = 0;
    };
    const int lines = LineCount();
    for (int i = 0; i < lines; ++i) visit(klok_[static_cast<std::size_t>(i)]);
    for (int k = 1; k <= RepeatPoolSize; ++k) visit(klokR_[static_cast<std::size_t>(k)]);
    placed.ClkCount = n;
}

void ClockWeek::Free(ClockMarker& m) {
    // Without this test a second Free of the same marker would lower the used count twice.
    if (m.ClkIndex == FreeMarker) return;
    m.ClkIndex = FreeMarker;
    m.Hide();
    --repeatMarkersUsed_;
}

// Hands out pool markers for one paint of a line. The caller keeps next between calls, so that
// each marker the line already holds is given once. Null means the pool is used up.
ClockMarker* ClockWeek::TakeRepeatMarker(int line, int& mouseSet, std::size_t& next) {
    // The line's own markers first, in ascending number; then a free one of the pool.
    for (; next <= RepeatPoolSize; ++next)
        if (klokR_[next].ClkIndex == RepeatClkIndex(line)) return &klokR_[next++];
    // By now next is past the pool and stays there, so a marker newly taken below is not handed
    // out again as one of the line's own.
    mouseSet = 0;
    if (repeatMarkersUsed_ >= RepeatPoolSize) return nullptr;
    for (std::size_t k = 1; k <= RepeatPoolSize; ++k) {
        if (klokR_[k].ClkIndex != FreeMarker) continue;
        ++repeatMarkersUsed_;
        klokR_[k].ClkIndex = RepeatClkIndex(line);
        return &klokR_[k];
    }
    return nullptr;
}

// Places the line's own marker when its reference date falls in the week, then walks the repeats
// through the week with pool markers, reusing those the line already holds. The pool markers it no
// longer needs go back at the end.
void ClockWeek::PaintAClock(int i, int& mouseSet) {
    if (i < 0 || i >= static_cast<int>(ClockTableSize)) return;
    const ClockLine& line = data_.ClockTable[static_cast<std::size_t>(i)];
    if (!line.IsUsed()) return;
    ClockMarker& own = klok_[static_cast<std::size_t>(i)];
    std::array<bool, RepeatMarkerArraySize> got{};
    std::size_t next = 1;

    const auto d0 = ClockLineDate(line, now_);
    // A repaint keeps a line of a hidden table hidden, as the last full redraw left it.
    const bool drawn = d0.has_value() && (mouseSet == 0 || TableShown(line.Table));
    if (drawn) {
        const local_days weekStart = data_.WeekStart;
        // Floor rounds towards the past, so the Sunday evening before the week gives day -1 and
        // not 0.
        const auto dayOf = [&](ClockDateTime t) { return (floor<days>(t) - weekStart).count(); };
        const auto d = dayOf(*d0);
        if (d >= 0 && d < 7) {
            // The own marker sits at the rounded x, repeats at the exact third: 00:02 puts the tip
            // at 63 thirds here and at 62 below.
            PlaceMarker(own, 3 * ClockLineX(line) - TipThirds, RowTop(static_cast<int>(d)));
        } else {
            own.Hide();
        }

        const RepeatInterval step = LineRepeatStep(line);
        const bool workdayOrWeekend = line.Table == 1 || line.Table == 2;
        const int kind = line.RepeatKind;
        const bool onlyFirstDay = kind == 1 || kind == 2;
        ClockDateTime t = *d0;
        int c = 1;
        for (bool first = true; step.Repeats(); first = false) {
            // c starts at 1 and counts steps inside the week, so MaxMinuteRepeatSteps of them are
            // handled before the loop ends.
            if (!workdayOrWeekend && kind == 1 && c > MaxMinuteRepeatSteps) break;
            t = first ? FirstStepFrom(t, step, weekStart) : StepRepeat(t, step);
            const auto dd = dayOf(t);
            if (dd >= 7) break;
            // Minute and hour repeats are drawn on the Monday row only; the first step past it
            // ends the loop.
            if (dd >= 1 && onlyFirstDay) break;
            // Steps before the week are passed over without counting towards the limits.
            if (dd < 0) continue;
            const int row = static_cast<int>(dd);
            // The week starts on a Monday, so the row is also the index of the weekday. The
            // installation's settings decide which days are workdays.
            const bool workday = inst_.SystemSettings.Workdays[static_cast<std::size_t>(row)] == 1;
            bool shown = true;
            // The first test that matches decides: a line of table 2 with repeat kind 6 follows
            // the workday rule. Steps left out here still count in c.
            if (line.Table == 1 || kind == 6)
                shown = workday;
            else if (line.Table == 2 || kind == 7)
                shown = !workday;
            if (shown) {
                ClockMarker* m = TakeRepeatMarker(i, mouseSet, next);
                // With the pool used up, the remaining repeats of the line get no marker.
                if (m == nullptr) break;
                got[static_cast<std::size_t>(m - klokR_.data())] = true;
                PlaceMarker(*m, TimeThirds(t) - TipThirds, RowTop(row));
            }
            if (++c > MaxRepeatSteps) break;
        }
    } else {
        own.Hide();
    }
    // Frees the pool markers that the line held but this pass did not place, for example when a
    // move leaves fewer repeats in the week. For a line that is not drawn, got is all false and
    // every one of its pool markers is freed.
    for (std::size_t k = 1; k < klokR_.size(); ++k)
        if (klokR_[k].ClkIndex == RepeatClkIndex(i) && !got[k]) Free(klokR_[k]);
}

// Lists the lines with a visible marker near the point, as 1-based numbers in ascending order, up
// to MaxHits. A line is listed once however many of its markers are near, because the pool search
// stops at the first hit.
int ClockWeek::CheckCoord(double x, double y) {
    hitLines_.fill(0);
    int count = 0;
    const int n = LineCount();
    for (int i = 0; i < n && count < MaxHits; ++i) {
        if (!data_.ClockTable[static_cast<std::size_t>(i)].IsUsed()) continue;
        const ClockMarker& own = klok_[static_cast<std::size_t>(i)];
        bool hit = own.Visible && Within(own, x, y);
        for (std::size_t k = 1; !hit && k <= RepeatPoolSize; ++k) {
            const ClockMarker& m = klokR_[k];
            hit = m.ClkIndex == RepeatClkIndex(i) && m.Visible && Within(m, x, y);
        }
        if (hit) hitLines_[static_cast<std::size_t>(count++)] = i + 1;
    }
    hitCount_ = count;
    return count;
}

// The caller fills hitLines_ first. newIndex is a 1-based place in that list; 0 or a place past
// its end clears the selection while the rows are still filled.
void ClockWeek::SetSelected(int newCount, int newIndex) {
    hitCount_ = std::clamp(newCount, 0, MaxHits);
    tabCount_ = 0;
    const bool select = newIndex > 0 && newIndex <= hitCount_;
    const int chosen = select ? hitLines_[static_cast<std::size_t>(newIndex - 1)] : 0;
    if (select && data_.SelectedLine > 0 && data_.SelectedLine != chosen) PaintAClock(data_.SelectedLine - 1);
    if (select) {
        PaintAClock(chosen - 1);
        data_.SelectedLine = chosen;
    } else {
        data_.SelectedLine = 0;
    }
    for (int k = 0; k < MaxHits; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        if (k < hitCount_) {
            const int lineNumber = hitLines_[ku];
            rowLines_[ku] = lineNumber;
            PaintAClock(lineNumber - 1);
            if (lineNumber >= 1 && lineNumber <= static_cast<int>(ClockTableSize))
                rows_[ku] =
                    DetailRowOf(inst_, data_.ClockTable[static_cast<std::size_t>(lineNumber - 1)], now_, separators_);
            else
                rows_[ku] = {};
        } else {
            rowLines_[ku] = 0;
            rows_[ku] = {};
        }
    }
    // Set once the rows are complete, because TabClk_Click checks its argument against this count
    // and then reads rowLines_.
    tabCount_ = hitCount_;
    currentTab_ = 0;
    // Choosing the tab also highlights its row, as a click on it would.
    if (select) TabClk_Click(newIndex);
}

void ClockWeek::TabClk_Click(int n) {
    if (n < 1 || n > tabCount_) return;
    currentTab_ = n;
    selectedTab_ = n;
    const int previous = data_.SelectedLine;
    data_.SelectedLine = rowLines_[static_cast<std::size_t>(n - 1)];
    if (previous != data_.SelectedLine && previous > 0) PaintAClock(previous - 1);
    // Painted last, so that at a place shared with other lines the selected line's marker carries
    // the count.
    PaintAClock(data_.SelectedLine - 1);
}

// Prefers the marker on the reference date, then the lowest-numbered visible repeat; null when the
// week shows neither.
const ClockMarker* ClockWeek::ShownMarkerOf(int i) const {
    const ClockMarker& own = klok_[static_cast<std::size_t>(i)];
    if (own.Visible) return &own;
    for (std::size_t k = 1; k <= RepeatPoolSize; ++k)
        if (klokR_[k].ClkIndex == RepeatClkIndex(i) && klokR_[k].Visible) return &klokR_[k];
    return nullptr;
}

void ClockWeek::SelectLine(int i) {
    if (i < 0 || i >= LineCount() || !data_.ClockTable[static_cast<std::size_t>(i)].IsUsed()) {
        SetSelected(0, 0);
        return;
    }
    // The lines at the place where the line shows, as a press at the top left of that marker finds them.
    const ClockMarker* shown = ShownMarkerOf(i);
    int count = 0;
    if (shown) {
        count = CheckCoord(shown->Left(), shown->Top);
    } else {
        hitLines_.fill(0);
    }
    const auto listed = hitLines_.begin() + count;
    // For a line that is not listed, find returns the end of the list, so index becomes count + 1
    // and the test below catches it.
    int index = static_cast<int>(std::find(hitLines_.begin(), listed, i + 1) - hitLines_.begin()) + 1;
    if (index > count) {
        // Not listed: no marker of it in the week, or ten lower-numbered lines at its place. It takes the
        // next row, or the last one when the panel is full.
        count = std::min(count, MaxHits - 1);
        hitLines_[static_cast<std::size_t>(count++)] = i + 1;
        index = count;
    }
    SetSelected(count, index);
}

// Rebuilds the rows from the lines they already show, dropping those freed since or outside the
// line count. The selection stays on its line if that is still there, else goes to the first row;
// with no row left it is cleared.
void ClockWeek::RefreshSelection() {
    std::array<int, MaxHits> kept{};
    int count = 0;
    int index = 0;
    const int lines = LineCount();
    for (int k = 0; k < tabCount_; ++k) {
        const int lineNumber = rowLines_[static_cast<std::size_t>(k)];
        if (lineNumber < 1 || lineNumber > lines) continue;
        if (!data_.ClockTable[static_cast<std::size_t>(lineNumber - 1)].IsUsed()) continue;
        kept[static_cast<std::size_t>(count++)] = lineNumber;
        if (lineNumber == data_.SelectedLine) index = count;
    }
    if (index == 0 && count > 0) index = 1;
    hitLines_ = kept;
    SetSelected(count, index);
}

ClockWeek::PressAction ClockWeek::MouseDown(int button, double x, double y, ClockDateTime now) {
    now_ = now;
    // A press beside the markers empties the hit list only; the rows and the selection are kept
    // apart from it and stay.
    if (CheckCoord(x, y) == 0) return PressAction::None;
    SetSelected(hitCount_, 1);
    if (button == 1) {
        // The first hit is the lowest-numbered line at the point, the same one SetSelected has
        // just selected.
        data_.DragLine = hitLines_[0];
        return PressAction::Drag;
    }
    return button == 2 ? PressAction::ContextMenu : PressAction::None;
}

bool ClockWeek::MouseMove(int button, double x, double y, ClockDateTime now) {
    // Outside the drag area the line keeps the last slot and day it was given.
    if (data_.DragLine == 0 || button != 1 || !InDragArea(x, y)) return false;
    now_ = now;
    const int i = data_.DragLine - 1;
    MoveClockLine(data_, i, DragSlot(x), DragDay(y), now);
    data_.ClockState.ClockModified = true;
    // Not zero, so a line of a hidden table stays hidden. It needs a variable because PaintAClock
    // takes a reference and may set it to 0.
    int repaint = 1;
    PaintAClock(i, repaint);
    return true;
}

void ClockWeek::MouseUp(double x, double y, ClockDateTime now) {
    now_ = now;
    if (data_.DragLine > 0) {
        PaintAClock(data_.DragLine - 1);
        // The release point is searched again because the line has moved: lines already at the new
        // place join the rows, and the lowest-numbered one is selected. With no hit, the old rows
        // are refreshed to show the new time.
        if (CheckCoord(x, y) > 0) SetSelected(hitCount_, 1);
        else RefreshSelection();
    }
    data_.DragLine = 0;
}

void ClockWeek::ScrollToLine(int i, ClockDateTime now) {
    SetScrWeeks(WeeksToLine(data_, i, now));
    ScrWeeks_Change(now);
}

void ClockWeek::AfterEdit(ClockDateTime now) {
    if (data_.SelectedLine == 0) return;
    const int i = data_.SelectedLine - 1;
    // Scrolling comes first, so that the markers of the line's week exist when SelectLine looks
    // for the place where the line shows.
    ScrollToLine(i, now);
    SelectLine(i);
    data_.ClockState.ClockModified = true;
}

}  // namespace zeb
