#pragma once
// Shared pieces of the element editors' tests (besides tests/shell/DialogTestSupport.h): acting on one
// named modal dialog while its caller waits in exec(). An editor that opens a nested editor is itself
// modal and visible while the dispatch prepares the nested one, so a test that acts on the nested editor
// waits for it by its form name.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zeb::test {

// Runs action on the first visible modal dialog named formName (objectName) that opens within a few
// seconds from now. A dialog that the action leaves open is cancelled a little later, so a test never
// hangs.
inline void OnModalNamed(const QString& formName, std::function<void(QDialog&)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, ticks, formName] {
        if (++*ticks > 1000) {  // about 5 s without such a dialog
            timer->stop();
            timer->deleteLater();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->objectName() != formName) return;
        timer->stop();
        timer->deleteLater();
        QPointer<QDialog> guard(dialog);
        action(*dialog);
        QTimer::singleShot(2000, [guard] {
            if (guard && guard->isVisible()) guard->reject();
            if (guard && guard->isVisible()) guard->done(QDialog::Rejected);
        });
    });
    timer->start();
}

}  // namespace zeb::test
