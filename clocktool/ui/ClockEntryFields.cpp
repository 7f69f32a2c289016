/*
 * Date and time line edits that select their text on entry and rewrite it in a fixed form on
 * leaving. The base class tracks focus, press and key events through selectOnPress_, and calls the
 * virtual ShowInOwnForm when editing finishes. Each derived field parses its text and, if that
 * succeeds, writes it back through its own setter; the calendar goes through the same date setter.
 */
#include "clocktool/ui/ClockEntryFields.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QWidgetAction>

#include "clocktool/ClockLineEditor.h"

namespace zeb {

using namespace std::chrono;

ClockEntryField::ClockEntryField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::editingFinished, this, [this] { ShowInOwnForm(); });
}

void ClockEntryField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);  // selects the whole text when the field is entered by the keyboard
    // The window coming to the front again, or a popup closing, is no way into the field: it stays as it was.
    const Qt::FocusReason reason = event->reason();
    // A mouse entry arrives here before its press event, so the flag tells mousePressEvent to
    // select. Entry by Tab clears it, and the next click then places the caret.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        selectOnPress_ = reason == Qt::MouseFocusReason;
}

void ClockEntryField::EnterSelected() {
    setFocus(Qt::OtherFocusReason);
    selectAll();
    // Set after setFocus, whose focus event carries OtherFocusReason and would clear the flag.
    selectOnPress_ = true;
}

void ClockEntryField::mousePressEvent(QMouseEvent* event) {
    // The base handler places the caret and drops the selection, so selectAll has to follow it.
    QLineEdit::mousePressEvent(event);
    // The click that entered the field selects the whole text, as entering it by the keyboard does.
    if (selectOnPress_) selectAll();
    selectOnPress_ = false;
}

void ClockEntryField::keyPressEvent(QKeyEvent* event) {
    selectOnPress_ = false;  // once the installer types, a click places the caret
    QLineEdit::keyPressEvent(event);
}

ClockTimeField::ClockTimeField(QWidget* parent) : ClockEntryField(parent) { setMaxLength(16); }

void ClockTimeField::setTime(const QTime& time) { setText(time.toString(QStringLiteral("HH:mm"))); }

std::optional<QTime> ClockTimeField::time() const {
    const auto t = ParseClockEditTime(text().toStdString());
    if (!t) return std::nullopt;
    // The parsed value counts minutes from midnight: 570 gives 09:30.
    return QTime(static_cast<int>(t->count() / 60), static_cast<int>(t->count() % 60));
}

void ClockTimeField::ShowInOwnForm() {
    if (const auto t = time()) setTime(*t);
}

ClockDateField::ClockDateField(QWidget* parent) : ClockEntryField(parent) {
    setMaxLength(24);
    popup_ = new QMenu(this);
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setObjectName(QStringLiteral("DatePicCalendar"));
    auto* holder = new QWidgetAction(popup_);
    holder->setDefaultWidget(calendar_);
    popup_->addAction(holder);
    connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& chosen) {
        setDate(chosen);
        // A click inside the embedded calendar does not trigger the menu action, so the menu is
        // closed here.
        popup_->close();
    });
    QAction* open = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    open->setObjectName(QStringLiteral("DatePicCalendarButton"));
    connect(open, &QAction::triggered, this, [this] { ShowCalendar(); });
}

void ClockDateField::setDateRange(const QDate& first, const QDate& last) {
    first_ = first;
    last_ = last;
    calendar_->setDateRange(first, last);
}

void ClockDateField::setDate(const QDate& date) {
    setText(date.toString(QStringLiteral("dd-MM-yyyy")));
    // A date outside the range is still shown, but lastDate_ keeps the previous one. The range
    // must be set before the first date, or lastDate_ stays null.
    if (InRange(date)) lastDate_ = date;
}

std::optional<QDate> ClockDateField::date() const {
    const auto d = ParseClockEditDate(text().toStdString());
    if (!d) return std::nullopt;
    return QDate(static_cast<int>(d->year()), static_cast<int>(static_cast<unsigned>(d->month())),
                 static_cast<int>(static_cast<unsigned>(d->day())));
}

void ClockDateField::ShowInOwnForm() {
    if (const auto d = date()) setDate(*d);
}

void ClockDateField::ShowCalendar() {
    const auto d = date();
    // Text that names no date, or one out of range, opens the calendar at the last date that was
    // in range.
    calendar_->setSelectedDate(d && InRange(*d) ? *d : lastDate_);
    popup_->popup(mapToGlobal(rect().bottomLeft()));
}

}  // namespace zeb
