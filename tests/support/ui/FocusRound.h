#pragma once
// Moves the keyboard focus once round a window: Tab (or Shift+Tab) from the focused control until the
// focus is back at it; or presses Tab a number of times. Used by the window tests that check that moving
// through a window changes nothing.
// Header-only: the support library stays plain C++.

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QtTest>

namespace zeb::test {

// Presses key (Qt::Key_Tab or Qt::Key_Backtab) on the focused control until the focus returns to the
// control it started at, at most limit times. Gives the controls that had the focus on the way, in order
// (the starting one last).
inline QList<QWidget*> FocusRound(Qt::Key key = Qt::Key_Tab, int limit = 400) {
    QList<QWidget*> passed;
    QPointer<QWidget> start = QApplication::focusWidget();
    if (!start) return passed;
    for (int n = 0; n < limit; ++n) {
        QWidget* now = QApplication::focusWidget();
        if (!now) break;
        QTest::keyClick(now, key);
        QApplication::processEvents();
        passed << QApplication::focusWidget();
        if (QApplication::focusWidget() == start.data()) break;
    }
    return passed;
}

// Activates window and presses Tab presses times on whatever control has the focus, as an installer moving
// through it without an edit. False when the window did not become active or lost the focus on the way.
inline bool PressTab(QWidget& window, int presses = 40) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    for (int n = 0; n < presses; ++n) {
        QWidget* now = QApplication::focusWidget();
        if (!now || now->window() != &window) return false;
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return true;
}

}  // namespace zeb::test
