#pragma once
// What the window tests look at to see the pointer the installer sees: the hourglass over the program or a
// window, and a prompter that lets a test look while a box is up. Header-only, for the window tests.

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <functional>

#include "model/Prompter.h"

namespace zeb::test {

// The hourglass is up over the whole program, or over w or a widget it belongs to.
inline bool Hourglass(const QWidget* w) {
    const QCursor* program = QApplication::overrideCursor();
    if (program && program->shape() == Qt::WaitCursor) return true;
    for (; w; w = w->parentWidget())
        if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::WaitCursor) return true;
    return false;
}

// A prompter that runs a callback whenever a box comes up (what the window does, or shows, behind a box).
class WatchingPrompter : public RecordingPrompter {
public:
    BoxAnswer Show(const BoxRequest& request) override {
        if (OnShow) OnShow();
        return RecordingPrompter::Show(request);
    }
    std::function<void()> OnShow;
};

}  // namespace zeb::test
