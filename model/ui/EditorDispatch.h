#pragma once
// The editor dispatch: one place that opens the right modal editor for an element, chosen by its kind, and
// the three operations every window uses to create, copy and edit elements.
//
// The editors are registered by form name when the program starts (the dispatch knows which form edits
// which kind; the model does not depend on the editors). A kind whose form is not registered, or that has
// no editor at all, only beeps.
//
// The editor contract: for every call a new instance is made by the registered factory; its properties
// NewFnc (element kind), NewLd (element index) and Action (EditAction) are set by name, in this order,
// before it is shown modally; it reads them when it loads and edits element (NewFnc, NewLd). Its OK stores
// the element and calls SetEditAccepted(true); its Cancel calls SetEditAccepted(false) and, when Action is
// 1 or 2, clears the element with ClearElement so that a cancelled new element or copy disappears. The
// interface editor's Cancel instead sets its NewLd to -1 and clears nothing.

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class QDialog;

namespace zeb {

struct Installation;

// EditAction: what the editor is opened for.
namespace EditAction {
inline constexpr int New = 1;
inline constexpr int Copy = 2;
inline constexpr int Edit = 3;
}  // namespace EditAction

// Set by every element editor when it closes: true on OK, false on Cancel. False at program start.
bool EditAccepted();
void SetEditAccepted(bool accepted);

// Makes a new editor instance working on inst. The dispatch owns the instance for the modal show only.
using ElementEditorFactory = std::function<QDialog*(Installation& inst, QWidget* parent)>;

// The form that edits a kind ("FrmOneFunction", "FrmTwoFunction", "FrmLocMood", "FrmGenMood", "FrmDispmsg",
// "FrmCond", "FrmName", "FrmTouchDef", "FrmRoom"), or an empty name for a kind without an editor.
QString ElementEditorForm(int kind);

// Registers (or replaces) the factory of a form; an empty factory removes it.
void RegisterElementEditor(const QString& formName, ElementEditorFactory factory);
// Removes every registration (tests).
void ClearElementEditors();
// Whether a form is registered.
bool HasElementEditor(const QString& formName);
// A new instance of a registered form working on inst, for a caller that sets the form's parameters itself
// (the list window passes its own); nullptr when the form is not registered. The caller owns it.
QDialog* MakeElementEditor(const QString& formName, Installation& inst, QWidget* parent = nullptr);

// Opens the editor of the kind for element index in the given action and returns when it has closed.
// A kind without a registered editor beeps and returns; EditAccepted keeps its value then.
void ShowElementEditor(Installation& inst, int kind, int index, int action, QWidget* parent = nullptr);

// A new element of the kind in the first free slot, named name (an empty name becomes the kind's
// abbreviation, a blank and the index, and is handed back), edited in new mode. The new index, or -1 when
// no element was kept (no free slot, or the editor was cancelled). Relay and dimmer outputs only beep.
int NewElement(Installation& inst, int kind, std::string& name, QWidget* parent = nullptr);

// A copy of element source in the first free slot, edited in copy mode. The copy's index, or -1 when no
// copy was kept.
int CopyElementAndEdit(Installation& inst, int kind, int source, QWidget* parent = nullptr);

// Edits element index of the kind. True when the editor closed WITHOUT being accepted (cancelled), false
// when it was accepted. For a kind without an editor it gives the negation of the last EditAccepted.
bool EditElement(Installation& inst, int kind, int index, QWidget* parent = nullptr);

}  // namespace zeb
