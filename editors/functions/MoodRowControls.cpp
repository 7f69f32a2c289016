#include "editors/functions/MoodRowControls.h"

#include <QMouseEvent>
#include <QPalette>

namespace zeb {

RowLabel::RowLabel(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMinimumWidth(220);
    SetHighlighted(false);
}

void RowLabel::SetHighlighted(bool on) {
    highlighted_ = on;
    QPalette p = palette();
    const QPalette base = QPalette();
    p.setColor(QPalette::Window, on ? base.color(QPalette::Highlight) : base.color(QPalette::Base));
    p.setColor(QPalette::WindowText, on ? base.color(QPalette::Base) : base.color(QPalette::ButtonText));
    setPalette(p);
}

void RowLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled()) emit clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace zeb
