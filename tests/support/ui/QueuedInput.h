#pragma once
// Input as the window system hands it over: a click put into the window system's queue is not handled at
// once, like the clicks that QTest sends, but the next time an event loop serves the installer's input. So
// a test can have a click waiting when the program starts something that serves events, and see who
// handles it. (A timer cannot stand in for it: timers fire even where input is held back.)
// The test executable links Qt6::GuiPrivate for the queue's interface.

#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace zeb::test {

// Queues a left click (press and release) in the middle of widget, or at pos in it. False when the widget
// has no window on screen to take the click.
inline bool QueueClick(QWidget* widget, QPoint pos = {}) {
    if (!widget || !widget->isVisible()) return false;
    if (pos.isNull()) pos = widget->rect().center();
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (!window) return false;
    const QPointF local = widget->mapTo(top, pos);
    const QPointF global = widget->mapToGlobal(pos);
    using Queue = QWindowSystemInterface;
    Queue::handleMouseEvent<Queue::AsynchronousDelivery>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                         QEvent::MouseButtonPress);
    Queue::handleMouseEvent<Queue::AsynchronousDelivery>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                         QEvent::MouseButtonRelease);
    return true;
}

}  // namespace zeb::test
