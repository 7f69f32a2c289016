#pragma once
// The base of every element editor (function, condition, message, mood and interface editors): the
// opening parameters, the OK and Cancel protocols, the deferred value-entry check, the target pick lists
// with their New and Edit buttons, the room selector and the record-text boxes. Each editor derives from
// ElementEditor, builds its controls in its constructor and overrides a few hooks:
//
//   FormLoad()              fills the lists and shows the stored record; runs once, when the editor is first
//                           shown, after the opener has set NewFnc, NewLd and Action. The base sets the wait
//                           cursor and the captions (ApplyLanguage with NewFnc) before it, and clears the
//                           pending entry after it.
//   RequiredChoicesMade()   false stops OK with "Select an item!" (905); default true.
//   WriteBack()             stores the whole record at NewLd; false stops OK with the editor open.
//   PendingEntryOrder()     where OK refuses a pending failed entry: First (default), Last (after the
//                           choices and the name) or Never.
//   ClearsCentralUpToDate() false for the interface editor; default true.
//   CancelElement()         what Cancel removes; default ClearElement(NewFnc, NewLd) after New or Copy.
//
// OK (CmdOkClick), in this order; every failed check leaves the editor open and stores nothing:
//   a value typed but not yet checked (OK reached with Enter) is checked as leaving the box would;
//   pending entry (if First); required choices (905); name box blank after right-trimming (906, only when
//   a name box is set); pending entry (if Last); WriteBack; Save enabled (MarkModified); CentralUpToDate
//   cleared (unless the editor says not); EditAccepted true; the dialog closes.
// Cancel (reject: the Cancel button, Escape and the close box alike): CancelElement, EditAccepted false,
//   the dialog closes. The close box and Escape act as Cancel, so a new or copied element never stays
//   behind half-made.
//
// Pending entry: every value box registered with WatchValueBox is checked when it loses the focus (the box
// does that itself); when the check refused or corrected the entry and the focus went to a control for
// which the box's rule keeps the error (by default any push button), EntryError is set and the next OK
// only beeps, returns the focus to EntryErrorControl with its text selected and clears EntryError.
//
// Target pick list (TargetPickList): a category combo, an element list, a label with the chosen target
// and New/Edit buttons. The editor writes the two click reactions; the base fills the element list,
// enables New and Edit exactly when the list is one of elements with an editor of their own (kinds 103
// and 55 included: their New says "No More ... Available!" and their Edit beeps, through the dispatch),
// opens the nested editors through the dispatch and reselects category and element afterwards.
// Selections made by program run the editor's reaction by name (never through a signal), and only when
// the selection changed.
//
// Record texts (names, display lines): MakeRecordTextBox gives a line edit that holds at most the field's
// bytes in the installation's code page and refuses control characters and characters the code page lacks
// (a byte the code page leaves undefined is shown as the stand-in of shell/DialogText.h and kept as such);
// ShowRecordText / StoreRecordText move texts between such a box and a record field. A box whose text is
// still the one ShowRawText put there gives back the very bytes it was shown (RawTextOf; both live in
// shell/DialogText.h, as the shell's dialogs keep the same rule).

#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <QVector>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/Text.h"
#include "shell/DialogText.h"
#include "shell/ShellDialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zeb {

class ValueBox;

// The controls of one target pick list and the editor's reactions to a choice in them. The reactions are
// run for the user's choices (wired by ConnectTargetPickList) and for the base's own selections.
struct TargetPickList {
    QComboBox* Category = nullptr;     // cboOutput: item data = the bare category kind
    QListWidget* Elements = nullptr;   // lstOutput, an ElementPickList: item data = ElementKey
    QLabel* Chosen = nullptr;          // lblOutput: the chosen target's name (may be null)
    QPushButton* New = nullptr;        // CmdNew (may be null)
    QPushButton* Edit = nullptr;       // CmdEdit (may be null)
    std::function<void()> CategoryClick;  // cboOutput_Click
    std::function<void()> ElementClick;   // lstOutput_Click
};

class ElementEditor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QVariant NewFnc MEMBER newFnc_)
    Q_PROPERTY(QVariant NewLd MEMBER newLd_)
    Q_PROPERTY(QVariant Action MEMBER action_)

public:
    enum class PendingEntry { First, Last, Never };

    explicit ElementEditor(const ShellDialogContext& ctx, QWidget* parent = nullptr);
    ~ElementEditor() override;

    // The opening parameters as numbers: NewFnc and NewLd -1, Action 0 when not set.
    int NewFnc() const;
    int NewLd() const;
    int Action() const;

    const ShellDialogContext& Context() const { return ctx_; }
    // The installation the editor works on (never null once the dispatch made the editor; tests may pass
    // a context without one, and then nothing is read or stored).
    Installation* Inst() const { return ctx_.Inst; }

    QPushButton* OkButton() const { return cmdOk_; }
    QPushButton* CancelButton() const { return cmdCancel_; }

    bool EntryError() const { return entryError_; }
    QWidget* EntryErrorControl() const { return entryErrorControl_; }

public slots:
    // The OK protocol (cmdOk_Click).
    void CmdOkClick();
    // The Cancel protocol (cmdCancel_Click): the Cancel button, Escape and the close box.
    void reject() override;

protected:
    // ---- hooks ----
    virtual void FormLoad() = 0;
    virtual bool RequiredChoicesMade() const { return true; }
    virtual bool WriteBack() = 0;
    virtual PendingEntry PendingEntryOrder() const { return PendingEntry::First; }
    virtual bool ClearsCentralUpToDate() const { return true; }
    virtual void CancelElement();

    void showEvent(QShowEvent* event) override;

    // Closes the editor without storing, removing or reporting anything (a form that unloads itself while
    // it loads, as for an element index -1). Safe to call from FormLoad.
    void UnloadAtOnce();

    // A row with the OK and Cancel buttons at the right (OK is the default button).
    QLayout* MakeButtonRow();

    // ---- names and record texts ----
    // The name box (txtFunction) whose blank text OK refuses with "Enter a name!"; null: no name step.
    void SetNameBox(QLineEdit* box) { nameBox_ = box; }
    QLineEdit* NameBox() const { return nameBox_; }
    // A line edit for a record text of maxBytes bytes (see the header comment).
    static QLineEdit* MakeRecordTextBox(QWidget* parent, const QString& objectName, int maxBytes);
    // Shows a record field without its trailing blanks.
    template <std::size_t N>
    static void ShowRecordText(QLineEdit& box, const Text<N>& field) {
        ShowRawText(box, field.Trimmed());
    }
    // Stores the box's text as typed (leading blanks kept) in a field: blank-padded, cut at N bytes.
    template <std::size_t N>
    static void StoreRecordText(Text<N>& field, const QLineEdit& box) {
        field.Assign(RawTextOf(box));
    }
    // True when the box's text is blank after right-trimming.
    static bool IsBlankName(const QLineEdit& box);

    // ---- fixed pick lists ----
    // Makes a filled combo box at least as wide as its widest entry needs (the entries are texts of the
    // current language), so that no entry is cut in its text field.
    static void WidenToEntries(QComboBox& box);

    // ---- value boxes ----
    // Which focus target keeps a failed entry pending (true) after the box lost the focus to it.
    using KeepEntryError = std::function<bool(QWidget* nowFocused)>;
    static bool AnyCommandButton(QWidget* nowFocused);
    KeepEntryError OkButtonOnly() const;
    // Registers a value box for the pending-entry rule (by default: kept when the focus went to any push
    // button).
    void WatchValueBox(ValueBox* box, KeepEntryError keep = AnyCommandButton);
    // Sets or clears the pending entry by hand (editors with their own checked boxes).
    void SetEntryError(bool error, QWidget* control);
    // OK's pending-entry step: when EntryError is set, beeps, returns the focus to EntryErrorControl with
    // its right-trimmed text selected, clears EntryError and returns true.
    bool RefusePendingEntry();

    // ---- target pick lists ----
    // Wires the user's choices to the reactions and New/Edit to NewTarget/EditTarget.
    void ConnectTargetPickList(TargetPickList& list);
    // Fills the element list with the elements of kind (number and name, no selection) and enables New
    // and Edit when the result is -1 (elements with editors of their own). Returns the result (0 or -1).
    int FillTargetElements(TargetPickList& list, int kind);
    // Selects the category or element whose item data And mask equals value (the last match), then runs
    // the reaction when the selection changed. -1 as value deselects. Returns the selected index or -1.
    int SelectTargetCategory(TargetPickList& list, std::int32_t value, std::int32_t mask = -1);
    int SelectTargetElement(TargetPickList& list, std::int32_t value, std::int32_t mask = -1);
    // The chosen entries' item data (0 without a choice).
    static std::int32_t CategoryData(const TargetPickList& list);
    static std::int32_t ElementData(const TargetPickList& list);
    // New: a new element of the chosen category in a nested editor; when it was kept, the category and
    // the element list are reselected so that it is listed and chosen. Returns the new number or -1.
    int NewTarget(TargetPickList& list);
    // Edit: the chosen element in a nested editor, then the lists are refilled and the same element is
    // chosen again. Returns whether the nested editor was closed with OK.
    bool EditTarget(TargetPickList& list);
    // Deselects and reselects the category by kind (refilling the element list), optionally clearing the
    // element list's selection first, then reselects the element by number.
    void RefreshTargetPickList(TargetPickList& list, int kind, int number, bool deselectElement);

    // ---- room selector ----
    // Fills a room list (kind 101) with the given element-text flags; withNew adds the "New" entry last
    // when a free room exists. Nothing is selected afterwards.
    void FillRoomList(QComboBox& box, int flags, bool withNew);
    // CmbRoom_Change: the "New" entry opens the room dialog for a new room; the new room is then listed
    // and chosen, a cancelled one chooses the first entry. Other entries do nothing.
    void CmbRoomChange(QComboBox& box);
    // CmdRoom_Click: edits the chosen room (not the New entry, not room 0) and relists it when accepted.
    void CmdRoomClick(QComboBox& box);
    // Selects the room entry whose number (low byte) is number, without running anything.
    static int SelectRoom(QComboBox& box, int number);
    // Wires the user's choice in the room list to CmbRoomChange and the room edit button (may be null) to
    // CmdRoomClick.
    void ConnectRoomSelector(QComboBox& cmbRoom, QPushButton* cmdRoom);

private:
    void CheckTypedEntry();
    void OnFocusChanged(QWidget* old, QWidget* now);

    ShellDialogContext ctx_;
    QVariant newFnc_;
    QVariant newLd_;
    QVariant action_;
    bool loaded_ = false;

    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
    QLineEdit* nameBox_ = nullptr;

    struct Watched {
        QPointer<ValueBox> Box;
        KeepEntryError Keep;
    };
    QVector<Watched> watched_;
    bool entryError_ = false;
    QPointer<QWidget> entryErrorControl_;
    // Dropped by the destructor: the focus moves while the widgets are torn down, and the slot must not
    // run on an editor that is half gone.
    QMetaObject::Connection focusWatch_;
};

}  // namespace zeb
