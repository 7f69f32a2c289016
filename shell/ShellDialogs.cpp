/*
 * Connects the shell's dialogs to the program through a context of pointers and callbacks, testing
 * a pointer or callback before using it. The two editor factories keep their own copy of the
 * context and redirect it to the installation they are called with. The options path runs its
 * dialog first, then writes the settings and relabels the open windows.
 */
#include "shell/ShellDialogs.h"

#include <QApplication>
#include <QWidget>

#include "model/CaptionTable.h"
#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/EditorDispatch.h"
#include "shell/FrmName.h"
#include "shell/FrmOptions.h"
#include "shell/FrmRoom.h"

namespace zeb {

std::string ApplicationTitle(const ShellDialogContext& ctx) {
    return ctx.App && !ctx.App->ProgramName.empty() ? ctx.App->ProgramName : std::string("BRINDEL");
}

void MarkInstallationEdited(const ShellDialogContext& ctx) {
    if (ctx.MarkModified) ctx.MarkModified();
    if (ctx.CentralUpToDate) *ctx.CentralUpToDate = false;
}

std::string CurrentFileName(const ShellDialogContext& ctx) {
    // The callback wins even when it returns an empty name.
    if (ctx.FileName) return ctx.FileName();
    return ctx.App ? ctx.App->ConfigFileName : std::string();
}

void ChangeFileName(const ShellDialogContext& ctx, const std::string& name) {
    if (ctx.SetFileName) ctx.SetFileName(name);
    if (ctx.App) ctx.App->ConfigFileName = name;
}

// The lambdas copy the context, but its pointers still refer to the caller's objects, which must
// live as long as the registrations.
void RegisterShellEditors(const ShellDialogContext& ctx) {
    // The dispatch hands each factory the installation it works on; the rest of the context is the program's.
    RegisterElementEditor(QStringLiteral("FrmName"), [ctx](Installation& inst, QWidget* parent) -> QDialog* {
        ShellDialogContext c = ctx;
        c.Inst = &inst;
        return new FrmName(c, parent);
    });
    RegisterElementEditor(QStringLiteral("FrmRoom"), [ctx](Installation& inst, QWidget* parent) -> QDialog* {
        ShellDialogContext c = ctx;
        c.Inst = &inst;
        return new FrmRoom(c, parent);
    });
}

bool ShowOptionsDialog(const ShellDialogContext& ctx, QWidget* parent) {
    bool accepted = false;
    {
        // The inner block destroys the dialog before the settings are written and before the
        // top-level windows are walked.
        FrmOptions dialog(ctx, parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (ctx.WriteSettings) ctx.WriteSettings();
    ApplyLanguageToOpenWindows();
    return accepted;
}

void ApplyLanguageToOpenWindows() {
    ApplyLanguage(TableMode{});
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A hidden window keeps its old captions here.
        if (window->isVisible() && HasCaptionTable(window->objectName().toStdString())) ApplyLanguage(*window);
    }
}

}  // namespace zeb
