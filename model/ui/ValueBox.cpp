/*
 * Joins a line edit and two spin buttons into one numeric field that holds a tag (raw value and
 * subtype) beside its text. Showing, validating and spinning each note the old tag and text, let
 * the shared value functions work on the box through its ValueTextBox side, and end in Finish,
 * which signals a real change. The remembered stored text decides whether the tag is kept
 * untouched or the text is parsed. Focus loss, the spin buttons and a dialog's OK all lead into
 * these same paths, and the failed state they leave behind is what the OK button asks for.
 */
#include "model/ui/ValueBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/Prompter.h"

namespace zeb {

void UseSystemDecimalSeparator() { SetDecimalSeparator(QLocale::system().decimalPoint().toStdString()); }

ValueBox::ValueBox(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    if (!DecimalSeparatorIsSet()) UseSystemDecimalSeparator();

    edit_->setObjectName(QStringLiteral("ValueText"));
    up_->setObjectName(QStringLiteral("SpinUp"));
    down_->setObjectName(QStringLiteral("SpinDown"));

    for (QToolButton* b : {up_, down_}) {
        // The buttons never take the focus, so a click leaves the text box as the focused field.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        // Ignoring the buttons' height hints lets the pair share the height of the text box
        // instead of making the row taller.
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        b->setIconSize(QSize(7, 7));
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(up_);
    buttons->addWidget(down_);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(edit_, 1);
    row->addLayout(buttons);

    // The width follows the font through the text box's height: a hint of 24 pixels gives buttons
    // 18 wide.
    const int buttonWidth = edit_->sizeHint().height() * 3 / 4;
    up_->setFixedWidth(buttonWidth);
    down_->setFixedWidth(buttonWidth);

    setFocusProxy(edit_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    edit_->installEventFilter(this);

    // textEdited comes only from the user's edits, not from setText, so texts written by a
    // validation or a spin step don't mark the box as edited.
    connect(edit_, &QLineEdit::textEdited, this, [this] {
        edited_ = true;
        marker_ = false;
    });
    connect(up_, &QToolButton::clicked, this, [this] { Spin(true); });
    connect(down_, &QToolButton::clicked, this, [this] { Spin(false); });
}

void ValueBox::SetValueKind(ValueKind kind, double min, double max) {
    kind_ = kind;
    min_ = min;
    max_ = max;
}

void ValueBox::SetSpinLimits(double min, double max, std::optional<double> step) {
    spinMin_ = min;
    spinMax_ = max;
    spinStep_ = step;
}

void ValueBox::ShowValue(std::int32_t raw, int subtype) { Show(raw, subtype, false); }

void ValueBox::ShowValueInLimits(std::int32_t raw, int subtype) { Show(raw, subtype, true); }

void ValueBox::Show(std::int32_t raw, int subtype, bool inLimits) {
    const std::int32_t oldTag = tag_;
    const QString oldText = edit_->text();
    tag_ = JoinTag(kind_, subtype, raw);
    if (inLimits) {
        // An empty text makes the check show the tag's value, brought into the limits.
        edit_->clear();
        // The result is dropped on purpose: a stored value brought into the limits is not a failed
        // entry. The text it leaves becomes the stored text, so later focus changes keep it.
        ValidateValueText(*this, kind_, min_, max_);
        storedText_ = edit_->text();
    } else {
        ShowTag();
    }
    failed_ = false;
    edited_ = false;
    marker_ = false;
    Finish(oldTag, oldText);
}

void ValueBox::ShowTag() {
    const TagParts parts = SplitTag(kind_, tag_);
    edit_->setText(QString::fromStdString(ValueDisplayText(kind_, parts.Subtype, parts.Raw)));
    storedText_ = edit_->text();
}

// With no stored text remembered, as after a spin step or a marker, this is false whatever the box
// shows.
bool ValueBox::ShowsStoredValue() const { return storedText_ && edit_->text() == *storedText_; }

// Emits no ValueChanged, unlike Show. Forgetting the stored text makes a later typed entry go
// through the full check.
void ValueBox::ShowMarker(const QString& marker, std::int32_t tag) {
    tag_ = tag;
    edit_->setText(marker);
    storedText_.reset();
    failed_ = false;
    edited_ = false;
    marker_ = true;
}

std::int32_t ValueBox::RawValue() const { return SplitTag(kind_, tag_).Raw; }

int ValueBox::Subtype() const { return SplitTag(kind_, tag_).Subtype; }

std::string ValueBox::Text() const { return edit_->text().toStdString(); }

void ValueBox::SetText(const std::string& text) {
    // Makes the empty text count as the stored one, so Validate fills in the tag's value instead
    // of checking an empty entry. It is set before the text changes, so whoever hears that change
    // already finds the two in agreement.
    if (text.empty()) storedText_ = QString();
    edit_->setText(QString::fromStdString(text));
}

bool ValueBox::Validate() {
    if (marker_) {
        failed_ = false;
        return false;
    }
    const std::int32_t oldTag = tag_;
    const QString oldText = edit_->text();
    if (ShowsStoredValue()) {
        if (edit_->text().isEmpty()) ShowTag();
        failed_ = false;
    } else {
        // The check may rewrite both text and tag through SetText and SetTag. An empty text set on
        // the way would leave a stored text behind, hence the reset after it.
        failed_ = ValidateValueText(*this, kind_, min_, max_);
        storedText_.reset();
    }
    edited_ = false;
    Finish(oldTag, oldText);
    return failed_;
}

bool ValueBox::Spin(bool up) {
    // Must be read before the text is cleared below, since clearing alters the answer.
    const bool fromStored = ShowsStoredValue() && !marker_;
    marker_ = false;
    const std::int32_t oldTag = tag_;
    const QString oldText = edit_->text();
    const double spinMin = spinMin_.value_or(min_);
    const double spinMax = spinMax_.value_or(max_);
    if (fromStored) {
        // Nothing typed to check: the emptied text makes the step start from the stored value itself
        // (brought into the spin limits), not from what its text shows of it.
        edit_->clear();
        SpinValue(up, *this, kind_, spinMin, spinMax, spinStep_);
        failed_ = false;
    } else if (spinMin_ || spinMax_) {
        // The text is validated against the box's own limits; the step keeps within the spin limits.
        failed_ = ValidateValueText(*this, kind_, min_, max_);
        SpinValue(up, *this, kind_, spinMin, spinMax, spinStep_);
    } else {
        failed_ = SpinValue(up, *this, kind_, min_, max_, spinStep_);
    }
    storedText_.reset();
    edited_ = false;
    Finish(oldTag, oldText);
    return failed_;
}

void ValueBox::ValidateEdited() {
    // Validating again without an edit could pass the corrected text and so wipe out the failure
    // that RefuseFailedEntry still has to report.
    if (edited_) Validate();
}

bool ValueBox::RefuseFailedEntry() {
    ValidateEdited();
    // The failed state is not cleared here; it stays until the next validation, spin step or newly
    // shown value.
    if (!failed_) return false;
    CurrentPrompter().Beep();
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
    return true;
}

void ValueBox::SetSpinButtonsVisible(bool visible) {
    up_->setVisible(visible);
    down_->setVisible(visible);
}

bool ValueBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening the text's context menu is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Validate();
    }
    // The event goes on to the line edit, which still needs it for its own focus handling.
    return QWidget::eventFilter(watched, event);
}

void ValueBox::Finish(std::int32_t oldTag, const QString& oldText) {
    // Compares the end state only, so a text that was changed and put back on the way gives no
    // signal.
    if (tag_ != oldTag || edit_->text() != oldText) emit ValueChanged();
}

bool RefuseFailedEntries(QWidget* dialog) {
    if (!dialog) return false;
    for (ValueBox* box : dialog->findChildren<ValueBox*>()) {
        // isVisibleTo leaves out boxes on hidden pages of the dialog, whose failed entries the
        // user could not see. The tests run left to right, so a skipped box is not validated
        // either.
        if (box->isVisibleTo(dialog) && box->isEnabled() && box->RefuseFailedEntry()) return true;
    }
    return false;
}

}  // namespace zeb
