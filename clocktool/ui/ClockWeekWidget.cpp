/*
 * Shows one week of clock lines as markers on seven day rows, with a scroll bar for the week and a
 * panel that lists lines in detail. The week area hands its mouse events to the widget, which
 * passes presses, moves and releases to the ClockWeek model together with the current time, then
 * updates the children and emits the signals. Model and widget work on the same ClockData, so
 * painting reads the lines, the selection and the week's start straight from it. Refresh carries
 * the model's state to the scroll bar, the panel and the week area; the day titles are painted by
 * the widget itself and need a separate update().
 */
#include "clocktool/ui/ClockWeekWidget.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>

#include "clocktool/WeekRules.h"
#include "model/Installation.h"
#include "clocktool/ui/ClockPictures.h"

namespace zeb {

using namespace std::chrono;

namespace {

constexpr int PicLeft = 80;
constexpr int PicTop = 40;
// Returns y unchanged, as the widget's coordinates are the window's own; it marks the places where
// a window position is used.
constexpr int Top(int windowY) { return windowY; }

// Detail panel geometry (window coordinates).
constexpr int TabLeft = 620, TabTop = 40, TabWidth = 193, TabHeight = 361, TabBand = 24;
// The rows start where the tab strip ends (620 + 24) and end at the panel's right edge (644 + 169
// = 620 + 193). Row k = 2 covers y 112 to 145, which leaves 3 pixels before the next row at 148.
constexpr int RowLeft = 644, RowPitch = 36, RowWidth = 169, RowHeight = 33;
constexpr int IconLeft = 816;
// The steps between the icons vary from 32 to 40, so their tops cannot be computed from RowPitch.
// There must be one entry for each row.
constexpr std::array<int, MaxHits> IconTops = {48, 84, 116, 152, 192, 224, 260, 300, 332, 368};

// Red is the lowest byte, so 65535 gives red 255, green 255, blue 0. A negative value must be
// filtered out by the caller, because its bits would be read as a colour.
QColor ColourOf(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// The icons are drawn once, at the first call, and then shared. Entry 0 stays an empty pixmap and
// serves every image number outside 1 to 9, so the caller always gets a valid reference.
const QPixmap& Icon(int image) {
    static const std::array<QPixmap, 10> icons = [] {
        std::array<QPixmap, 10> all;
        for (int i = 1; i <= 9; ++i) all[static_cast<std::size_t>(i)] = clockpictures::FunctionIcon(i);
        return all;
    }();
    return icons.at(static_cast<std::size_t>(image >= 1 && image <= 9 ? image : 0));
}

QDate ToQDate(local_days d) {
    const year_month_day ymd{d};
    return QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                 static_cast<int>(static_cast<unsigned>(ymd.day())));
}

// Turns Qt's button set into the bit mask the model takes: left and right together give 1 + 2 = 3.
int ButtonsOf(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons & Qt::LeftButton) b |= 1;
    if (buttons & Qt::RightButton) b |= 2;
    if (buttons & Qt::MiddleButton) b |= 4;
    return b;
}

// The numbered tabs of the detail panel: 24 wide, one row (36) high each.
class ClockTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // The text plays no part in the size. The height equals RowPitch, so that in the vertical
    // strip tab k stands beside row k of the panel.
    QSize tabSizeHint(int) const override { return QSize(TabBand, RowPitch); }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

// Row texts are drawn at 10 pixels; a text wider than its label is drawn smaller, down to 8 pixels, and
// what still does not fit loses characters in its middle, so that its start (the level, the element's
// kind and number) and its end (the element's name) stay in view; the row's tooltip holds both lines whole.
constexpr int RowFontPixels = 10;
constexpr int SmallestRowFontPixels = 8;

// Measures against the label's present width, so the label must have its geometry before this is
// called. A text of 170 pixels at size 10 and 155 at size 9 is shown at 9 in a label of 161.
void ShowRowText(QLabel* label, const QString& text) {
    QFont f = label->font();
    const int room = label->width();
    int pixels = RowFontPixels;
    for (; pixels > SmallestRowFontPixels; --pixels) {
        f.setPixelSize(pixels);
        if (QFontMetrics(f).horizontalAdvance(text) <= room) break;
    }
    // When neither 10 nor 9 fitted, f still holds 9 while pixels is 8, so the size is set again
    // before the text is measured and shortened.
    f.setPixelSize(pixels);
    label->setFont(f);
    label->setText(QFontMetrics(f).elidedText(text, Qt::ElideMiddle, room));
}

// The marks that set the direction of the text around them (left-to-right and right-to-left marks, the
// Arabic letter mark, the isolates): formats of right-to-left languages put them beside a separator.
bool IsDirectionMark(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x2066 && u <= 0x2069);
}

// The characters between the first two fields of a format (runs of letters), without quotes, direction
// marks and blanks around them; fallback when there are none, or when one of the two fields is written as
// a name ("MMM", "MMMM", "ddd", "dddd": three letters or more; a year, "yyyy", is a number however long).
std::string SeparatorAfterFirstField(const QString& format, const char* fallback) {
    // The field starting at i, past which i moves: true when it is a name.
    auto nameAt = [&format](int& i) {
        const int start = i;
        while (i < format.size() && format[i].isLetter()) ++i;
        // At the end of the format no letters were passed, so the length test fails first and
        // format[start] is not read out of range.
        return i - start >= 3 && format[start] != QLatin1Char('y');
    };
    int i = 0;
    while (i < format.size() && !format[i].isLetter()) ++i;
    // The three steps share i and must run in this order: first field, separator, second field.
    // "dd.MM.yyyy" passes "dd", collects "." and finds "MM", so the result is "."; "d. M. yyyy"
    // collects ". ", which trimming reduces to the same.
    const bool firstIsName = nameAt(i);
    QString separator;
    for (; i < format.size() && !format[i].isLetter(); ++i)
        if (format[i] != QLatin1Char('\'') && !IsDirectionMark(format[i])) separator += format[i];
    const bool secondIsName = nameAt(i);
    separator = separator.trimmed();
    // "d MMMM yyyy" ends here twice over: its separator is only a blank, and its second field is a
    // name.
    if (separator.isEmpty() || firstIsName || secondIsName) return fallback;
    return separator.toStdString();
}

}  // namespace

DateTimeSeparators DateTimeSeparatorsOf(const QString& shortDateFormat, const QString& shortTimeFormat) {
    DateTimeSeparators s;
    s.Date = SeparatorAfterFirstField(shortDateFormat, "/");
    s.Time = SeparatorAfterFirstField(shortTimeFormat, ":");
    return s;
}

DateTimeSeparators DateTimeSeparatorsOf(const QLocale& locale) {
    return DateTimeSeparatorsOf(locale.dateFormat(QLocale::ShortFormat), locale.timeFormat(QLocale::ShortFormat));
}

QString DayTitleOf(const QLocale& locale, const QDate& date) {
    // QDate counts Monday as 1 up to Sunday as 7, the same numbering that standaloneDayName
    // expects.
    return locale.standaloneDayName(date.dayOfWeek(), QLocale::LongFormat) + QLatin1Char(':');
}

// lastColour is both input and output, so the caller has to keep one variable per marker between
// paints. Pen, brush and font stay changed on the painter; the caller saves and restores it.
void PaintClockMarker(QPainter& p, const QPixmap& icon, int colour, QColor& lastColour, bool selected, int count) {
    p.drawPixmap(QRect(0, 0, MarkerWidth, 21), icon);
    if (colour >= 0) lastColour = ColourOf(colour);
    p.setPen(QPen(lastColour, 2));
    p.setBrush(Qt::NoBrush);
    // The selection triangle stands on its base at y 30 and touches the tip of the table's
    // triangle at (5, 25).
    if (selected) {
        p.drawLine(QPointF(2, 30), QPointF(5, 25));
        p.drawLine(QPointF(5, 25), QPointF(8, 30));
        p.drawLine(QPointF(8, 30), QPointF(2, 30));
    }
    p.drawLine(QPointF(2, 20), QPointF(8, 20));
    p.drawLine(QPointF(8, 20), QPointF(5, 25));
    p.drawLine(QPointF(5, 25), QPointF(2, 20));
    if (count > 1) {
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPointSize(8);
        p.setFont(f);
        p.setPen(Qt::black);
        const QFontMetrics fm(f);
        // drawText takes the baseline, so the ascent is added to put the top of the digits at y
        // 32, below the selection triangle.
        p.drawText(QPointF(0, 32 + fm.ascent()), QString::number(count));
    }
}

// The week area Pic: bands, hour labels and markers, and the pointer.
class ClockWeekArea : public QWidget {
public:
    explicit ClockWeekArea(ClockWeekWidget& view) : QWidget(&view), view_(view) {
        setObjectName(QStringLiteral("Pic"));
        setFixedSize(WeekAreaWidth, WeekAreaHeight);
        // Without tracking, move events arrive only while a button is held, which is all that
        // dragging needs.
        setMouseTracking(false);
        // Black holds until a marker is painted with a table that has a colour of its own.
        for (QColor& c : mainColours_) c = Qt::black;
        for (QColor& c : repeatColours_) c = Qt::black;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        const auto& workdays = view_.inst_.SystemSettings.Workdays;
        // Both bands are drawn once at their natural size and kept; only the choice between them
        // follows Workdays at each paint.
        static const QPixmap bands[2] = {clockpictures::DayBandPicture(true), clockpictures::DayBandPicture(false)};
        QFont labelFont = font();
        labelFont.setPixelSize(10);
        p.setFont(labelFont);
        for (int d = 0; d < 7; ++d) {
            const int top = WeekRowTop + WeekRowPitch * d;
            p.drawPixmap(0, top, bands[workdays[static_cast<std::size_t>(d)] == 1 ? 0 : 1]);
            p.setPen(palette().color(QPalette::WindowText));
            for (int j = 0; j < 5; ++j) {
                const QString text = j == 4 ? QStringLiteral("23:59") : QStringLiteral("%1:00").arg(6 * j, 2, 10, QLatin1Char('0'));
                // Each box is 40 wide and its text centred, so label j has its middle at 120 * j +
                // 20, exactly on its hour line: "12:00" (j = 2) at 260 = 20 + 20 * 12.
                p.drawText(QRect(120 * j, 55 + WeekRowPitch * d, 40, 13), Qt::AlignCenter, text);
            }
        }
        const ClockWeek& week = view_.week_;
        const int selected = view_.data_.SelectedLine;
        auto draw = [&](const ClockMarker& m, QColor& last) {
            const int line = m.Line();
            // A marker may be hidden or refer to no line of the table; the range test has to come
            // before the table is indexed.
            if (!m.Visible || line < 0 || line >= static_cast<int>(ClockTableSize)) return;
            const ClockLine& l = view_.data_.ClockTable[static_cast<std::size_t>(line)];
            // Each marker is painted with its own top left as origin, and save and restore keep
            // that shift from adding up over the markers.
            p.save();
            p.translate(m.Left(), m.Top);
            PaintClockMarker(p, Icon(ClockIconIndex(l.Kind, l.Level)), ClockTableColour(l.Table), last,
                             selected == line + 1, m.ClkCount);
            p.restore();
        };
        // The colour arrays run parallel to the marker arrays by index. The repeat markers are
        // painted second and so lie on top where they overlap a main marker.
        for (std::size_t n = 0; n < week.Klok().size(); ++n) draw(week.Klok()[n], mainColours_[n]);
        for (std::size_t k = 0; k < week.KlokR().size(); ++k) draw(week.KlokR()[k], repeatColours_[k]);
    }

    void mousePressEvent(QMouseEvent* e) override {
        // A press passes the one button that caused it, a move all the buttons held. The global
        // position is kept for the context menu.
        view_.Pressed(ButtonsOf(e->button()), e->position(), e->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override { view_.Moved(ButtonsOf(e->buttons()), e->position()); }
    void mouseReleaseEvent(QMouseEvent* e) override { view_.Released(e->position()); }
    void mouseDoubleClickEvent(QMouseEvent*) override { view_.DoubleClicked(); }

private:
    ClockWeekWidget& view_;
    std::array<QColor, ClockTableSize> mainColours_;
    std::array<QColor, RepeatMarkerArraySize> repeatColours_;
};

// The widget stores references to data and inst, so both must outlive it. The child widgets get a
// parent here and are deleted with it.
ClockWeekWidget::ClockWeekWidget(ClockData& data, const Installation& inst, QWidget* parent)
    : ClockWeekView(parent), data_(data), inst_(inst), week_(data, inst), now_([] { return PcLocalTime(); }) {
    setObjectName(QStringLiteral("WeekView"));
    setFixedSize(Width, Height);

    area_ = new ClockWeekArea(*this);
    area_->move(PicLeft, PicTop);

    scrWeeks_ = new QScrollBar(Qt::Vertical, this);
    scrWeeks_->setObjectName(QStringLiteral("ScrWeeks"));
    scrWeeks_->setRange(0, MaxScrWeeks);
    scrWeeks_->setSingleStep(1);
    scrWeeks_->setPageStep(1);
    // The bar covers x 602 to 618 and so fits between the week area and the tab strip at 620.
    scrWeeks_->setGeometry(PicLeft + WeekAreaWidth + 2, PicTop, 17, WeekAreaHeight);
    connect(scrWeeks_, &QScrollBar::valueChanged, this, [this](int v) {
        // The model must know the new position before ScrWeeks_Change works out the week from it.
        week_.SetScrWeeks(v);
        ScrWeeks_Change();
    });

    // Legend icons.
    for (int i = 1; i <= 9; ++i) {
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("ImgLegende_%1").arg(i));
        img->setPixmap(Icon(i));
        img->setGeometry(90 * i - 80, Top(545), MarkerWidth, 21);
    }

    // Detail panel.
    tabClk_ = new ClockTabBar(this);
    tabClk_->setObjectName(QStringLiteral("TabClk"));
    tabClk_->setShape(QTabBar::RoundedWest);
    tabClk_->setExpanding(false);
    tabClk_->setDrawBase(false);
    tabClk_->setUsesScrollButtons(false);
    tabClk_->setGeometry(TabLeft, Top(TabTop), TabBand, TabHeight);
    // tabBarClicked also reports a click on the tab that is already current, and it does not fire
    // when code changes the tab. A click beside the tabs gives -1; TabClk_Click counts from 1.
    connect(tabClk_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0) TabClk_Click(index + 1);
    });
    QFont rowFont = font();
    rowFont.setPixelSize(RowFontPixels);
    for (int k = 0; k < MaxHits; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("PicFnc_%1").arg(k));
        row->setAutoFillBackground(true);
        row->setGeometry(RowLeft, Top(TabTop + RowPitch * k), RowWidth, RowHeight);
        auto* a = new QLabel(row);
        a->setObjectName(QStringLiteral("LblFunctieA_%1").arg(k));
        a->setGeometry(2, 1, 161, 14);
        a->setFont(rowFont);
        auto* b = new QLabel(row);
        b->setObjectName(QStringLiteral("LblFunctieB_%1").arg(k));
        b->setGeometry(2, 17, 161, 14);
        b->setFont(rowFont);
        // The icon lies at x 816, outside the row that ends at 813, so it is a child of the view
        // and has to be shown and hidden separately from the row.
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("ImgFnc_%1").arg(k));
        img->setGeometry(IconLeft, Top(IconTops[ku]), 17, 21);
        img->setAlignment(Qt::AlignCenter);
        picFnc_[ku] = row;
        lblA_[ku] = a;
        lblB_[ku] = b;
        imgFnc_[ku] = img;
        row->hide();
        img->hide();
    }
    week_.SetSeparators(DateTimeSeparatorsOf(QLocale::system()));
    // This writes to the shared clock data. It uses the PC's time, since SetClock can only be
    // called afterwards, and SetClock does not move WeekStart by itself.
    data_.WeekStart = MondayOfWeek(Now());
}

ClockWeekWidget::~ClockWeekWidget() = default;

QWidget* ClockWeekWidget::WeekArea() const { return area_; }

void ClockWeekWidget::SetClock(std::function<ClockDateTime()> now) {
    // An empty function is replaced by the PC's clock, so that Now() can call now_ without a test.
    now_ = now ? std::move(now) : [] { return PcLocalTime(); };
}

void ClockWeekWidget::ScrWeeks_Change() {
    // The model goes first, because Refresh and the painting only read the state it leaves.
    week_.ScrWeeks_Change(Now());
    Refresh();
    update();  // day titles follow WeekStart
}

void ClockWeekWidget::PaintAClock(int i, int mouseSet) {
    week_.PaintAClock(i, mouseSet);
    // Only the week area is repainted; the panel and the scroll bar keep what they show until the
    // next Refresh.
    area_->update();
}

void ClockWeekWidget::SetSelected(int newCount, int newIndex) {
    week_.SetSelected(newCount, newIndex);
    Refresh();
    // The signal comes after Refresh, so that a slot finds the panel already matching the
    // selection. It is sent even when the selection is the same as before.
    emit SelectionChanged();
}

void ClockWeekWidget::RefreshSelection() {
    week_.RefreshSelection();
    Refresh();
    emit SelectionChanged();
}

void ClockWeekWidget::TabClk_Click(int n) {
    week_.TabClk_Click(n);
    Refresh();
    emit SelectionChanged();
}

int ClockWeekWidget::CheckCoord(double x, double y) { return week_.CheckCoord(x, y); }

std::optional<QPointF> ClockWeekWidget::MarkerTopLeft(int i) const {
    if (i < 0 || i >= static_cast<int>(ClockTableSize)) return std::nullopt;
    const ClockMarker& m = week_.Klok()[static_cast<std::size_t>(i)];
    // A hidden marker still has a position, but one that nobody can see, so it is reported as
    // none.
    if (!m.Visible) return std::nullopt;
    return QPointF(m.Left(), m.Top);
}

void ClockWeekWidget::ScrollToLine(int i) {
    week_.ScrollToLine(i, Now());
    // Refresh moves the scroll bar with its signals blocked, so the valueChanged handler does not
    // run a second redraw; the day titles therefore need the update() below.
    Refresh();
    update();
}

void ClockWeekWidget::AfterEdit() {
    week_.AfterEdit(Now());
    Refresh();
    update();
}

void ClockWeekWidget::SelectLine(int i) {
    week_.SelectLine(i);
    Refresh();
    emit SelectionChanged();
}

void ClockWeekWidget::SetTablesShown(const std::array<bool, ClockTableKindCount>& shown) {
    for (int t = 0; t < ClockTableKindCount; ++t) week_.SetTableShown(t, shown[static_cast<std::size_t>(t)]);
}

void ClockWeekWidget::Refresh() {
    {
        // Without the block, setValue would emit valueChanged, whose handler calls ScrWeeks_Change
        // and through it Refresh again. The inner scope lifts the block as soon as the value is
        // set.
        const QSignalBlocker block(scrWeeks_);
        scrWeeks_->setValue(week_.ScrWeeks());
    }
    RefreshPanel();
    area_->update();
}

void ClockWeekWidget::RefreshPanel() {
    // Adding, removing and selecting tabs below only mirrors the model, so the tab bar must not
    // report it as a change.
    const QSignalBlocker block(tabClk_);
    const int tabs = week_.TabCount();
    while (tabClk_->count() > tabs) tabClk_->removeTab(tabClk_->count() - 1);
    while (tabClk_->count() < tabs) tabClk_->addTab(QString::number(tabClk_->count() + 1));
    // CurrentTab counts from 1 and the tab bar from 0. At 0 there is no tab to choose and the bar
    // is left alone.
    if (week_.CurrentTab() > 0) tabClk_->setCurrentIndex(week_.CurrentTab() - 1);
    const QColor plainBack = QApplication::palette().color(QPalette::ToolTipBase);
    for (int k = 0; k < MaxHits; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        const bool shown = k < tabs;
        picFnc_[ku]->setVisible(shown);
        imgFnc_[ku]->setVisible(shown);
        // The highlight follows SelectedTab, which the model keeps apart from CurrentTab, so a tab
        // can be current without its row being highlighted.
        const bool highlighted = week_.SelectedTab() == k + 1;
        QPalette pal = picFnc_[ku]->palette();
        pal.setColor(QPalette::Window, highlighted ? QColor(0, 0, 128) : plainBack);
        pal.setColor(QPalette::WindowText, highlighted ? QColor(255, 255, 255) : QColor(0, 0, 0));
        picFnc_[ku]->setPalette(pal);
        lblA_[ku]->setPalette(pal);
        lblB_[ku]->setPalette(pal);
        // The model is asked only for rows below its tab count; a hidden row keeps its old texts
        // until it is used again.
        if (!shown) continue;
        const DetailRow& row = week_.Row(k);
        const QString a = QString::fromStdString(row.TextA);
        const QString b = QString::fromStdString(row.TextB);
        ShowRowText(lblA_[ku], a);
        ShowRowText(lblB_[ku], b);
        for (QWidget* w : {picFnc_[ku], static_cast<QWidget*>(lblA_[ku]), static_cast<QWidget*>(lblB_[ku])})
            w->setToolTip(a + QLatin1Char('\n') + b);
        imgFnc_[ku]->setPixmap(Icon(row.Icon));
    }
}

void ClockWeekWidget::Pressed(int button, QPointF pos, QPoint globalPos) {
    const ClockWeek::PressAction action = week_.MouseDown(button, pos.x(), pos.y(), Now());
    // The panel and the selection signal come before the menu request, so that the window opens
    // its menu on the line just pressed.
    Refresh();
    emit SelectionChanged();
    if (action == ClockWeek::PressAction::ContextMenu) emit ContextMenuRequested(globalPos);
}

void ClockWeekWidget::Moved(int buttons, QPointF pos) {
    // False means that the model changed nothing, so there is neither a repaint nor a LineMoved.
    // The panel is not renewed during the drag; Released does that through Refresh.
    if (!week_.MouseMove(buttons, pos.x(), pos.y(), Now())) return;
    area_->update();
    emit LineMoved();
}

void ClockWeekWidget::Released(QPointF pos) {
    week_.MouseUp(pos.x(), pos.y(), Now());
    Refresh();
    emit SelectionChanged();
}

void ClockWeekWidget::DoubleClicked() {
    // The model decides whether the double click counts.
    if (week_.DoubleClickEdits()) emit EditRequested();
}

void ClockWeekWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Day titles: the weekday in the system's language and the date, beside each row.
    // A title wider than the room left of the week area is drawn smaller, so that it is never cut.
    const QLocale locale = QLocale::system();
    // y is the top of the text. It starts at x 5 and may be 80 - 7 = 73 pixels wide, which leaves
    // 2 pixels before the week area. The size goes down from 10 points one at a time and stops at
    // 6.
    const auto drawFitted = [&p, this](const QString& text, int y) {
        QFont f = font();
        f.setPointSize(10);
        while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(text) > PicLeft - 7) f.setPointSize(f.pointSize() - 1);
        p.setFont(f);
        p.drawText(QPointF(5, y + QFontMetrics(f).ascent()), text);
    };
    QFont title = font();
    title.setPointSize(10);
    // The line height comes from the full 10 point font, so the dates stay at the same distance
    // below the titles even when a title was drawn smaller.
    const int lineHeight = QFontMetrics(title).height();
    for (int r = 0; r < 7; ++r) {
        // Row r is r days after WeekStart, so the titles follow the shown week without any state
        // of their own.
        const QDate date = ToQDate(data_.WeekStart + days{r});
        const int y = Top(70 * r + 60);
        drawFitted(DayTitleOf(locale, date), y);
        drawFitted(date.toString(QStringLiteral("dd-MM-yyyy")), y + lineHeight);
    }
    // Legend texts beside their icons.
    QFont small = font();
    small.setPointSize(6);
    p.setFont(small);
    const QFontMetrics sm(small);
    // Text j starts 13 pixels right of its icon's left edge: for j = 2 the icon is at 100 and the
    // text at 113.
    for (int j = 1; j <= 9; ++j)
        p.drawText(QPointF(90 * j - 67, Top(550) + sm.ascent()), QString::fromStdString(LegendText(j)));
    // The frame of the detail panel around its rows.
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(QRect(TabLeft, Top(TabTop), TabWidth, TabHeight));
}

}  // namespace zeb
