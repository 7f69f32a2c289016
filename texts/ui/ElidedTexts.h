#pragma once
// Texts of any length, such as element names and the summary lines that hold them, shown without
// widening their window: a text that does not fit the room its control has is shortened with an ellipsis,
// and the whole text is shown as the control's tool tip.

#include <QLabel>

class QAbstractItemView;
class QComboBox;

namespace zeb {

// A label that asks its layout for no width of its own (only what setMinimumWidth gives it), so its
// window's width comes from the other controls. The text shows whole while it fits the label and is
// shortened with an ellipsis when it does not (each line on its own); the label's tool tip is then the
// whole text. text() is always the whole text. Texts are plain, never read as markup.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as the label shows it at its present width.
    QString ShownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment TextAlignment() const;
    QRect TextRect() const;
    QSize Narrow(QSize size) const;
};

// Makes a list of names (a drop-down list) whose width does not follow its entries: at least chars
// characters wide (the room of an icon counted), its chosen entry shortened with an ellipsis when it does
// not fit, and then whole in the list's tool tip.
void FitNamesList(QComboBox& box, int chars);

// Shows the whole text of an item of view that its cell shortens (the view's elide mode) as a tool tip
// when the mouse rests on it. An item's own tool tip, if it has one, is shown instead.
void ShowCutItemTextsInTips(QAbstractItemView& view);

}  // namespace zeb
