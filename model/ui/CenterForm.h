#pragma once
// CenterForm: moves a window to the middle of the screen it is on (the primary screen before it has one).
// A window larger than the screen's free area keeps its top left corner on the screen, so that its title
// bar can always be reached.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zeb {

// The top left corner that centres a frame of the given size in area.
inline QPoint CenteredTopLeft(const QRect& area, const QSize& frame) {
    return QPoint(std::max(area.left(), area.left() + (area.width() - frame.width()) / 2),
                  std::max(area.top(), area.top() + (area.height() - frame.height()) / 2));
}

inline void CenterForm(QWidget& form) {
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    form.move(CenteredTopLeft(screen->availableGeometry(), form.frameGeometry().size()));
}

}  // namespace zeb
