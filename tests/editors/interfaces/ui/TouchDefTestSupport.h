#pragma once
// Shared by the interface editor's tests: the editor opened on one interface as the program opens it
// (shown, not modal, and made the active window so that focus moves as the installer's do), and a key
// made to refer to an element.

#include <QApplication>
#include <QtTest>

#include <memory>

#include "editors/interfaces/FrmTouchDef.h"
#include "model/Records.h"
#include "model/ui/EditorDispatch.h"

namespace zeb::test {

// Makes the key's short press refer to element (kind, number); the key's flag bits stay.
inline void Refer(ButtonRec& key, int kind, int number) {
    key.ShortKind = static_cast<Byte>((key.ShortKind & 0xC0) | kind);
    key.ShortNumber = static_cast<Byte>(number);
}

inline std::unique_ptr<FrmTouchDef> OpenTouchDef(const ShellDialogContext& ctx, int address) {
    auto dlg = std::make_unique<FrmTouchDef>(ctx);
    dlg->setProperty("NewFnc", 100);
    dlg->setProperty("NewLd", address);
    dlg->setProperty("Action", EditAction::Edit);
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    if (!QTest::qWaitForWindowActive(dlg.get())) qWarning("the interface editor did not become active");
    return dlg;
}

}  // namespace zeb::test
