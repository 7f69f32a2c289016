/*
 * Registers a factory under each function editor's form name, so that the element dispatch can
 * create these dialogs without knowing their classes.
 */
#include "editors/functions/FunctionEditors.h"

#include <QDialog>

#include "editors/functions/FrmCond.h"
#include "editors/functions/FrmDispmsg.h"
#include "editors/functions/FrmGenMood.h"
#include "editors/functions/FrmLocMood.h"
#include "editors/functions/FrmOneFunction.h"
#include "editors/functions/FrmTwoFunction.h"
#include "model/ui/EditorDispatch.h"
#include "shell/ShellDialogs.h"

namespace zeb {

namespace {

// A factory that makes Editor on the dispatch's installation with the program's context.
template <class Editor>
ElementEditorFactory FactoryOf(const ShellDialogContext& ctx) {
    // The context is captured by value, so the factory stays usable after the caller's ctx is
    // gone. Each call changes only its own copy, pointing it at the installation it was given; the
    // new dialog belongs to parent, or to the caller when parent is null.
    return [ctx](Installation& inst, QWidget* parent) -> QDialog* {
        ShellDialogContext c = ctx;
        c.Inst = &inst;
        return new Editor(c, parent);
    };
}

}  // namespace

void RegisterFunctionEditors(const ShellDialogContext& ctx) {
    RegisterElementEditor(QStringLiteral("FrmLocMood"), FactoryOf<FrmLocMood>(ctx));
    RegisterElementEditor(QStringLiteral("FrmGenMood"), FactoryOf<FrmGenMood>(ctx));
    RegisterElementEditor(QStringLiteral("FrmOneFunction"), FactoryOf<FrmOneFunction>(ctx));
    RegisterElementEditor(QStringLiteral("FrmDispmsg"), FactoryOf<FrmDispmsg>(ctx));
    RegisterElementEditor(QStringLiteral("FrmTwoFunction"), FactoryOf<FrmTwoFunction>(ctx));
    RegisterElementEditor(QStringLiteral("FrmCond"), FactoryOf<FrmCond>(ctx));
}

}  // namespace zeb
