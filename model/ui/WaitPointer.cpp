/*
 * Keeps one ordered list of hourglasses and waits for the application and derives the pointers to
 * show from it. WaitPointer and WaitingForInstaller hold only the number of their entry; an event
 * filter adds entries for modal windows shown while an hourglass is held. Every change to the list
 * ends in Apply, which works out the wanted state afresh and touches only the cursors that differ.
 * Entries can therefore end in any order.
 */
#include "model/ui/WaitPointer.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace zeb {

namespace {

// The hourglasses held and the waits begun, in the order they came. An hourglass shows when it came
// after the last wait that is still going on.
class PointerState : public QObject {
public:
    using QObject::QObject;

    int AddHold(QWidget* window) {
        Entry e;
        e.Id = ++lastId_;
        e.Hold = true;
        // Kept apart from the pointer, which also turns null when the window is deleted; without
        // this flag such an hourglass would spread over the whole program.
        e.OnWindow = window != nullptr;
        e.Window = window;
        entries_.push_back(e);
        // The filter sees every event of the application, so it is installed only with the first
        // hourglass. Until then no modal window needs recording.
        if (!filtering_) {
            qApp->installEventFilter(this);
            filtering_ = true;
        }
        Apply();
        return e.Id;
    }

    int AddWait(QWidget* modal = nullptr) {
        Entry e;
        e.Id = ++lastId_;
        e.Modal = modal;
        // A window deleted while shown ends its wait too.
        if (modal) e.Gone = connect(modal, &QObject::destroyed, this, [this, id = e.Id] { Remove(id); });
        entries_.push_back(e);
        Apply();
        return e.Id;
    }

    void Remove(int id) {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.Id == id; });
        if (it == entries_.end()) return;
        // A window that was merely hidden lives on, and its connection would otherwise stay behind
        // at each showing. An unknown number has already returned above, so ending an entry twice
        // does nothing.
        disconnect(it->Gone);
        entries_.erase(it);
        Apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Spontaneous events come from the window system, as when a window is minimised or
        // restored, and neither begin nor end a wait.
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow()) return false;
        const auto tracked = std::find_if(entries_.begin(), entries_.end(),
                                          [widget](const Entry& e) { return !e.Hold && e.Modal == widget; });
        if (type == QEvent::Show) {
            // Only a wait that covers an hourglass matters.
            if (tracked != entries_.end() || !widget->isModal() || !HoldsAny()) return false;
            AddWait(widget);
        } else if (tracked != entries_.end()) {
            Remove(tracked->Id);
        }
        // False in every case: the filter only watches, and the window still gets its event.
        return false;
    }

private:
    struct Entry {
        int Id = 0;
        bool Hold = false;      // an hourglass; else a wait
        bool OnWindow = false;  // the hourglass is over one window only
        QPointer<QWidget> Window;
        const QWidget* Modal = nullptr;  // the modal window that is the wait, if any
        QMetaObject::Connection Gone;    // the end of the wait when that window is deleted
    };

    bool HoldsAny() const {
        return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.Hold; });
    }

    void Apply() {
        // The last wait decides. With hourglass, wait, hourglass in the list, first is 2 and only
        // the later hourglass shows; once the wait is removed, first is 0 and both count.
        std::size_t first = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].Hold) first = i + 1;
        bool program = false;
        std::vector<QWidget*> windows;
        for (std::size_t i = first; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (!e.Hold) continue;
            if (!e.OnWindow) program = true;
            else if (e.Window && std::find(windows.begin(), windows.end(), e.Window.data()) == windows.end())
                windows.push_back(e.Window.data());
        }
        // Qt stacks override cursors, so however many hourglasses are held, at most one is pushed
        // here, and it is popped once.
        if (program != programShown_) {
            if (program) QApplication::setOverrideCursor(Qt::WaitCursor);
            else QApplication::restoreOverrideCursor();
            programShown_ = program;
        }
        // Windows deleted meanwhile read as null and are skipped.
        for (const QPointer<QWidget>& w : windowsShown_)
            if (w && std::find(windows.begin(), windows.end(), w.data()) == windows.end()) w->unsetCursor();
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* w : windows) {
            const bool already = std::any_of(windowsShown_.begin(), windowsShown_.end(),
                                             [w](const QPointer<QWidget>& s) { return s.data() == w; });
            if (!already) w->setCursor(Qt::WaitCursor);
            shown.emplace_back(w);
        }
        windowsShown_ = std::move(shown);
    }

    std::vector<Entry> entries_;
    // Numbers start at 1, which leaves 0 free to mean that nothing is held.
    int lastId_ = 0;
    bool filtering_ = false;
    bool programShown_ = false;
    std::vector<QPointer<QWidget>> windowsShown_;
};

// One per application: it lives as long as the QApplication does.
PointerState* State() {
    // The application owns the object and deletes it; the QPointer then turns null, so a later
    // application gets a new one instead of a dangling pointer.
    static QPointer<PointerState> state;
    if (!qApp) return nullptr;
    if (!state) state = new PointerState(qApp);
    return state;
}

}  // namespace

WaitPointer::WaitPointer() {
    if (PointerState* s = State()) id_ = s->AddHold(nullptr);
}

WaitPointer::WaitPointer(QWidget* window) {
    if (PointerState* s = State()) id_ = s->AddHold(window);
}

WaitPointer::~WaitPointer() { Release(); }

void WaitPointer::Release() {
    // Makes a second Release, or the destructor after an early one, do nothing. The number is also
    // 0 when there was no application to hold the pointer for.
    if (id_ == 0) return;
    if (PointerState* s = State()) s->Remove(id_);
    id_ = 0;
}

WaitingForInstaller::WaitingForInstaller() {
    if (PointerState* s = State()) id_ = s->AddWait();
}

WaitingForInstaller::~WaitingForInstaller() {
    if (id_ == 0) return;
    if (PointerState* s = State()) s->Remove(id_);
}

}  // namespace zeb
