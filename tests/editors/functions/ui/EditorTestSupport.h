#pragma once
// Shared pieces of the element editors' tests (besides tests/shell/DialogTestSupport.h): acting on one
// named modal dialog while its caller waits in exec(). An editor that opens a nested editor is itself
// modal and visible while the dispatch prepares the nested one, so a test that acts on the nested editor
// waits for it by its form name.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "tests/support/ui/RunningTest.h"

namespace zeb::test {

// Runs action on the first visible modal dialog named formName (objectName) that opens within a few
// seconds from now. A dialog that the action leaves open is cancelled a little later, so a test never
// hangs.
inline void OnModalNamed(const QString& formName, std::function<void(QDialog&)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, ticks, formName, asked = RunningTest()] {
        if (RunningTest() != asked || ++*ticks > 1000) {  // about 5 s without such a dialog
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

// The eight language offsets of the string table.
inline constexpr int LanguageOffsets[] = {0, 5000, 10000, 20000, 30000, 40000, 50000, 60000};

// The captions of a shown, laid-out window that need more width than their control has: labels, buttons,
// check and option buttons, and group-box titles. Each entry names the control and its text.
inline QStringList UnfitCaptions(QWidget& window) {
    QStringList unfit;
    auto check = [&unfit](QWidget* w, const QString& text, int needed) {
        if (w->isVisibleTo(w->window()) && !text.isEmpty() && w->width() < needed)
            unfit << QStringLiteral("%1 \"%2\" (%3 < %4)").arg(w->objectName(), text).arg(w->width()).arg(needed);
    };
    for (QLabel* l : window.findChildren<QLabel*>()) {
        if (!l->wordWrap() && l->pixmap().isNull()) check(l, l->text(), l->sizeHint().width());
    }
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!b->text().isEmpty()) check(b, b->text(), b->sizeHint().width());
    }
    for (QGroupBox* g : window.findChildren<QGroupBox*>())
        check(g, g->title(), g->fontMetrics().horizontalAdvance(g->title()) + 16);
    return unfit;
}

}  // namespace zeb::test
