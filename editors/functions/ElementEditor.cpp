/*
 * Runs the dialog life that element editors share: loading on first show, the OK and Cancel steps,
 * and the nested editors opened from pick lists. A value box checks itself on losing the focus;
 * OnFocusChanged then notes the result in entryError_ and entryErrorControl_, and CmdOkClick acts
 * on it through RefusePendingEntry. Selections made by program run with signals blocked, and the
 * editor's reaction is called by hand afterwards if the selection changed. A category has to be
 * selected before its element, since refilling the element list clears the current row.
 */
#include "editors/functions/ElementEditor.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>

#include "model/CodePage.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "model/ui/WaitPointer.h"
#include "shell/DialogText.h"
#include "shell/FrmName.h"
#include "texts/ElementCreation.h"
#include "texts/ElementLists.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

// A record text: at most maxBytes bytes in the installation's code page, no control characters, no
// character without a byte in the code page.
class RecordTextValidator : public QValidator {
public:
    RecordTextValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}

    // Answers Invalid rather than Intermediate, so the line edit drops a bad keystroke or paste at
    // once and keeps the text it had.
    State validate(QString& input, int&) const override {
        if (std::any_of(input.cbegin(), input.cend(), IsStrayControl)) return Invalid;
        if (!FitsBoxText(input)) return Invalid;
        // The limit is checked on the converted bytes, because the box's own maximum length counts
        // characters.
        if (static_cast<int>(QStringToRaw(input).size()) > maxBytes_) return Invalid;
        return Acceptable;
    }

private:
    int maxBytes_;
};

// No selection reads as 0, so callers treat 0 as "nothing chosen".
std::int32_t CurrentData(const QComboBox& box) {
    return box.currentIndex() < 0 ? 0 : box.currentData(Qt::UserRole).toInt();
}

}  // namespace

ElementEditor::ElementEditor(const ShellDialogContext& ctx, QWidget* parent)
    : QDialog(parent),
      ctx_(ctx),
      cmdOk_(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setModal(true);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdOk_->setDefault(true);
    connect(cmdOk_, &QPushButton::clicked, this, &ElementEditor::CmdOkClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &ElementEditor::reject);
    // The signal belongs to the application and reports focus moves in all its windows; the slot
    // filters out those that don't concern this editor.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &ElementEditor::OnFocusChanged);
}

ElementEditor::~ElementEditor() { disconnect(focusWatch_); }

int ElementEditor::NewFnc() const { return VariantNumber(newFnc_).value_or(-1); }
int ElementEditor::NewLd() const { return VariantNumber(newLd_).value_or(-1); }
int ElementEditor::Action() const { return VariantNumber(action_).value_or(0); }

QLayout* ElementEditor::MakeButtonRow() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cmdOk_);
    row->addWidget(cmdCancel_);
    return row;
}

void ElementEditor::showEvent(QShowEvent* event) {
    if (!loaded_) {
        // Set before loading, so a show event that arrives while FormLoad runs, or a later hide
        // and show, does not load the record again over the user's changes.
        loaded_ = true;
        WaitPointer busy;
        ApplyLanguage(*this, VariantNumber(newFnc_));
        FormLoad();
        // Filling the controls can move the focus or call SetEntryError; none of that is a user's
        // entry, so it must not block the first OK.
        entryError_ = false;
        entryErrorControl_ = nullptr;
    }
    QDialog::showEvent(event);
}

void ElementEditor::UnloadAtOnce() {
    // Queued, so the dialog closes once the running show event is over. QDialog::done is called by
    // its qualified name and bypasses reject(), which would run CancelElement and change the edit
    // answer.
    QMetaObject::invokeMethod(this, [this] { QDialog::done(QDialog::Rejected); }, Qt::QueuedConnection);
}

// ---- OK and Cancel ----

void ElementEditor::CmdOkClick() {
    CheckTypedEntry();
    // With Never, neither test below matches and a failed entry does not stop OK.
    const PendingEntry order = PendingEntryOrder();
    if (order == PendingEntry::First && RefusePendingEntry()) return;
    if (!RequiredChoicesMade()) {
        MsgSelectItem();
        return;
    }
    if (nameBox_ && IsBlankName(*nameBox_)) {
        MsgEnterName();
        return;
    }
    if (order == PendingEntry::Last && RefusePendingEntry()) return;
    // Storing comes before the modified mark and the flags, so a refused WriteBack leaves them
    // untouched.
    if (!WriteBack()) return;
    if (ctx_.MarkModified) ctx_.MarkModified();
    if (ClearsCentralUpToDate() && ctx_.CentralUpToDate) *ctx_.CentralUpToDate = false;
    // Nested editors opened from this one set the same answer when they close, so it is set last,
    // just before accept() hands control back to the opener.
    SetEditAccepted(true);
    accept();
}

void ElementEditor::reject() {
    // Runs before the dialog closes, so the opener finds a cancelled new element already removed;
    // NewTarget relies on this when it asks ElementExists.
    CancelElement();
    SetEditAccepted(false);
    QDialog::reject();
}

void ElementEditor::CancelElement() {
    const int action = Action();
    // An element opened for plain editing is left as stored. The tests for 0 and above also cover
    // unset parameters, which read as -1.
    if ((action == EditAction::New || action == EditAction::Copy) && ctx_.Inst && NewFnc() >= 0 && NewLd() >= 0)
        ClearElement(*ctx_.Inst, NewFnc(), NewLd(), ApplicationTitle(ctx_));
}

// ---- record texts ----

QLineEdit* ElementEditor::MakeRecordTextBox(QWidget* parent, const QString& objectName, int maxBytes) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setMaxLength(maxBytes);
    // The box is the validator's parent and deletes it.
    box->setValidator(new RecordTextValidator(maxBytes, box));
    return box;
}

bool ElementEditor::IsBlankName(const QLineEdit& box) { return TrimTrailingBlanks(box.text()).isEmpty(); }

// ---- fixed pick lists ----

void ElementEditor::WidenToEntries(QComboBox& box) {
    // The size hint of a combo that adjusts to its contents covers its widest entry.
    const QComboBox::SizeAdjustPolicy policy = box.sizeAdjustPolicy();
    // Setting a policy the combo already has does nothing in Qt. Going through another policy
    // first makes the next call a real change, which drops the cached size hint so that it is
    // measured from the present entries.
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The minimum width stays in force after the old policy is restored, even if that policy asks
    // for less.
    box.setMinimumWidth(box.sizeHint().width());
    box.setSizeAdjustPolicy(policy);
}

// ---- value boxes and the pending entry ----

bool ElementEditor::AnyCommandButton(QWidget* nowFocused) { return qobject_cast<QPushButton*>(nowFocused) != nullptr; }

ElementEditor::KeepEntryError ElementEditor::OkButtonOnly() const {
    // The rule holds its own guarded pointer instead of the editor, so it answers false once the
    // button is gone.
    QPointer<QPushButton> ok = cmdOk_;
    return [ok](QWidget* nowFocused) { return ok && nowFocused == ok.data(); };
}

void ElementEditor::WatchValueBox(ValueBox* box, KeepEntryError keep) {
    if (!box) return;
    // An empty rule falls back to the default here, so w.Keep can be called later without a test.
    watched_.push_back({box, keep ? std::move(keep) : KeepEntryError(AnyCommandButton)});
}

void ElementEditor::SetEntryError(bool error, QWidget* control) {
    entryError_ = error;
    entryErrorControl_ = control;
}

void ElementEditor::OnFocusChanged(QWidget* old, QWidget* now) {
    // Only a move inside this editor counts; switching windows (a message box, a nested editor) is no
    // leaving of the box, and the box does not check itself then either.
    if (!old || !now || !isAncestorOf(now)) return;
    // The focus sits in the line edit inside the value box, so that is what is compared with the
    // widget left.
    for (const Watched& w : watched_) {
        if (!w.Box || w.Box->LineEdit() != old) continue;
        // The box checked its entry when it lost the focus (before this signal).
        entryErrorControl_ = w.Box.data();
        // Assigned, not added to the old state: leaving a box with a good entry, or for a widget
        // its rule does not accept, clears an earlier error. With the default rule, a failed entry
        // left for Cancel stays pending, while one left for another text box does not.
        entryError_ = w.Box->EntryFailed() && w.Keep(now);
        return;
    }
}

void ElementEditor::CheckTypedEntry() {
    // OK reached with Enter leaves the focus in the box: its typed text is checked as leaving it for OK.
    for (const Watched& w : watched_) {
        // isModified() is true after typing and false after a text set by program, so untouched
        // boxes are passed over. If none qualifies, the state noted by OnFocusChanged stands.
        if (!w.Box || !w.Box->isEnabled() || !w.Box->LineEdit()->isModified()) continue;
        w.Box->Validate();
        entryErrorControl_ = w.Box.data();
        entryError_ = w.Box->EntryFailed() && w.Keep(cmdOk_);
        return;
    }
}

bool ElementEditor::RefusePendingEntry() {
    if (!entryError_) return false;
    CurrentPrompter().Beep();
    // Cleared before setFocus, whose focus handlers may read EntryError() and pass it on. The
    // refusal is spent by this one OK.
    entryError_ = false;
    QWidget* control = entryErrorControl_.data();
    // The control may have been deleted meanwhile; OK is still refused, just without a place to
    // return to.
    if (!control) return true;
    control->setFocus(Qt::OtherFocusReason);
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    // A value box is selected through its inner line edit; a control that is itself a line edit
    // was found by the cast above.
    if (auto* box = qobject_cast<ValueBox*>(control)) edit = box->LineEdit();
    // Trailing blanks stay outside the selection: for "12" followed by three blanks, two
    // characters are selected.
    if (edit) edit->setSelection(0, static_cast<int>(TrimTrailingBlanks(edit->text()).size()));
    return true;
}

// ---- target pick lists ----

void ElementEditor::ConnectTargetPickList(TargetPickList& list) {
    // The connections keep this pointer, so the list must live as long as the editor, best as a
    // member. The reactions are looked up at each click and may be set after connecting.
    TargetPickList* pl = &list;
    if (list.Category) {
        // activated is sent for the user's choices alone, also when the same entry is chosen
        // again, so a reaction must bear being run twice.
        connect(list.Category, &QComboBox::activated, this, [pl] {
            if (pl->CategoryClick) pl->CategoryClick();
        });
    }
    if (list.Elements) {
        // Unlike activated, this signal is also sent for changes made by program, which is why the
        // methods below block the list while they work.
        connect(list.Elements, &QListWidget::currentRowChanged, this, [pl] {
            if (pl->ElementClick) pl->ElementClick();
        });
    }
    if (list.New) connect(list.New, &QPushButton::clicked, this, [this, pl] { NewTarget(*pl); });
    if (list.Edit) connect(list.Edit, &QPushButton::clicked, this, [this, pl] { EditTarget(*pl); });
}

int ElementEditor::FillTargetElements(TargetPickList& list, int kind) {
    bool general = false;
    if (list.Elements) {
        const QSignalBlocker block(list.Elements);
        ListWidgetList adapter(*list.Elements);
        if (ctx_.Inst) general = FillElementList(*ctx_.Inst, adapter, kind, 2, false);
        else adapter.Clear();
        // ElementClick does not run for this deselection, because the list is still blocked.
        list.Elements->setCurrentRow(-1);
    }
    if (list.New) list.New->setEnabled(general);
    if (list.Edit) list.Edit->setEnabled(general);
    return general ? -1 : 0;
}

int ElementEditor::SelectTargetCategory(TargetPickList& list, std::int32_t value, std::int32_t mask) {
    if (!list.Category) return -1;
    const int before = list.Category->currentIndex();
    int index = -1;
    {
        const QSignalBlocker block(list.Category);
        // Both must be -1 to deselect; -1 with a narrower mask is searched for like any other
        // value.
        if (value == -1 && mask == -1) {
            list.Category->setCurrentIndex(-1);
        } else {
            ComboBoxList adapter(*list.Category);
            index = SelectListItemByData(adapter, value, mask);
        }
    }
    // Runs after the blocker's scope has ended, so the reaction works with signals on. Reselecting
    // the current category runs nothing and refills nothing.
    if (list.Category->currentIndex() != before && list.CategoryClick) list.CategoryClick();
    return index;
}

int ElementEditor::SelectTargetElement(TargetPickList& list, std::int32_t value, std::int32_t mask) {
    if (!list.Elements) return -1;
    const int before = list.Elements->currentRow();
    int index = -1;
    {
        const QSignalBlocker block(list.Elements);
        if (value == -1 && mask == -1) {
            list.Elements->setCurrentRow(-1);
        } else {
            ListWidgetList adapter(*list.Elements);
            index = SelectListItemByData(adapter, value, mask);
        }
    }
    if (list.Elements->currentRow() != before && list.ElementClick) list.ElementClick();
    return index;
}

std::int32_t ElementEditor::CategoryData(const TargetPickList& list) {
    return list.Category ? CurrentData(*list.Category) : 0;
}

std::int32_t ElementEditor::ElementData(const TargetPickList& list) {
    if (!list.Elements || list.Elements->currentRow() < 0) return 0;
    return list.Elements->currentItem()->data(Qt::UserRole).toInt();
}

int ElementEditor::NewTarget(TargetPickList& list) {
    if (!ctx_.Inst) return -1;
    const int kind = CategoryData(list) & 0xFF;
    if (kind == 0) {  // no category: nothing to create (kind 0 would be a not-connected output)
        CurrentPrompter().Beep();
        return -1;
    }
    std::string name;
    const int number = NewElement(*ctx_.Inst, kind, name, this);
    // A number alone does not prove that the element was kept: Cancel in the nested editor clears
    // it again, so its existence is checked too.
    if (number < 0 || !ElementExists(*ctx_.Inst, kind, number)) return -1;
    RefreshTargetPickList(list, kind, number, true);
    return number;
}

bool ElementEditor::EditTarget(TargetPickList& list) {
    if (!ctx_.Inst || !list.Elements || list.Elements->currentRow() < 0) return false;
    // The category is kept apart from the kind in the key, because a group category can list
    // elements of several kinds. The key's kind opens the right editor; the category finds the
    // list again.
    const int category = CategoryData(list) & 0xFF;
    const std::int32_t key = ElementData(list);
    // EditElement answers true when its dialog was not closed with OK, hence the negation.
    const bool accepted = !EditElement(*ctx_.Inst, ElementKeyKind(key), ElementKeyNumber(key), this);
    RefreshTargetPickList(list, category, ElementKeyNumber(key), false);
    return accepted;
}

void ElementEditor::RefreshTargetPickList(TargetPickList& list, int kind, int number, bool deselectElement) {
    // Deselecting first makes the reselection below a change, so CategoryClick runs and refills
    // the list with new or renamed elements. Selecting the same kind directly would leave the old
    // texts.
    SelectTargetCategory(list, -1, -1);
    if (deselectElement) SelectTargetElement(list, -1, -1);
    SelectTargetCategory(list, kind, 0xFF);
    SelectTargetElement(list, number, 0xFF);
}

// ---- room selector ----

void ElementEditor::FillRoomList(QComboBox& box, int flags, bool withNew) {
    const QSignalBlocker block(&box);
    ComboBoxList adapter(box);
    if (ctx_.Inst) {
        FillElementList(*ctx_.Inst, adapter, ElementKind::Room, flags, false, 1,
                        withNew ? std::optional<bool>(true) : std::nullopt);
    } else {
        adapter.Clear();
    }
    // Callers choose an entry themselves afterwards with SelectRoom.
    box.setCurrentIndex(-1);
}

void ElementEditor::CmbRoomChange(QComboBox& box) {
    if (!ctx_.Inst || box.currentIndex() < 0 || (CurrentData(box) & 0xFF) != NewItemData) return;
    std::string name;
    const int number = NewElement(*ctx_.Inst, ElementKind::Room, name, this);
    if (number == -1) {
        const QSignalBlocker block(&box);
        // The box must not stay on the New entry after a cancel, as that is no room; an empty list
        // gets no selection.
        box.setCurrentIndex(box.count() > 0 ? 0 : -1);
        return;
    }
    FillRoomList(box, 2, true);
    SelectRoom(box, number);
}

void ElementEditor::CmdRoomClick(QComboBox& box) {
    if (!ctx_.Inst || box.currentIndex() < 0) return;
    const int number = CurrentData(box) & 0xFF;
    // Neither the New entry nor room 0 is a room that can be edited.
    if (number == NewItemData || number == 0) return;
    // EditElement answers true when the room dialog was NOT closed with OK.
    if (EditElement(*ctx_.Inst, ElementKind::Room, number, this)) return;
    FillRoomList(box, 2, true);
    SelectRoom(box, number);
}

void ElementEditor::ConnectRoomSelector(QComboBox& cmbRoom, QPushButton* cmdRoom) {
    QComboBox* box = &cmbRoom;
    connect(box, &QComboBox::activated, this, [this, box] { CmbRoomChange(*box); });
    if (cmdRoom) connect(cmdRoom, &QPushButton::clicked, this, [this, box] { CmdRoomClick(*box); });
}

int ElementEditor::SelectRoom(QComboBox& box, int number) {
    // Keeps listeners quiet while the entry is set; the low byte of the item data is compared.
    const QSignalBlocker block(&box);
    ComboBoxList adapter(box);
    return SelectListItemByData(adapter, number, 0xFF);
}

}  // namespace zeb
