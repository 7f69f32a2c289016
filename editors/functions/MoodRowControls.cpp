/*
 * Builds the name, room and icon frame used by the mood editors, moves icon and room values
 * between lists and records, and provides the clickable row label. SelectStoredIcon shows a stored
 * value and ChosenByteOr reads the choice back.
 */
#include "editors/functions/MoodRowControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include "texts/ElementLists.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

QLabel* MakeNamedLabel(QWidget* parent, const QString& objectName) {
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    return l;
}

MoodNameFrame MakeMoodNameFrame(QWidget* parent, const QString& frameName, QLineEdit* nameBox) {
    MoodNameFrame f;
    f.Frame = new QGroupBox(parent);
    f.Frame->setObjectName(frameName);
    f.Room = new QComboBox(f.Frame);
    f.Room->setObjectName(QStringLiteral("CmbRoom"));
    // 18 characters and the room for an icon: about the 20 characters the list had before.
    FitNamesList(*f.Room, 18);
    f.RoomEdit = new QPushButton(QStringLiteral("..."), f.Frame);
    f.RoomEdit->setObjectName(QStringLiteral("CmdRoom"));
    f.RoomEdit->setFixedWidth(32);
    f.Icon = new QComboBox(f.Frame);
    f.Icon->setObjectName(QStringLiteral("CmbLoad"));
    f.Grid = new QGridLayout(f.Frame);
    f.Grid->addWidget(MakeNamedLabel(f.Frame, QStringLiteral("LblOutpName")), 0, 0);
    // The caller creates the name box; adding it to this grid makes the frame its parent.
    f.Grid->addWidget(nameBox, 0, 1, 1, 2);
    f.Grid->addWidget(MakeNamedLabel(f.Frame, QStringLiteral("LblRoom")), 1, 0);
    f.Grid->addWidget(f.Room, 1, 1);
    f.Grid->addWidget(f.RoomEdit, 1, 2);
    f.Grid->addWidget(MakeNamedLabel(f.Frame, QStringLiteral("LblLoad")), 2, 0);
    f.Grid->addWidget(f.Icon, 2, 1, 1, 2);
    f.Grid->setColumnStretch(1, 1);
    return f;
}

void SelectStoredIcon(QComboBox& icons, int icon) {
    // The blocker lasts to the end of the function, so neither the reset nor the new choice sends
    // a signal.
    const QSignalBlocker block(&icons);
    icons.setCurrentIndex(-1);
    ComboBoxList adapter(icons);
    SelectListItemByData(adapter, icon, 0xFF);
}

int ChosenByteOr(const QComboBox& box, int stored) {
    // Item data 515 gives 3 (515 And 255); the stored value is returned unmasked.
    return box.currentIndex() < 0 ? stored : (box.currentData(Qt::UserRole).toInt() & 0xFF);
}

RowLabel::RowLabel(QWidget* parent) : ElidedLabel(parent) {
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMinimumWidth(220);
    SetHighlighted(false);
}

void RowLabel::SetHighlighted(bool on) {
    highlighted_ = on;
    QPalette p = palette();
    // The colours come from the application's default palette, not from the label's own, which an
    // earlier call has already changed.
    const QPalette base = QPalette();
    p.setColor(QPalette::Window, on ? base.color(QPalette::Highlight) : base.color(QPalette::Base));
    p.setColor(QPalette::WindowText, on ? base.color(QPalette::Base) : base.color(QPalette::ButtonText));
    setPalette(p);
}

void RowLabel::mousePressEvent(QMouseEvent* event) {
    // A directly connected slot runs before the base class handles the press, so it must not
    // delete the label.
    if (event->button() == Qt::LeftButton && isEnabled()) emit clicked();
    ElidedLabel::mousePressEvent(event);
}

}  // namespace zeb
