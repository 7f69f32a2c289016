/*
 * Edits the steps of a local or timed local mood on a working copy: FormLoad copies the stored
 * record into rows_ and the controls, the handlers change rows_, and WriteBack builds a new record
 * from both. One class serves the two kinds of mood; Timed() decides which array is read and
 * written and whether delays and start times are shown. A step is added by choosing a group,
 * picking an element and running CmdAddClick, and removed by selecting its row and running
 * CmdDeleteClick. Picking and selecting share the button states, so Add and Delete are never
 * enabled together.
 */
#include "editors/functions/FrmLocMood.h"

#include <QCheckBox>
#include <QEvent>
#include <QToolButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editors/functions/ElementPickList.h"
#include "editors/functions/MoodRowControls.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/ui/ValueBox.h"
#include "texts/ElementLists.h"
#include "texts/ElementTexts.h"
#include "texts/KindLists.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

// Without a current entry the result is 0, which no group uses here: CboOutputClick compares it
// with currentGroup_, and that is 0 until a group has been listed.
std::int32_t ItemDataOf(const QComboBox& box) {
    return box.currentIndex() < 0 ? 0 : box.currentData(Qt::UserRole).toInt();
}

}  // namespace

FrmLocMood::FrmLocMood(const ShellDialogContext& ctx, QWidget* parent) : ElementEditor(ctx, parent) {
    // The controls get object names but no captions in this constructor. The caption table goes by
    // these names, so changing one cuts its control off from its text.
    setObjectName(QStringLiteral("FrmLocMood"));

    // Name, room, icon and the check box.
    txtName_ = MakeRecordTextBox(this, QStringLiteral("TxtName"), 50);
    SetNameBox(txtName_);
    const MoodNameFrame names = MakeMoodNameFrame(this, QStringLiteral("fraName"), txtName_);
    fraName_ = names.Frame;
    cmbRoom_ = names.Room;
    cmdRoom_ = names.RoomEdit;
    cmbLoad_ = names.Icon;
    chkToggle_ = new QCheckBox(fraName_);
    chkToggle_->setObjectName(QStringLiteral("chkToggle"));
    names.Grid->addWidget(chkToggle_, 3, 1, 1, 2);
    ConnectRoomSelector(*cmbRoom_, cmdRoom_);

    // The target pick lists.
    fraFunction_ = new QGroupBox(this);
    fraFunction_->setObjectName(QStringLiteral("fraFunction"));
    cboOutput_ = new QComboBox(fraFunction_);
    cboOutput_->setObjectName(QStringLiteral("cboOutput"));
    cboOutput_->setMaxVisibleItems(20);
    lstOutput_ = new ElementPickList(fraFunction_);
    lstOutput_->setObjectName(QStringLiteral("lstOutput"));
    auto* functionBox = new QVBoxLayout(fraFunction_);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(MakeNamedLabel(fraFunction_, QStringLiteral("LblFunction")));
    groupRow->addWidget(cboOutput_, 1);
    functionBox->addLayout(groupRow);
    functionBox->addWidget(lstOutput_, 1);
    // The activated signal comes only from the installer's choice, not from an index set in code.
    // FormLoad and ShowTargetInLists therefore call CboOutputClick themselves after they select a
    // group.
    connect(cboOutput_, &QComboBox::activated, this, [this] { CboOutputClick(); });
    // A click on a new element reaches PickElement twice, here and through currentRowChanged. That
    // does no harm because the second call sets the same button states again.
    connect(lstOutput_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { PickElement(lstOutput_->row(item)); });
    // Moving the selection with the keyboard picks the element as a click does (the editor's own
    // selections are made with the list's signals blocked).
    connect(lstOutput_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) PickElement(row);
    });
    // The pick comes first because CmdAddClick disables Add after each step. Picking again enables
    // it while a row is free, so a double click can add the same element once more; with all rows
    // used the button stays disabled and nothing is added.
    connect(lstOutput_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        PickElement(lstOutput_->row(item));
        if (cmdAdd_->isEnabled()) CmdAddClick();
    });

    // The step rows.
    fraOutput_ = new QGroupBox(this);
    fraOutput_->setObjectName(QStringLiteral("fraOutput"));
    auto* rowsGrid = new QGridLayout(fraOutput_);
    rowsGrid->setVerticalSpacing(2);
    auto* levelHead = new QVBoxLayout;
    levelHead->setSpacing(0);
    auto* delayHead = new QVBoxLayout;
    delayHead->setSpacing(0);
    auto* totalHead = new QVBoxLayout;
    totalHead->setSpacing(0);
    // The headings count from 1 to match their object names, so slot 0 of both arrays stays null
    // and every loop over them has to start at 1.
    for (int i = 1; i <= 2; ++i) {
        levelHead->addWidget(MakeNamedLabel(fraOutput_, QStringLiteral("LblOnNiveau_%1").arg(i)));
        lblDelay_[static_cast<size_t>(i)] = MakeNamedLabel(fraOutput_, QStringLiteral("LblDelay_%1").arg(i));
        delayHead->addWidget(lblDelay_[static_cast<size_t>(i)]);
        lblTotalLabel_[static_cast<size_t>(i)] = MakeNamedLabel(fraOutput_, QStringLiteral("lblTotalLabel_%1").arg(i));
        totalHead->addWidget(lblTotalLabel_[static_cast<size_t>(i)]);
    }
    rowsGrid->addLayout(levelHead, 0, 1);
    rowsGrid->addLayout(delayHead, 0, 2);
    rowsGrid->addLayout(totalHead, 0, 3);
    for (int i = 0; i < RowCapacity; ++i) {
        const size_t r = static_cast<size_t>(i);
        auto* label = new RowLabel(fraOutput_);
        label->setObjectName(QStringLiteral("lblOutput_%1").arg(i));
        lblOutput_[r] = label;
        auto* level = new ValueBox(fraOutput_);
        level->setObjectName(QStringLiteral("txtOnNiveau_%1").arg(i));
        level->SetValueKind(ValueKindLevel, 0, 100);
        level->setFixedWidth(110);
        txtOnNiveau_[r] = level;
        auto* delay = new ValueBox(fraOutput_);
        delay->setObjectName(QStringLiteral("TxtDelay_%1").arg(i));
        delay->SetValueKind(ValueKindSeconds, 0, 7200);
        delay->setFixedWidth(100);
        txtDelay_[r] = delay;
        auto* total = new QLabel(fraOutput_);
        total->setObjectName(QStringLiteral("lblTotal_%1").arg(i));
        total->setMinimumWidth(70);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblTotal_[r] = total;
        // Grid row 0 holds the headings, so step row i sits in grid row i + 1, and the buttons
        // follow in row RowCapacity + 1.
        rowsGrid->addWidget(label, i + 1, 0);
        rowsGrid->addWidget(level, i + 1, 1);
        rowsGrid->addWidget(delay, i + 1, 2);
        rowsGrid->addWidget(total, i + 1, 3);
        WatchValueBox(level);
        WatchValueBox(delay, OkButtonOnly());
        // The row is selected even when its level box is disabled, as it is for an empty row or a
        // step whose level is fixed. Only an enabled box takes the focus, with the cursor before
        // the first character.
        connect(label, &RowLabel::clicked, this, [this, i] {
            SelectLocalMoodRow(i);
            if (RowLevel(i)->isEnabled()) {
                RowLevel(i)->LineEdit()->setFocus(Qt::MouseFocusReason);
                RowLevel(i)->LineEdit()->setCursorPosition(0);
            }
        });
        // Each change goes straight into rows_, so WriteBack needs no look at the boxes. The test
        // for a used row keeps a box that is being emptied from writing into a row without a step.
        connect(level, &ValueBox::ValueChanged, this, [this, i] {
            if (rows_.Row(i).Used()) rows_.Row(i).Level = RowLevel(i)->RawValue() & 0xFF;
        });
        // A delay counts from the step before, so one change can move the start of later steps
        // too; all the totals are worked out again, not just this row's.
        connect(delay, &ValueBox::ValueChanged, this, [this, i] {
            if (rows_.Row(i).Used()) rows_.Row(i).Delay = RowDelay(i)->RawValue();
            UpdateEventStartTimes();
        });
        // The focus entering a row's box, or a click on its spin buttons, selects the row.
        for (ValueBox* box : {level, delay}) {
            box->LineEdit()->installEventFilter(this);
            connect(box->UpButton(), &QToolButton::pressed, this, [this, i] { SelectLocalMoodRow(i); });
            connect(box->DownButton(), &QToolButton::pressed, this, [this, i] { SelectLocalMoodRow(i); });
        }
    }
    cmdAdd_ = new QPushButton(fraOutput_);
    cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
    cmdDelete_ = new QPushButton(fraOutput_);
    cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(cmdAdd_);
    addRow->addWidget(cmdDelete_);
    addRow->addStretch(1);
    rowsGrid->addLayout(addRow, RowCapacity + 1, 0, 1, 4);
    rowsGrid->setColumnStretch(0, 1);
    rowsGrid->setRowStretch(RowCapacity + 2, 1);
    connect(cmdAdd_, &QPushButton::clicked, this, [this] { CmdAddClick(); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { CmdDeleteClick(); });

    auto* left = new QVBoxLayout;
    left->addWidget(fraName_);
    left->addWidget(fraFunction_, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addWidget(fraOutput_, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(MakeButtonRow());
}

// Selects the row whose level or delay editor receives the focus, by mouse, Tab or code. The event
// is only observed and still goes on to the base class, so the box handles its focus as usual.
bool FrmLocMood::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < RowCapacity; ++i)
            if (watched == RowLevel(i)->LineEdit() || watched == RowDelay(i)->LineEdit()) SelectLocalMoodRow(i);
    }
    return ElementEditor::eventFilter(watched, event);
}

// Tells ShowRow whether the level box may be enabled. A step that runs local mood 4 gets an
// enabled box if that mood's Toggle is not 0 and a disabled one if it is 0; targets of other kinds
// always get an enabled box.
bool FrmLocMood::LevelEditable(int kind, int number) const {
    // The level of a step that runs a local mood without Toggle cannot be chosen.
    if (kind != ElementKind::LocalMood || !Inst()) return true;
    // The number comes from a stored step and may point past the array, so it is checked before it
    // is used as an index. Such a step counts as editable.
    if (number < 0 || number >= static_cast<int>(Inst()->LocalMoods.size())) return true;
    return Inst()->LocalMoods[static_cast<size_t>(number)].Toggle != 0;
}

// Fills the window from the record at NewLd(). The working state is reset first, then the lists
// are filled, and only then are the record's values selected in them, since an entry can be
// selected only once its list holds it.
void FrmLocMood::FormLoad() {
    currentGroup_ = 0;
    selectedRow_ = 0;
    // The loops below place used steps only, so starting from new rows keeps a step of an earlier
    // load from staying in a row that is empty in this record.
    rows_ = MoodStepRows(RowCapacity);
    cmdDelete_->setEnabled(false);
    cmdAdd_->setEnabled(false);
    Installation* inst = Inst();
    const int index = NewLd();
    const bool timed = Timed();
    // The index is checked against the array that belongs to the kind of mood. An index valid for
    // local moods may lie outside the timed ones, and the reads below rely on this check.
    const bool valid = inst && (timed ? index >= 0 && index < static_cast<int>(inst->TimedLocalMoods.size())
                                      : index >= 0 && index < static_cast<int>(inst->LocalMoods.size()));
    if (!valid) {
        UnloadAtOnce();
        return;
    }

    {
        // The adapters hand the two combo boxes to the shared list filler, while the blockers keep
        // their signals quiet as entries are cleared and added.
        ComboBoxList groups(*cboOutput_);
        ComboBoxList icons(*cmbLoad_);
        const QSignalBlocker b1(cboOutput_), b2(cmbLoad_);
        cmbLoad_->clear();
        FillKindLists(NewFnc(), &groups, nullptr, &icons);
    }
    FillRoomList(*cmbRoom_, 0, true);

    for (int i = 1; i <= 2; ++i) {
        lblDelay_[static_cast<size_t>(i)]->setVisible(timed);
        lblTotalLabel_[static_cast<size_t>(i)]->setVisible(timed);
    }
    for (int i = 0; i < RowCapacity; ++i) {
        RowDelay(i)->setVisible(timed);
        RowTotal(i)->setVisible(timed);
    }

    if (timed) {
        const TimedLocalMoodRec& mood = inst->TimedLocalMoods[static_cast<size_t>(index)];
        ShowRecordText(*txtName_, mood.Name);
        SelectRoom(*cmbRoom_, mood.Room);
        SelectStoredIcon(*cmbLoad_, mood.Icon);
        chkToggle_->setChecked(mood.Repeat == 1);
        // A step keeps the row it has in the record, and kind 0 marks an empty one. If only steps
        // 0 and 2 are used, they go to rows 0 and 2.
        for (int j = 0; j < RowCapacity; ++j) {
            const TimedMoodStepRec& s = mood.Steps[static_cast<size_t>(j)];
            if (s.Kind != 0) rows_.Place(j, {s.Kind, s.Number, s.Level, s.Delay});
        }
    } else {
        const LocalMoodRec& mood = inst->LocalMoods[static_cast<size_t>(index)];
        ShowRecordText(*txtName_, mood.Name);
        SelectRoom(*cmbRoom_, mood.Room);
        SelectStoredIcon(*cmbLoad_, mood.Icon);
        chkToggle_->setChecked(mood.Toggle == 1);
        for (int j = 0; j < RowCapacity; ++j) {
            const MoodStepRec& s = mood.Steps[static_cast<size_t>(j)];
            // A local mood's step has no delay of its own, so the row gets 0; its delay box is
            // hidden and WriteBack leaves the delay out.
            if (s.Kind != 0) rows_.Place(j, {s.Kind, s.Number, s.Level, 0});
        }
    }
    ShowAllRows();

    // The relays' elements are listed first.
    {
        const QSignalBlocker b(cboOutput_);
        ComboBoxList groups(*cboOutput_);
        SelectListItemByData(groups, ElementKind::Relay, 255);
    }
    // currentGroup_ was set to 0 above, so the relay group differs from it and its elements are
    // listed, even if the same group was shown before.
    CboOutputClick();
}

// Brings the controls of one row in line with rows_. An empty row loses its text, tag and
// highlight and is disabled; a used one shows its target, its level and, in a timed mood, its
// delay. Start times of used rows are left to UpdateEventStartTimes, because they depend on other
// rows.
void FrmLocMood::ShowRow(int row) {
    const MoodStepRow& step = rows_.Row(row);
    RowLabel* label = RowTarget(row);
    ValueBox* level = RowLevel(row);
    ValueBox* delay = RowDelay(row);
    if (!step.Used()) {
        label->setText(QString());
        label->setEnabled(false);
        label->SetHighlighted(false);
        // Disabled before it is emptied: a box that has the focus (Enter on Delete) checks its text when
        // it loses the focus, and an empty text would show the emptied tag's level again.
        level->setEnabled(false);
        level->SetTag(0);
        level->SetText("");
        delay->setEnabled(false);
        delay->SetTag(0);
        delay->SetText("");
        RowTotal(row)->clear();
        return;
    }
    label->setEnabled(true);
    label->setText(Inst() ? QString::fromStdString(ElementText(*Inst(), step.Kind, step.Number, 3, false)) : QString());
    level->ShowValue(step.Level, step.Kind);
    level->setEnabled(LevelEditable(step.Kind, step.Number));
    if (Timed()) {
        delay->ShowValue(step.Delay);
        delay->setEnabled(true);
    }
}

void FrmLocMood::ShowAllRows() {
    for (int i = 0; i < RowCapacity; ++i) ShowRow(i);
    UpdateEventStartTimes();
}

// Shows when each used step of a timed mood starts and blanks the other rows. It has to run after
// every change to a delay or to the set of steps; in a local mood it returns at once.
void FrmLocMood::UpdateEventStartTimes() {
    if (!Timed()) return;
    const std::vector<long long> starts = rows_.EventStarts();
    for (int i = 0; i < RowCapacity; ++i)
        RowTotal(i)->setText(rows_.Row(i).Used() ? QStringLiteral("%1 s").arg(starts[static_cast<size_t>(i)]) : QString());
}

void FrmLocMood::CboOutputClick() {
    const int group = ItemDataOf(*cboOutput_) & 0xFF;
    // Choosing the listed group again changes nothing, so the picked element, the highlight and
    // the buttons stay. For another group the picked element disappears with the old list, and so
    // both buttons are disabled.
    if (group == currentGroup_) return;
    UnhighlightSelection();
    cmdDelete_->setEnabled(false);
    cmdAdd_->setEnabled(false);
    {
        const QSignalBlocker b(lstOutput_);
        ListWidgetList elements(*lstOutput_);
        elements.Clear();
        if (Inst()) FillElementList(*Inst(), elements, group, 2, false);
    }
    currentGroup_ = group;
}

void FrmLocMood::UnhighlightSelection() {
    if (selectedRow_ >= 0 && selectedRow_ < RowCapacity) RowTarget(selectedRow_)->SetHighlighted(false);
}

// Prepares Add for the chosen element. While a row is free, Add becomes the default button and the
// row selection gives way; when all rows are used, Add is disabled and the highlight and Delete
// stay as they were, so that a row can still be removed.
void FrmLocMood::PickElement(int listRow) {
    if (listRow >= 0 && listRow != lstOutput_->currentRow()) {
        // Without the blocker, setting the row would emit currentRowChanged and enter this method
        // a second time.
        const QSignalBlocker b(lstOutput_);
        lstOutput_->setCurrentRow(listRow);
    }
    if (!rows_.Full()) {
        cmdAdd_->setEnabled(true);
        cmdAdd_->setDefault(true);
        UnhighlightSelection();
        cmdDelete_->setEnabled(false);
    } else {
        cmdAdd_->setEnabled(false);
        cmdAdd_->setDefault(false);
    }
}

void FrmLocMood::CmdAddClick() {
    QListWidgetItem* item = lstOutput_->currentItem();
    // The method is public and also runs from the double click, so it checks the button's state
    // itself instead of relying on the button to hold back a click.
    if (!item || !cmdAdd_->isEnabled()) return;
    const int key = item->data(Qt::UserRole).toInt();
    const int kind = ElementKeyKind(key);
    const int number = ElementKeyNumber(key);
    if (kind == 0) return;
    // A new step starts with the level its kind calls for and a delay of 0. A negative result
    // means that no row was taken, and then nothing on screen changes.
    const int row = rows_.Add({kind, number, NewLocalMoodStepLevel(kind), 0});
    if (row < 0) return;
    ShowRow(row);
    UpdateEventStartTimes();
    // Add stays disabled until an element is picked again, so pressing Enter repeatedly does not
    // fill the rows with copies of one step.
    cmdAdd_->setEnabled(false);
    cmdAdd_->setDefault(false);
}

void FrmLocMood::ShowTargetInLists(int kind, int number) {
    const int group = TargetGroupOfKind(kind);
    {
        const QSignalBlocker b(cboOutput_);
        ComboBoxList groups(*cboOutput_);
        SelectListItemByData(groups, group);
    }
    // The elements are listed again only if the combo box really stands on the wanted group, which
    // it may not if that group has no entry.
    if ((ItemDataOf(*cboOutput_) & 0xFF) == group) CboOutputClick();
    const QSignalBlocker b(lstOutput_);
    for (int i = 0; i < lstOutput_->count(); ++i) {
        const int data = lstOutput_->item(i)->data(Qt::UserRole).toInt();
        // Some groups hold elements of several kinds, and there the number alone would be
        // ambiguous. For kind 8, number 3 such a group must match the whole key 8 * 256 + 3 =
        // 2051; in the other groups a low byte of 3 is enough.
        const bool match = GroupListsWholeKeys(group) ? data == kind * 256 + number : (data & 0xFF) == number;
        if (match) {
            lstOutput_->setCurrentRow(i);
            break;
        }
    }
}

void FrmLocMood::SelectLocalMoodRow(int row) {
    if (row < 0 || row >= RowCapacity) return;
    // The old highlight must go before selectedRow_ changes, because UnhighlightSelection finds
    // the row through that field.
    UnhighlightSelection();
    selectedRow_ = row;
    const MoodStepRow& step = rows_.Row(row);
    // Showing the target can run CboOutputClick, which removes the highlight and disables both
    // buttons. That is why the highlight and the button states are set after this call.
    if (step.Used()) ShowTargetInLists(step.Kind, step.Number);
    RowTarget(row)->SetHighlighted(true);
    cmdAdd_->setEnabled(false);
    cmdAdd_->setDefault(false);
    cmdDelete_->setEnabled(true);
    cmdDelete_->setDefault(true);
}

// Removes the selected step. An empty row can be selected and has Delete enabled, so the test for
// a used row makes the click do nothing there.
void FrmLocMood::CmdDeleteClick() {
    if (selectedRow_ < 0 || selectedRow_ >= RowCapacity || !rows_.Row(selectedRow_).Used()) return;
    RowTarget(selectedRow_)->SetHighlighted(false);
    const int again = rows_.Delete(selectedRow_);
    ShowAllRows();
    cmdDelete_->setEnabled(false);
    cmdDelete_->setDefault(false);
    // Delete names the row to select next, or a negative value for none. Selecting it makes Delete
    // the default button again, so steps can be removed one after the other with Enter.
    if (again >= 0) SelectLocalMoodRow(again);
}

// The required choice is a step in the first row; steps further down do not replace it.
bool FrmLocMood::RequiredChoicesMade() const { return rows_.Row(0).Used(); }

// Stores the name, room, icon, check box and steps as one whole record. Without an installation,
// or with an index outside the array, it returns false and changes nothing.
bool FrmLocMood::WriteBack() {
    Installation* inst = Inst();
    const int index = NewLd();
    if (!inst) return false;
    // A room or icon without a listed entry keeps what the record held.
    if (Timed()) {
        if (index < 0 || index >= static_cast<int>(inst->TimedLocalMoods.size())) return false;
        // This refers to the array element that is replaced at the end, so the old room and icon
        // have to be read before that assignment.
        const TimedLocalMoodRec& old = inst->TimedLocalMoods[static_cast<size_t>(index)];
        TimedLocalMoodRec mood;
        StoreRecordText(mood.Name, *txtName_);
        mood.Room = static_cast<Byte>(ChosenByteOr(*cmbRoom_, old.Room));
        mood.Icon = static_cast<Byte>(ChosenByteOr(*cmbLoad_, old.Icon));
        mood.Repeat = chkToggle_->isChecked() ? 1 : 0;
        // Each used row is written to the step of the same index. The new record is built apart
        // from the old one, so a step deleted in the window is not carried over.
        for (int j = 0; j < RowCapacity; ++j) {
            const MoodStepRow& r = rows_.Row(j);
            if (r.Used())
                mood.Steps[static_cast<size_t>(j)] = {static_cast<Byte>(r.Kind), static_cast<Byte>(r.Number),
                                                      static_cast<Byte>(r.Level & 0xFF), static_cast<Integer>(r.Delay)};
        }
        inst->TimedLocalMoods[static_cast<size_t>(index)] = mood;
    } else {
        if (index < 0 || index >= static_cast<int>(inst->LocalMoods.size())) return false;
        const LocalMoodRec& old = inst->LocalMoods[static_cast<size_t>(index)];
        // Same procedure as for a timed mood, but with Toggle in place of Repeat and steps without
        // a delay.
        LocalMoodRec mood;
        StoreRecordText(mood.Name, *txtName_);
        mood.Room = static_cast<Byte>(ChosenByteOr(*cmbRoom_, old.Room));
        mood.Icon = static_cast<Byte>(ChosenByteOr(*cmbLoad_, old.Icon));
        mood.Toggle = chkToggle_->isChecked() ? 1 : 0;
        for (int j = 0; j < RowCapacity; ++j) {
            const MoodStepRow& r = rows_.Row(j);
            if (r.Used())
                mood.Steps[static_cast<size_t>(j)] = {static_cast<Byte>(r.Kind), static_cast<Byte>(r.Number),
                                                      static_cast<Byte>(r.Level & 0xFF)};
        }
        inst->LocalMoods[static_cast<size_t>(index)] = mood;
    }
    return true;
}

}  // namespace zeb
