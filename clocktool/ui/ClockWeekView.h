#pragma once
// The seam between the clock tool's main window (FrmKlokken) and its week view.
//
// The week view is one widget that FrmKlokken places at the top left of its client area (below the
// toolbar), at the size the widget asks for (sizeHint). It owns everything the window shows of the
// week: the day titles, the drawing area Pic (520 x 504 at x 80, y 40 of the client area) with its day
// bands, hour labels and markers, the scroll bar ScrWeeks, the legend and the detail panel (TabClk at
// x 620, y 40). FrmKlokken owns the menus, the toolbar (with the five table filter buttons), the four
// action buttons below the detail panel, the status labels and the commands.
//
// FrmKlokken calls the methods below; the view reads and writes the clock data and the installation it
// was made with (ClockData.SelectedLine is the selection the window's commands act on) and tells the
// window through its signals.

#include <QWidget>
#include <array>
#include <functional>

#include "clocktool/ClockTable.h"

namespace zeb {

struct Installation;

class ClockWeekView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Full redraw of the shown week (ScrWeeks_Change): the reference-date rules, then every used line
    // of a shown table.
    virtual void Redraw() = 0;
    // The seven day bands from the installation's Workdays.
    virtual void SetDayBands() = 0;
    // Scrolls to the week of line index's reference date (0 for a line before the current week) and
    // redraws.
    virtual void ScrollToLine(int index) = 0;
    // Selects line index, just added or edited, with the lines at the place where it shows
    // (ClockWeek::SelectLine).
    virtual void SelectLine(int index) = 0;
    // The detail panel's rows again with the table as it is now: rows of freed lines dropped, the
    // selected line kept while it is listed (ClockWeek::RefreshSelection).
    virtual void RefreshSelection() = 0;
    // SetSelected(0, 0): no line selected, the detail panel empty.
    virtual void ClearSelection() = 0;
    // Which of the tables 0..4 are drawn (the pressed filter buttons); takes effect at the next Redraw.
    virtual void SetTablesShown(const std::array<bool, 5>& shown) = 0;

signals:
    // ClockData.SelectedLine changed (a press, a release, a tab of the detail panel).
    void SelectionChanged();
    // A double click in the week: the window edits the selected line (its Edit command).
    void EditRequested();
    // A drag moved a line (ClockModified is set by the view).
    void LineMoved();
    // The right button selected a line: the window opens its Edit menu at globalPos.
    void ContextMenuRequested(const QPoint& globalPos);
};

// What a week view is made with.
struct ClockWeekContext {
    ClockData& Data;
    Installation& Inst;
    std::function<ClockDateTime()> Now;  // the PC's local time
};

// The week view (a ClockWeekWidget). FrmKlokken makes it once.
ClockWeekView* MakeClockWeekView(const ClockWeekContext& context, QWidget* parent);

}  // namespace zeb
