#pragma once
// The row controls shared by the mood editors: a label that shows a row's target (shortened with an
// ellipsis when it is longer than the label) and selects the row when clicked, with the highlight of the
// selected row (highlight colour behind window-coloured text).

#include <QLabel>

#include "texts/ui/ElidedTexts.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zeb {

// A label with an object name (its caption comes from the caption table).
QLabel* MakeNamedLabel(QWidget* parent, const QString& objectName);

// The frame with a mood's name, room (with its edit button) and icon, as both mood editors lay it out:
// LblOutpName and the given name box, LblRoom with CmbRoom and CmdRoom, LblLoad with CmbLoad. The grid has
// room for more rows below (row 3 on).
struct MoodNameFrame {
    QGroupBox* Frame = nullptr;
    QComboBox* Room = nullptr;
    QPushButton* RoomEdit = nullptr;
    QComboBox* Icon = nullptr;
    QGridLayout* Grid = nullptr;
};
MoodNameFrame MakeMoodNameFrame(QWidget* parent, const QString& frameName, QLineEdit* nameBox);

// Selects the icon list's entry of a stored device type (item data And 255), without running anything.
// A type the list does not offer leaves no entry selected.
void SelectStoredIcon(QComboBox& icons, int icon);
// The low byte of the chosen entry's item data of a room or icon list; stored when no entry is chosen (a
// stored room or icon that the list does not offer stays as it is unless the installer picks another).
int ChosenByteOr(const QComboBox& box, int stored);

class RowLabel : public ElidedLabel {
    Q_OBJECT
public:
    explicit RowLabel(QWidget* parent = nullptr);
    // The selected row's colours, or the normal ones.
    void SetHighlighted(bool on);
    bool Highlighted() const { return highlighted_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool highlighted_ = false;
};

}  // namespace zeb
