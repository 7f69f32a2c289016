#pragma once
// The value box every editor uses for a numeric parameter: a line edit with up and down spin buttons
// beside it. The box keeps the raw value (the tag) next to the text the installer sees; losing the focus
// validates the text, the spin buttons step the value, and the result of the last validation is kept as
// the box's failed-entry state for the dialog's OK button.
//
// Only what the installer typed or spun is checked. A box showing a stored value gives back that raw value
// and subtype exactly, through every change of focus and the dialog's OK, while its text is still the one
// it showed and no spin button was pressed, also where the text shows the value only approximately (a dim
// level between two percentages) or the value lies outside the box's limits.

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

#include "model/ValueKinds.h"

class QLineEdit;
class QToolButton;

namespace zeb {

// Sets the display decimal separator to the system's regional one (the programs call this at start-up;
// the first value box does it too when nothing has set a separator yet).
void UseSystemDecimalSeparator();

class ValueBox : public QWidget, public ValueTextBox {
    Q_OBJECT

public:
    explicit ValueBox(QWidget* parent = nullptr);

    // The value kind and the limits in display units (raw units for the kinds 7 and 8). The spin buttons
    // use the same limits and the kind's step unless SetSpinLimits chooses others.
    void SetValueKind(ValueKind kind, double min, double max);
    void SetSpinLimits(double min, double max, std::optional<double> step = std::nullopt);
    ValueKind Kind() const { return kind_; }

    // Shows a stored raw value as it is (for levels the subtype is the target's element kind) and clears
    // the failed-entry state.
    void ShowValue(std::int32_t raw, int subtype = 0);
    // The same for a window that opens a stored value inside the box's limits: a value outside them is
    // shown and held as the nearest limit.
    void ShowValueInLimits(std::int32_t raw, int subtype = 0);
    // True while the box shows the stored value it was given: its text is still the one it showed (or the
    // empty text the program set to have the tag shown) and no spin button was pressed since.
    bool ShowsStoredValue() const;
    // The raw value and subtype the box holds.
    std::int32_t RawValue() const;
    int Subtype() const;

    // ValueTextBox: the text (UTF-8) and the tag. An empty text set by the program asks for the tag's
    // value to be shown by the next validation, as a stored value.
    std::string Text() const override;
    void SetText(const std::string& text) override;
    std::int32_t Tag() const override { return tag_; }
    void SetTag(std::int32_t tag) override { tag_ = tag; }

    // Shows a marker in place of a value (a mixed selection's "????") with the tag that a spin step starts
    // from. While the installer leaves the marker untouched, validating keeps it and changes nothing (no
    // ValueChanged, no failed entry); typing over it or a spin step makes the box an ordinary one again.
    void ShowMarker(const QString& marker, std::int32_t tag);
    bool ShowsMarker() const { return marker_; }

    // Validates the text now (what losing the focus does); the result becomes the failed-entry state. A box
    // that shows its stored value keeps it (an emptied text shows it again) and does not fail.
    bool Validate();
    // One spin step; the result (the validation of the text before the step) becomes the state. A box that
    // shows its stored value steps from that value.
    bool Spin(bool up);

    // Validates a text typed since the last validation, as leaving the box would: a dialog's default button
    // pressed with Enter runs while the box still has the focus. Nothing happens for a text not typed in.
    void ValidateEdited();

    // True when the last validation rejected or corrected the entry.
    bool EntryFailed() const { return failed_; }

    // For the dialog's OK: validates a text edited since its last validation, and when the entry failed,
    // beeps, returns the focus to the box with its text selected and returns true (the dialog then saves
    // nothing).
    bool RefuseFailedEntry();

    void SetSpinButtonsVisible(bool visible);

    QLineEdit* LineEdit() const { return edit_; }
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    // The raw value or its text changed through a validation or a spin step.
    void ValueChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish(std::int32_t oldTag, const QString& oldText);
    void Show(std::int32_t raw, int subtype, bool inLimits);
    void ShowTag();

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    ValueKind kind_ = ValueKindNumber;
    double min_ = 0;
    double max_ = 0;
    std::optional<double> spinMin_;
    std::optional<double> spinMax_;
    std::optional<double> spinStep_;
    std::int32_t tag_ = 0;
    bool failed_ = false;
    bool edited_ = false;
    bool marker_ = false;
    std::optional<QString> storedText_;  // the text that shows the stored value
};

// Runs RefuseFailedEntry on the value boxes inside a dialog (visible ones, in the order they were made);
// true when one refused (the first failed box then has the focus).
bool RefuseFailedEntries(QWidget* dialog);

}  // namespace zeb
