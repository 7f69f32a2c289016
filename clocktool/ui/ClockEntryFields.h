#pragma once
// The clock line editor's date and time fields (DatePic, TimePic): line edits that keep what the installer
// types. Every way into a field (a click, Tab, the return from a message that refused its text) selects its
// whole text, so typing at once replaces it ("0930" after one click gives 09:30). Leaving a field shows a
// text that names a date or a time in the field's own form ("dd-MM-yyyy", "HH:mm"); any other text stays
// exactly as typed, for the editor's OK to refuse with a message. The date field also offers a calendar,
// limited to the range the editor allows.

#include <QDate>
#include <QLineEdit>
#include <QTime>
#include <optional>

class QCalendarWidget;
class QMenu;

namespace zeb {

class ClockEntryField : public QLineEdit {
    Q_OBJECT
public:
    explicit ClockEntryField(QWidget* parent = nullptr);

    // Gives the field the focus with its whole text selected, as a way into it: the first click into the
    // field then selects the whole text too, as the click that enters a field does.
    void EnterSelected();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Leaving the field: the text in the field's own form when it names a value, else untouched.
    virtual void ShowInOwnForm() = 0;

private:
    bool selectOnPress_ = false;
};

class ClockTimeField : public ClockEntryField {
    Q_OBJECT
public:
    explicit ClockTimeField(QWidget* parent = nullptr);
    void setTime(const QTime& time);
    // The time of day the text names; none for a text that names none.
    std::optional<QTime> time() const;

protected:
    void ShowInOwnForm() override;
};

class ClockDateField : public ClockEntryField {
    Q_OBJECT
public:
    explicit ClockDateField(QWidget* parent = nullptr);
    // The dates the calendar offers and InRange accepts.
    void setDateRange(const QDate& first, const QDate& last);
    QDate minimumDate() const { return first_; }
    QDate maximumDate() const { return last_; }
    void setDate(const QDate& date);
    // The date the text names (whatever the range); none for a text that names none (31-02-2027).
    std::optional<QDate> date() const;
    bool InRange(const QDate& date) const { return date >= first_ && date <= last_; }
    // The last date the field held that lay in the range: what a hidden field stands for.
    QDate LastDate() const { return lastDate_; }
    // Opens the calendar below the field.
    void ShowCalendar();
    QCalendarWidget* Calendar() const { return calendar_; }

protected:
    void ShowInOwnForm() override;

private:
    QDate first_, last_, lastDate_;
    QMenu* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};

}  // namespace zeb
