#pragma once
// The week view of the clock tool's main window FrmKlokken (the ClockWeekView that MakeClockWeekView makes): the week area Pic (day bands, hour labels and
// the clock markers), the week scroll bar ScrWeeks, the day titles and the legend, and the detail panel
// (tab strip TabClk with its rows PicFnc / LblFunctieA / LblFunctieB and icons ImgFnc). The plain logic
// (markers, hit test, dragging, the panel's rows) is ClockWeek; this widget paints it and forwards the
// pointer to it.
//
// The widget's coordinates are those of the main window's client area below its toolbar: the week area
// lies at (80, 40), the detail panel at x 620, the legend at y 545.

#include <QColor>
#include <QPixmap>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "clocktool/ClockWeek.h"
#include "clocktool/ui/ClockWeekView.h"

class QDate;
class QLabel;
class QLocale;
class QScrollBar;
class QTabBar;

namespace zeb {

struct Installation;

// Paints one clock marker (11 x 51) with its top left at the painter's origin: the icon, the table-coloured
// triangle pointing at (5, 25), the selection triangle below it and the count when above 1. colour is the
// table's colour value (red + 256 green + 65536 blue); -1 keeps lastColour, which is updated otherwise.
void PaintClockMarker(QPainter& p, const QPixmap& icon, int colour, QColor& lastColour, bool selected, int count);

// The date separator (between day and month) and the time separator (between hour and minute) of a
// locale, taken from its short date and time formats; "/" and ":" where a format has none. The week view
// uses the system's.
DateTimeSeparators DateTimeSeparatorsOf(const QLocale& locale);
// The same from the two formats themselves (a day or month written as a name has no separator). The marks
// that set a text's direction (U+200E, U+200F, U+061C, U+2066 to U+2069) are no part of a separator.
DateTimeSeparators DateTimeSeparatorsOf(const QString& shortDateFormat, const QString& shortTimeFormat);
// The title of a day row: the weekday of date as a name standing alone ("maanantai", not the "maanantaina"
// of a written date) in the locale's language, followed by ":". The week view uses the system's locale.
QString DayTitleOf(const QLocale& locale, const QDate& date);

class ClockWeekArea;

class ClockWeekWidget : public ClockWeekView {
    Q_OBJECT
public:
    static constexpr int Width = 840;
    static constexpr int Height = 570;

    ClockWeekWidget(ClockData& data, const Installation& inst, QWidget* parent = nullptr);
    ~ClockWeekWidget() override;

    ClockWeek& Week() { return week_; }
    // The moment the date rules apply to (the PC's clock unless a test sets another).
    void SetClock(std::function<ClockDateTime()> now);
    ClockDateTime Now() const { return now_(); }

    // Full redraw of the shown week (the scroll bar's change event; the commands call it after changing
    // lines, the table or the filters).
    void ScrWeeks_Change();
    void Redraw() override { ScrWeeks_Change(); }
    // The day bands follow the installation's Workdays (read at every paint).
    void SetDayBands() override { update(); }
    void CheckDates() { week_.CheckDates(Now()); }
    // Repaints the markers of line i in place (mouseSet 2, or 1 while dragging).
    void PaintAClock(int i, int mouseSet = 2);
    // Detail panel: shows the first newCount lines of the last hit test and selects entry newIndex.
    void SetSelected(int newCount, int newIndex);
    void TabClk_Click(int n);
    // Hit test at (x, y) of the week area; the hits are kept for SetSelected.
    int CheckCoord(double x, double y);
    int HitCount() const { return week_.HitCount(); }
    // Left and top of line i's own marker in the week area; nothing while it is hidden.
    std::optional<QPointF> MarkerTopLeft(int i) const;
    // Scrolls to the week of line i's reference date and redraws.
    void ScrollToLine(int i) override;
    // Selects line i, just added or edited (ClockWeek::SelectLine).
    void SelectLine(int i) override;
    // The panel's rows again with the table as it is now (ClockWeek::RefreshSelection).
    void RefreshSelection() override;
    // SetSelected(0, 0).
    void ClearSelection() override { SetSelected(0, 0); }
    // After the editor that a double click opened closed (OK or Cancel): the week of the line, the line
    // selected (SelectLine), the table marked modified (what the window's Edit command does).
    void AfterEdit();

    // Which tables are drawn (the pressed filter buttons of the window's toolbar); takes effect at the
    // next redraw.
    void SetTablesShown(const std::array<bool, ClockTableKindCount>& shown) override;

    QWidget* WeekArea() const;
    QScrollBar* ScrWeeks() const { return scrWeeks_; }
    QTabBar* TabClk() const { return tabClk_; }

    // Refreshes the detail panel and the scroll bar from the plain state and repaints the week area.
    void Refresh();

    QSize sizeHint() const override { return QSize(Width, Height); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ClockWeekArea;
    void Pressed(int button, QPointF pos, QPoint globalPos);
    void Moved(int buttons, QPointF pos);
    void Released(QPointF pos);
    void DoubleClicked();
    void RefreshPanel();

    ClockData& data_;
    const Installation& inst_;
    ClockWeek week_;
    std::function<ClockDateTime()> now_;
    ClockWeekArea* area_ = nullptr;
    QScrollBar* scrWeeks_ = nullptr;
    QTabBar* tabClk_ = nullptr;
    std::array<QWidget*, MaxHits> picFnc_{};
    std::array<QLabel*, MaxHits> lblA_{};
    std::array<QLabel*, MaxHits> lblB_{};
    std::array<QLabel*, MaxHits> imgFnc_{};
};

}  // namespace zeb
