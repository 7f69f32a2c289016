/*
 * Edits one general mood on three tabs: relays, dimmers and a list of extra functions. FormLoad
 * copies the stored record into two working copies, outputs_ for the first two tabs and rows_ for
 * the third; the handlers change these, and WriteBack assembles a new record from them. On the
 * output tabs a selection must reach outputs_.Select before a level is applied, because Apply
 * works on the selection remembered there. On the third tab selectedRow_ and currentGroup_ tie the
 * group list, the name list and the rows together. Most programmatic changes to the widgets run
 * with signals blocked, so that showing a value is not taken for an edit.
 */
#include "editors/functions/FrmGenMood.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/functions/ElementPickList.h"
#include "editors/functions/MoodRowControls.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ui/ValueBox.h"
#include "texts/ElementLists.h"
#include "texts/ElementTexts.h"
#include "texts/KindLists.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

// Index 0 is the relay tab and 1 the dimmer tab; the same index picks the list, value box and
// check box of a page. ShowGeneralMoodSelection and ApplyGeneralMoodValue map the list kind back
// to it.
int ListKindOf(int index) { return index == 0 ? GeneralMoodRelays : GeneralMoodDimmers; }

}  // namespace

// The tabs must be added in this order: the page index doubles as the index into the output
// arrays, and AddGeneralMoodRow recognises the extras tab by index 2.
FrmGenMood::FrmGenMood(const ShellDialogContext& ctx, QWidget* parent) : ElementEditor(ctx, parent) {
    setObjectName(QStringLiteral("FrmGenMood"));

    txtName_ = MakeRecordTextBox(this, QStringLiteral("TxtName"), 50);
    SetNameBox(txtName_);
    const MoodNameFrame names = MakeMoodNameFrame(this, QStringLiteral("fraFunction"), txtName_);
    fraFunction_ = names.Frame;
    cmbRoom_ = names.Room;
    cmdRoom_ = names.RoomEdit;
    cmbLoad_ = names.Icon;
    ConnectRoomSelector(*cmbRoom_, cmdRoom_);

    fraOutput_ = new QTabWidget(this);
    fraOutput_->setObjectName(QStringLiteral("fraOutput"));
    for (int k = 0; k < 2; ++k) {
        const size_t i = static_cast<size_t>(k);
        auto* page = new QWidget(fraOutput_);
        auto* list = new ElementPickList(page);
        list->setObjectName(QStringLiteral("lstOutput_%1").arg(k));
        // Several outputs can be selected together and given one level, which is why a selection
        // can hold mixed levels.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setMinimumHeight(260);
        lstOutput_[i] = list;
        lblOutputRD_[i] = new ElidedLabel(page);
        lblOutputRD_[i]->setObjectName(QStringLiteral("lblOutputR_D_%1").arg(k));
        lblOutputRD_[i]->setMinimumWidth(200);
        auto* value = new ValueBox(page);
        value->setObjectName(QStringLiteral("txtOnNiveauR_D_%1").arg(k));
        value->SetValueKind(ValueKindLevel, 0, 105);
        value->setFixedWidth(120);
        txtOnNiveauRD_[i] = value;
        chkUncoupled_[i] = new QCheckBox(page);
        chkUncoupled_[i]->setObjectName(QStringLiteral("chkUncoupled_%1").arg(k));
        auto* valueRow = new QHBoxLayout;
        valueRow->addWidget(lblOutputRD_[i], 1);
        valueRow->addWidget(value);
        valueRow->addWidget(chkUncoupled_[i]);
        auto* pageBox = new QVBoxLayout(page);
        pageBox->addWidget(list, 1);
        pageBox->addLayout(valueRow);
        fraOutput_->addTab(page, QString());
        WatchValueBox(value);
        connect(list, &QListWidget::itemSelectionChanged, this, [this, k] {
            if (!loading_) ShowGeneralMoodSelection(ListKindOf(k));
        });
        connect(value, &ValueBox::ValueChanged, this, [this, k] { OutputValueChanged(k); });
        // Uses clicked and not toggled: setChecked, with which the code follows the shown level,
        // does not emit clicked and so cannot start ChkUncoupledClick.
        connect(chkUncoupled_[i], &QCheckBox::clicked, this, [this, k] { ChkUncoupledClick(k); });
    }

    // The extra functions.
    auto* extras = new QWidget(fraOutput_);
    auto* fragroup = new QGroupBox(extras);
    fragroup->setObjectName(QStringLiteral("fragroup"));
    cboFncGroup_ = new QComboBox(fragroup);
    cboFncGroup_->setObjectName(QStringLiteral("cboFncGroup"));
    cboFncGroup_->setMaxVisibleItems(20);
    (new QVBoxLayout(fragroup))->addWidget(cboFncGroup_);
    auto* fraName = new QGroupBox(extras);
    fraName->setObjectName(QStringLiteral("fraName"));
    cboFncName_ = new QComboBox(fraName);
    cboFncName_->setObjectName(QStringLiteral("cboFncName"));
    // 22 characters and the room for an icon: about the 24 characters the list had before.
    FitNamesList(*cboFncName_, 22);
    (new QVBoxLayout(fraName))->addWidget(cboFncName_);
    cmdAdd_ = new QPushButton(extras);
    cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
    cmdDelete_ = new QPushButton(extras);
    cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
    auto* rowsGrid = new QGridLayout;
    rowsGrid->setVerticalSpacing(2);
    for (int r = 0; r < RowCapacity; ++r) {
        auto* label = new RowLabel(extras);
        label->setObjectName(QStringLiteral("lblOutput_%1").arg(r));
        lblOutput_[static_cast<size_t>(r)] = label;
        auto* level = new ValueBox(extras);
        level->setObjectName(QStringLiteral("txtOnNiveau_%1").arg(r));
        level->SetValueKind(ValueKindLevel, 0, 100);
        level->setFixedWidth(110);
        txtOnNiveau_[static_cast<size_t>(r)] = level;
        rowsGrid->addWidget(label, r, 0);
        rowsGrid->addWidget(level, r, 1);
        WatchValueBox(level);
        connect(label, &RowLabel::clicked, this, [this, r] { RowClicked(r); });
        // Keeps the working copy in step with the box. The test for a used row stops the emptying
        // of a box in ShowRow from writing a level into a free row.
        connect(level, &ValueBox::ValueChanged, this, [this, r] {
            if (rows_.Row(r).Used()) rows_.Row(r).Level = RowLevel(r)->RawValue() & 0xFF;
        });
        // The filter selects the row when its text gets the focus. The arrow buttons are separate
        // widgets that the filter does not see, so their pressed signals select the row as well.
        level->LineEdit()->installEventFilter(this);
        connect(level->UpButton(), &QToolButton::pressed, this, [this, r] { SelectGeneralMoodRow(r); });
        connect(level->DownButton(), &QToolButton::pressed, this, [this, r] { SelectGeneralMoodRow(r); });
    }
    rowsGrid->setColumnStretch(0, 1);
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(fragroup, 1);
    pickRow->addWidget(fraName, 2);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cmdAdd_);
    buttonRow->addWidget(cmdDelete_);
    buttonRow->addStretch(1);
    auto* extrasBox = new QVBoxLayout(extras);
    extrasBox->addLayout(pickRow);
    extrasBox->addLayout(buttonRow);
    extrasBox->addLayout(rowsGrid);
    extrasBox->addStretch(1);
    fraOutput_->addTab(extras, QString());
    // The activated signal comes from a choice by the user, also when the same entry is chosen
    // again, and not from setCurrentIndex. Code that changes these lists must therefore call the
    // handlers itself where it needs them.
    connect(cboFncGroup_, &QComboBox::activated, this, [this] { CboFncGroupClick(); });
    connect(cboFncName_, &QComboBox::activated, this, [this] { CboFncNameClick(); });
    connect(cmdAdd_, &QPushButton::clicked, this, [this] { CmdAddClick(); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { CmdDeleteClick(); });
    connect(fraOutput_, &QTabWidget::currentChanged, this, [this](int index) { TabChanged(index); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFunction_);
    layout->addWidget(fraOutput_, 1);
    layout->addLayout(MakeButtonRow());
}

// Reads the level from the working copy, so the text already shows changes that have not been
// stored.
QString FrmGenMood::MakeText(int fnc, int nr) const {
    if (!Inst()) return {};
    return QString::fromStdString(outputs_.MakeText(*Inst(), fnc == 1 ? GeneralMoodRelays : GeneralMoodDimmers, nr));
}

void FrmGenMood::FormLoad() {
    Installation* inst = Inst();
    const int index = NewLd();
    if (!inst || index < 0 || index >= static_cast<int>(inst->GeneralMoods.size())) {
        UnloadAtOnce();
        return;
    }
    // While this is set, the selection handlers of the output lists do nothing and
    // AddGeneralMoodRow does not select its row.
    loading_ = true;
    currentGroup_ = 0;
    selectedRow_ = 0;
    rows_ = MoodStepRows(RowCapacity);
    cmdDelete_->setEnabled(false);
    cmdAdd_->setEnabled(false);
    // The value controls stay disabled until ShowGeneralMoodSelection has passed a selection to
    // outputs_, as a level has no target before that.
    for (int k = 0; k < 2; ++k) {
        Uncoupled(k)->setEnabled(false);
        OutputValue(k)->setEnabled(false);
    }
    {
        const QSignalBlocker b1(cboFncGroup_), b2(cmbLoad_);
        ComboBoxList groups(*cboFncGroup_);
        ComboBoxList icons(*cmbLoad_);
        cmbLoad_->clear();
        FillKindLists(ElementKind::GeneralMood, &groups, nullptr, &icons);
        cboFncGroup_->setCurrentIndex(-1);
    }
    WidenToEntries(*cboFncGroup_);

    // The working copy: the stored mood itself is not touched before OK.
    const GeneralMoodRec& mood = inst->GeneralMoods[static_cast<size_t>(index)];
    outputs_.Load(*inst, mood);
    for (int k = 0; k < 2; ++k) {
        const QSignalBlocker b(OutputList(k));
        OutputList(k)->clear();
        const int listKind = ListKindOf(k);
        for (int n : outputs_.Listed(*inst, listKind)) {
            auto* item = new QListWidgetItem(MakeText(listKind, n), OutputList(k));
            // Packs the list kind above the output number. With list kind 2, output 17 would be
            // stored as 2 * 256 + 17 = 529, and 529 & 0xFF gives 17 again. This holds for numbers
            // up to 255.
            item->setData(Qt::UserRole, listKind * 256 + n);
        }
    }
    ShowRecordText(*txtName_, mood.Name);
    FillRoomList(*cmbRoom_, 0, true);
    SelectRoom(*cmbRoom_, mood.Room);
    SelectStoredIcon(*cmbLoad_, mood.Icon);
    for (int j = 0; j < RowCapacity; ++j) {
        const MoodStepRec& s = mood.Extras[static_cast<size_t>(j)];
        // Kind 0 marks a free slot. A used one goes to the row with its own slot number, and
        // WriteBack writes row j back to slot j.
        if (s.Kind != 0) rows_.Place(j, {s.Kind, s.Number, s.Level, 0});
    }
    for (int r = 0; r < RowCapacity; ++r) ShowRow(r);
    {
        // With the signal blocked TabChanged does not run, so shownTab_ has to be set by hand to
        // match.
        const QSignalBlocker b(fraOutput_);
        fraOutput_->setCurrentIndex(0);
        shownTab_ = 0;
    }
    // The tabs not shown were measured while hidden, before their captions and the type list were set:
    // measured again, so that the editor opens as wide as its widest tab needs and keeps that width while
    // its tabs and lists change.
    for (QLayout* l : fraOutput_->findChildren<QLayout*>()) l->invalidate();
    fraOutput_->updateGeometry();
    loading_ = false;
}

// Hands the selected numbers to outputs_, which remembers them for ApplyGeneralMoodValue and
// reports how many there are and whether their levels agree. The name, level and check box below
// the list are then set from that report.
void FrmGenMood::ShowGeneralMoodSelection(int listKind) {
    const int k = listKind == GeneralMoodRelays ? 0 : 1;
    QListWidget* list = OutputList(k);
    std::vector<int> numbers;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) numbers.push_back(list->item(i)->data(Qt::UserRole).toInt() & 0xFF);
    const GeneralMoodSelection s = outputs_.Select(listKind, numbers);
    Uncoupled(k)->setEnabled(true);
    OutputValue(k)->setEnabled(true);
    if (s.Count > 1) OutputName(k)->setText(QStringLiteral("****"));
    else if (s.Count == 1 && Inst())
        OutputName(k)->setText(QString::fromStdString(
            ElementText(*Inst(), listKind == GeneralMoodRelays ? ElementKind::Relay : ElementKind::Dimmer, numbers.front())));
    // Without this block, showing the level would run OutputValueChanged, which writes it to the
    // selected outputs as if the user had entered it.
    const QSignalBlocker b(OutputValue(k));
    // Differing levels have no common value to show. The marker takes its place, and
    // OutputValueChanged leaves the outputs alone for as long as the box shows it.
    if (s.Mixed) {
        OutputValue(k)->ShowMarker(QStringLiteral("????"), listKind * 256 + 255);
        return;
    }
    OutputValue(k)->ShowValue(s.Common, listKind);
    // The box counts as uncoupled when its text equals text 401, the same test as in
    // OutputValueChanged; both places must change together.
    Uncoupled(k)->setChecked(OutputValue(k)->LineEdit()->text() == QString::fromStdString(GetText(401)));
}

// Sets the level on the outputs last passed to outputs_.Select, then rewrites the text of those
// lines in place. Refilling the list instead would lose the user's selection.
void FrmGenMood::ApplyGeneralMoodValue(int listKind, int level) {
    outputs_.Apply(listKind, level);
    const int k = listKind == GeneralMoodRelays ? 0 : 1;
    QListWidget* list = OutputList(k);
    const QSignalBlocker b(list);
    for (int i = 0; i < list->count(); ++i) {
        const int n = list->item(i)->data(Qt::UserRole).toInt() & 0xFF;
        if (outputs_.Selected(listKind, n)) list->item(i)->setText(MakeText(listKind, n));
    }
}

void FrmGenMood::OutputValueChanged(int index) {
    ValueBox* box = OutputValue(index);
    // The marker carries 255 in its low byte. That is a placeholder and not an entered level, so
    // it must not reach the selected outputs.
    if (box->ShowsMarker()) return;
    Uncoupled(index)->setChecked(box->LineEdit()->text() == QString::fromStdString(GetText(401)));
    ApplyGeneralMoodValue(box->Subtype() == GeneralMoodRelays ? GeneralMoodRelays : GeneralMoodDimmers, box->RawValue() & 0xFF);
}

// Ticking sets UncoupledLevel and unticking sets 255; the level held before is not restored. If
// the box showed the marker for mixed levels, all selected outputs now get the same one.
void FrmGenMood::ChkUncoupledClick(int index) {
    const int listKind = ListKindOf(index);
    ValueBox* box = OutputValue(index);
    {
        // Blocked so that the level is applied once, by the call below, and not also through
        // OutputValueChanged.
        const QSignalBlocker b(box);
        box->ShowValue(Uncoupled(index)->isChecked() ? UncoupledLevel : 255, listKind);
    }
    ApplyGeneralMoodValue(listKind, box->RawValue() & 0xFF);
}

// Redraws one row from rows_, so it must be called after rows_ has changed.
void FrmGenMood::ShowRow(int row) {
    const MoodStepRow& step = rows_.Row(row);
    RowLabel* label = RowTarget(row);
    ValueBox* level = RowLevel(row);
    if (!step.Used()) {
        label->setText(QString());
        label->setEnabled(false);
        label->SetHighlighted(false);
        // Disabled before it is emptied: a box that has the focus (Enter on Delete) checks its text when
        // it loses the focus, and an empty text would show the emptied tag's level again.
        level->setEnabled(false);
        level->SetTag(0);
        level->SetText("");
        return;
    }
    label->setEnabled(true);
    label->setText(Inst() ? QString::fromStdString(ElementText(*Inst(), step.Kind, step.Number, 0, false)) : QString());
    level->ShowValue(step.Level, step.Kind);
    level->setEnabled(true);
}

void FrmGenMood::CboFncGroupClick() {
    if (cboFncGroup_->currentIndex() < 0) return;
    const int group = cboFncGroup_->currentData(Qt::UserRole).toInt();
    // currentGroup_ names the group whose elements the name list holds. Choosing the same group
    // again skips the refill and just returns to its first name.
    if (group != currentGroup_) {
        const QSignalBlocker b(cboFncName_);
        ComboBoxList names(*cboFncName_);
        names.Clear();
        if (Inst()) FillElementList(*Inst(), names, group, 2, false);
    }
    currentGroup_ = group;
    if (cboFncName_->count() > 0) {
        {
            const QSignalBlocker b(cboFncName_);
            cboFncName_->setCurrentIndex(0);
        }
        // Setting the index does not emit activated, so the handler is called here to update the
        // Add button for the first name.
        CboFncNameClick();
    } else {
        cmdAdd_->setEnabled(false);
    }
}

void FrmGenMood::CboFncNameClick() {
    if (cboFncName_->currentIndex() < 0) return;
    const int key = cboFncName_->currentData(Qt::UserRole).toInt();
    // Adding needs a free row and an element that is not in the rows yet, which keeps an element
    // from being added twice. A name that can be added also takes the highlight off the current
    // row and disables Delete, so the buttons act on the new choice.
    if (!rows_.Full() && !rows_.HasKey(key)) {
        cmdAdd_->setEnabled(true);
        if (selectedRow_ >= 0 && selectedRow_ < RowCapacity) RowTarget(selectedRow_)->SetHighlighted(false);
        cmdDelete_->setEnabled(false);
        cmdDelete_->setDefault(false);
    } else {
        cmdAdd_->setEnabled(false);
    }
}

void FrmGenMood::CmdAddClick() {
    if (cboFncName_->currentIndex() < 0 || !cmdAdd_->isEnabled()) return;
    const int key = cboFncName_->currentData(Qt::UserRole).toInt();
    // A new extra starts at level 255. Add returns the row it used, or a negative number if it
    // could not place the step.
    const int row = rows_.Add({ElementKeyKind(key), ElementKeyNumber(key), 255, 0});
    if (row < 0) return;
    AddGeneralMoodRow(row, ElementKeyKind(key), ElementKeyNumber(key), 255);
}

void FrmGenMood::AddGeneralMoodRow(int row, int kind, int number, int level) {
    rows_.Place(row, {kind, number, level, 0});
    ShowRow(row);
    // Selecting moves the highlight and both lists, so it is left out during loading and while
    // another tab is shown.
    if (!loading_ && fraOutput_->currentIndex() == 2) SelectGeneralMoodRow(row);
    // Comes after the selection because the chosen element is now in the rows and must not be
    // added again.
    cmdAdd_->setEnabled(false);
}

// Makes a row current and brings the group and name lists to its element, so that the lists and
// the highlighted row agree. It is reached by a click, by the focus, by the arrow buttons and
// after adding.
void FrmGenMood::SelectGeneralMoodRow(int row) {
    if (row < 0 || row >= RowCapacity) return;
    if (selectedRow_ >= 0 && selectedRow_ < RowCapacity) RowTarget(selectedRow_)->SetHighlighted(false);
    selectedRow_ = row;
    const MoodStepRow& step = rows_.Row(row);
    if (step.Used()) {
        const int group = TargetGroupOfKind(step.Kind);
        {
            const QSignalBlocker b(cboFncGroup_);
            ComboBoxList groups(*cboFncGroup_);
            SelectListItemByData(groups, group);
        }
        // The names are refilled only if the row's group was really found in the group list and is
        // not the one already shown.
        if (cboFncGroup_->currentIndex() >= 0 && cboFncGroup_->currentData(Qt::UserRole).toInt() == group &&
            group != currentGroup_) {
            const QSignalBlocker b(cboFncName_);
            ComboBoxList names(*cboFncName_);
            names.Clear();
            if (Inst()) FillElementList(*Inst(), names, group, 2, false);
            currentGroup_ = group;
        }
        const QSignalBlocker b(cboFncName_);
        for (int i = 0; i < cboFncName_->count(); ++i) {
            const int data = cboFncName_->itemData(i, Qt::UserRole).toInt();
            // Some groups store the whole key of an element in their entries, others are matched
            // on the low byte. In the second case an entry with data 4613 (0x1205) matches number
            // 5, since 4613 & 0xFF is 5.
            if (GroupListsWholeKeys(group) ? data == step.Key() : (data & 0xFF) == step.Number) {
                cboFncName_->setCurrentIndex(i);
                break;
            }
        }
    }
    RowTarget(row)->SetHighlighted(true);
    cmdAdd_->setEnabled(false);
    cmdDelete_->setEnabled(true);
    // As the default button, Delete also answers to Enter while a row is selected; CboFncNameClick
    // and CmdDeleteClick take this back.
    cmdDelete_->setDefault(true);
}

void FrmGenMood::RowClicked(int row) {
    SelectGeneralMoodRow(row);
    // The level box of an empty row is disabled and cannot take the cursor. Where it can, the
    // focus event passes through eventFilter and selects the same row once more, which changes
    // nothing.
    if (RowLevel(row)->isEnabled() && RowLevel(row)->isVisible()) {
        RowLevel(row)->LineEdit()->setFocus(Qt::MouseFocusReason);
        RowLevel(row)->LineEdit()->setCursorPosition(0);
    }
}

void FrmGenMood::CmdDeleteClick() {
    if (selectedRow_ < 0 || selectedRow_ >= RowCapacity || !rows_.Row(selectedRow_).Used()) return;
    RowTarget(selectedRow_)->SetHighlighted(false);
    // Delete returns the row to select next, or a negative number if there is none. All rows are
    // redrawn so that the display follows whatever rows_ holds now.
    const int again = rows_.Delete(selectedRow_);
    for (int r = 0; r < RowCapacity; ++r) ShowRow(r);
    // Must come before RowClicked, which enables Delete again for the next row; in the opposite
    // order the button would stay disabled.
    cmdDelete_->setEnabled(false);
    cmdDelete_->setDefault(false);
    if (again >= 0) RowClicked(again);
}

// The signal arrives when the new tab is already showing, so a refused entry is handled by
// switching back to shownTab_, the last accepted tab.
void FrmGenMood::TabChanged(int index) {
    if (index != shownTab_ && EntryError()) {
        // A refused entry is corrected before another tab is shown.
        CurrentPrompter().Beep();
        {
            // Without the block, switching back would call this method again with index equal to
            // shownTab_, skip the first test and clear the entry error before it is handled.
            const QSignalBlocker b(fraOutput_);
            fraOutput_->setCurrentIndex(shownTab_);
        }
        if (auto* control = EntryErrorControl()) {
            control->setFocus(Qt::OtherFocusReason);
            if (auto* box = qobject_cast<ValueBox*>(control)) box->LineEdit()->selectAll();
            else if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
        }
        // Cleared once the user has been sent back to the entry, so the same error does not hold
        // up the next change of tab.
        SetEntryError(false, EntryErrorControl());
        return;
    }
    SetEntryError(false, EntryErrorControl());
    shownTab_ = index;
}

// Reaching a level box with the Tab key selects its row just as a click does. The event is passed
// on, so the box still gets its focus.
bool FrmGenMood::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int r = 0; r < RowCapacity; ++r)
            if (watched == RowLevel(r)->LineEdit()) SelectGeneralMoodRow(r);
    }
    return ElementEditor::eventFilter(watched, event);
}

bool FrmGenMood::WriteBack() {
    Installation* inst = Inst();
    const int index = NewLd();
    if (!inst || index < 0 || index >= static_cast<int>(inst->GeneralMoods.size())) return false;
    // A reference to the stored record, used for the room and icon fallbacks; it must be read
    // before the assignment at the end overwrites that record.
    const GeneralMoodRec& old = inst->GeneralMoods[static_cast<size_t>(index)];
    GeneralMoodRec mood;
    StoreRecordText(mood.Name, *txtName_);
    // A room or icon without a listed entry keeps what the record held.
    mood.Room = static_cast<Byte>(ChosenByteOr(*cmbRoom_, old.Room));
    mood.Icon = static_cast<Byte>(ChosenByteOr(*cmbLoad_, old.Icon));
    outputs_.Store(mood);
    for (int j = 0; j < RowCapacity; ++j) {
        const MoodStepRow& r = rows_.Row(j);
        // A free row leaves its slot as the new record created it, so a deleted extra does not
        // survive from the old record.
        if (r.Used())
            mood.Extras[static_cast<size_t>(j)] = {static_cast<Byte>(r.Kind), static_cast<Byte>(r.Number), static_cast<Byte>(r.Level & 0xFF)};
    }
    // The stored mood changes in this single step, after all parts have been gathered.
    inst->GeneralMoods[static_cast<size_t>(index)] = mood;
    return true;
}

}  // namespace zeb
