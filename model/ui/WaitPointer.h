#pragma once
// The hourglass while the program works, and the normal pointer whenever it waits for the installer.
//
// A command holds a WaitPointer for as long as it works: over the whole program, or over one window only.
// While the program waits for a person (a question, a file dialog, any window shown modally) every
// hourglass taken before that wait began is let go, and it comes back when the wait ends; an hourglass
// taken during the wait (the work of the window that is waiting) shows as usual.
//
// A window shown modally counts as a wait by itself, from its showing to its hiding. A command that waits
// in a way no modal Qt window may show (a file dialog of the desktop, a hook that tests replace) marks
// the wait itself with a WaitingForInstaller around it.
//
// All of the program's hourglasses go through here: nothing else sets the application's override cursor.

class QWidget;

namespace zeb {

class WaitPointer {
public:
    // The hourglass over the whole program.
    WaitPointer();
    // The hourglass over `window` only (the window must outlive this or be gone: a deleted window is
    // left alone).
    explicit WaitPointer(QWidget* window);
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

    // The work is done: the normal pointer from now on, before the end of the scope.
    void Release();

private:
    int id_ = 0;
};

class WaitingForInstaller {
public:
    WaitingForInstaller();
    ~WaitingForInstaller();
    WaitingForInstaller(const WaitingForInstaller&) = delete;
    WaitingForInstaller& operator=(const WaitingForInstaller&) = delete;

private:
    int id_ = 0;
};

// Runs ask (a question, a dialog) as a wait for the installer and gives its answer.
template <class Ask>
auto WhileWaiting(Ask&& ask) {
    WaitingForInstaller waiting;
    return ask();
}

}  // namespace zeb
