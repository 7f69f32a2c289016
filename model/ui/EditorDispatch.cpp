/*
 * Keeps a table of editor factories by form name and runs every create, copy and edit operation
 * through ShowElementEditor, which turns the kind into a form name, builds the dialog, sets its
 * parameters and runs it modally. NewElement and CopyElementAndEdit fill a free slot before the
 * editor opens and afterwards ask the installation whether the element is still there. EditElement
 * goes by the shared accepted flag instead, which the editors set.
 */
#include "model/ui/EditorDispatch.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QPointer>

#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "texts/ElementCreation.h"

namespace zeb {

namespace {

bool editAccepted = false;

// Built on first use, so a registration made during static initialisation already finds the table
// constructed.
QHash<QString, ElementEditorFactory>& Registry() {
    static QHash<QString, ElementEditorFactory> registry;
    return registry;
}

}  // namespace

bool EditAccepted() { return editAccepted; }
void SetEditAccepted(bool accepted) { editAccepted = accepted; }

// Kinds that share a form, such as 5, 11 and 12, are told apart by the editor through its NewFnc
// property.
QString ElementEditorForm(int kind) {
    switch (kind) {
        case 5: case 11: case 12: return QStringLiteral("FrmOneFunction");
        case 3: case 4: case 6: case 7: return QStringLiteral("FrmTwoFunction");
        case 8: case 9: return QStringLiteral("FrmLocMood");
        case 10: return QStringLiteral("FrmGenMood");
        case 54: return QStringLiteral("FrmDispmsg");
        case 60: return QStringLiteral("FrmCond");
        case 15: return QStringLiteral("FrmName");
        case 100: return QStringLiteral("FrmTouchDef");
        case 101: return QStringLiteral("FrmRoom");
        default: return QString();
    }
}

void RegisterElementEditor(const QString& formName, ElementEditorFactory factory) {
    if (factory)
        Registry().insert(formName, std::move(factory));
    else
        Registry().remove(formName);
}

void ClearElementEditors() { Registry().clear(); }

bool HasElementEditor(const QString& formName) {
    const auto it = Registry().constFind(formName);
    return it != Registry().constEnd() && *it;
}

QDialog* MakeElementEditor(const QString& formName, Installation& inst, QWidget* parent) {
    // Without this check value() would return an empty std::function for an unknown form, and
    // calling that throws std::bad_function_call.
    if (!HasElementEditor(formName)) return nullptr;
    return Registry().value(formName)(inst, parent);
}

void ShowElementEditor(Installation& inst, int kind, int index, int action, QWidget* parent) {
    const QString form = ElementEditorForm(kind);
    // A kind without a form gives the end iterator directly, so it takes the same beep path as a
    // form that is not registered.
    const auto it = form.isEmpty() ? Registry().constEnd() : Registry().constFind(form);
    if (it == Registry().constEnd() || !*it) {
        CurrentPrompter().Beep();
        return;
    }
    QPointer<QDialog> editor = (*it)(inst, parent);  // a new instance for every call
    if (!editor) {
        CurrentPrompter().Beep();
        return;
    }
    QCoreApplication::processEvents();
    // Setting by name keeps the dispatch independent of the editor classes; a property that a
    // class does not declare becomes a dynamic one.
    editor->setProperty("NewFnc", kind);
    editor->setProperty("NewLd", index);
    editor->setProperty("Action", action);
    QCoreApplication::processEvents();
    if (editor) editor->exec();
    delete editor.data();  // the only reference; an editor that deleted itself on close is already gone
}

int NewElement(Installation& inst, int kind, std::string& name, QWidget* parent) {
    if (kind == 1 || kind == 2) {
        CurrentPrompter().Beep();
        return -1;
    }
    // The slot is found before anything is written, so with no free slot name and the installation
    // stay as they were.
    const int index = FindFreeElement(inst, kind);
    if (index == -1) return -1;
    if (name.empty()) {
        const std::string abbrev = kind >= 0 && kind < static_cast<int>(KindAbbrev.size())
                                       ? KindAbbrev[static_cast<std::size_t>(kind)]
                                       : std::string();
        name = abbrev + " " + std::to_string(index);
    }
    InitNewElement(inst, kind, index, name);
    ShowElementEditor(inst, kind, index, EditAction::New, parent);
    // The element itself decides, not EditAccepted: a cancelled editor has cleared it, and when no
    // editor opened the flag still holds an earlier result.
    return ElementExists(inst, kind, index) ? index : -1;
}

int CopyElementAndEdit(Installation& inst, int kind, int source, QWidget* parent) {
    const int index = FindFreeElement(inst, kind);
    if (index == -1) return -1;
    // The destination index comes before the source index.
    CopyElement(inst, kind, index, source);
    ShowElementEditor(inst, kind, index, EditAction::Copy, parent);
    return ElementExists(inst, kind, index) ? index : -1;
}

bool EditElement(Installation& inst, int kind, int index, QWidget* parent) {
    ShowElementEditor(inst, kind, index, EditAction::Edit, parent);
    return !EditAccepted();
}

}  // namespace zeb
