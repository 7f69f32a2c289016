/*
 * Edits a function that acts on one target: a transparent one, which stores a name and a target,
 * or a timed one, which also stores a level and a delay. FormLoad shows the stored record,
 * CboOutputClick lists the elements of a category, and LstOutputClick takes over the chosen
 * element with its room and icon. The level and delay live in the tags of their value boxes, and
 * the texts are shown from them. WriteBack builds the record from the name, the current list
 * element and, for a timed function, the two tags.
 */
#include "editors/functions/FrmOneFunction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editors/functions/ElementPickList.h"
#include "editors/functions/OneFunctionRules.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/ValueKinds.h"
#include "model/ui/ValueBox.h"
#include "texts/ElementLists.h"
#include "texts/ElementTexts.h"
#include "texts/KindLists.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

constexpr int NameBytes = 50;
// Limits of the two value boxes; the longest delay, 7200 seconds, is two hours.
constexpr double LevelMin = 0, LevelMax = 100;
constexpr double DelayMin = 0, DelayMax = 7200;
// Room for a whole element entry (number and a 50-character name) in the lists.
constexpr int ElementTextLength = 40;

}  // namespace

// Members are initialised in the order of their declaration, so the class must declare fraName_
// and fraOutput_ before the controls that take them as parents. The parents also own and delete
// these controls.
FrmOneFunction::FrmOneFunction(const ShellDialogContext& ctx, QWidget* parent)
    : ElementEditor(ctx, parent),
      fraName_(new QGroupBox(QStringLiteral("Name Function:"), this)),
      txtFunction_(MakeRecordTextBox(fraName_, QStringLiteral("txtFunction"), NameBytes)),
      fraOutput_(new QGroupBox(QStringLiteral("Select Output:"), this)),
      lblFunction_(new QLabel(QStringLiteral("Type:"), fraOutput_)),
      cboOutput_(new QComboBox(fraOutput_)),
      lstOutput_(new ElementPickList(fraOutput_)),
      lblOutpName_(new QLabel(QStringLiteral("Name"), fraOutput_)),
      lblOutput_(new ElidedLabel(fraOutput_)),
      cmdNew_(new QPushButton(QStringLiteral("New"), fraOutput_)),
      cmdEdit_(new QPushButton(QStringLiteral("Edit"), fraOutput_)),
      txtOnNiveau_(new ValueBox(fraOutput_)),
      txtDelay_(new ValueBox(fraOutput_)),
      lblRoom_(new QLabel(QStringLiteral("Room (for PALVEX)"), fraOutput_)),
      cmbRoom_(new QComboBox(fraOutput_)),
      lblLoad_(new QLabel(QStringLiteral("Icon"), fraOutput_)),
      cmbLoad_(new QComboBox(fraOutput_)) {
    setObjectName(QStringLiteral("FrmOneFunction"));
    fraName_->setObjectName(QStringLiteral("fraName"));
    fraOutput_->setObjectName(QStringLiteral("fraOutput"));
    lblFunction_->setObjectName(QStringLiteral("LblFunction"));
    cboOutput_->setObjectName(QStringLiteral("cboOutput"));
    lstOutput_->setObjectName(QStringLiteral("lstOutput"));
    lblOutpName_->setObjectName(QStringLiteral("LblOutpName"));
    lblOutput_->setObjectName(QStringLiteral("lblOutput"));
    cmdNew_->setObjectName(QStringLiteral("CmdNew"));
    cmdEdit_->setObjectName(QStringLiteral("CmdEdit"));
    txtOnNiveau_->setObjectName(QStringLiteral("txtOnNiveau"));
    txtDelay_->setObjectName(QStringLiteral("TxtDelay"));
    lblRoom_->setObjectName(QStringLiteral("LblRoom"));
    cmbRoom_->setObjectName(QStringLiteral("CmbRoom"));
    lblLoad_->setObjectName(QStringLiteral("LblLoad"));
    cmbLoad_->setObjectName(QStringLiteral("CmbLoad"));

    SetNameBox(txtFunction_);
    txtFunction_->setMinimumWidth(txtFunction_->fontMetrics().averageCharWidth() * ElementTextLength);
    lblOutput_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblOutput_->setMinimumWidth(txtFunction_->fontMetrics().averageCharWidth() * 30);
    lstOutput_->setMinimumHeight(lstOutput_->fontMetrics().height() * 8);
    txtOnNiveau_->LineEdit()->setMaxLength(10);
    txtDelay_->LineEdit()->setMaxLength(10);
    txtOnNiveau_->SetValueKind(ValueKindLevel, LevelMin, LevelMax);
    txtDelay_->SetValueKind(ValueKindSeconds15, DelayMin, DelayMax);
    // Both boxes are half as wide again as this text, so 80 pixels give 80 * 3 / 2 = 120. The
    // multiplication comes first because 3 / 2 alone would be 1 in integers.
    const int boxWidth = txtFunction_->fontMetrics().horizontalAdvance(QStringLiteral("Uncoupled ")) * 3 / 2;
    txtOnNiveau_->setFixedWidth(boxWidth);
    txtDelay_->setFixedWidth(boxWidth);
    for (QComboBox* box : {cboOutput_, cmbRoom_, cmbLoad_}) FitNamesList(*box, 24);
    // The room and icon of the chosen target are shown, never chosen here.
    for (QWidget* w : {static_cast<QWidget*>(lblRoom_), static_cast<QWidget*>(cmbRoom_),
                       static_cast<QWidget*>(lblLoad_), static_cast<QWidget*>(cmbLoad_)})
        w->setEnabled(false);

    auto* nameLayout = new QVBoxLayout(fraName_);
    nameLayout->addWidget(txtFunction_);

    auto* grid = new QGridLayout(fraOutput_);
    grid->addWidget(lblFunction_, 0, 0);
    grid->addWidget(cboOutput_, 0, 1, 1, 2);
    grid->addWidget(lstOutput_, 1, 0, 1, 2);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(cmdNew_);
    listButtons->addWidget(cmdEdit_);
    listButtons->addStretch(1);
    grid->addLayout(listButtons, 1, 2);
    grid->addWidget(lblOutpName_, 2, 0);
    grid->addWidget(lblOutput_, 2, 1);
    grid->addWidget(txtOnNiveau_, 2, 2);
    grid->addWidget(txtDelay_, 3, 2);
    grid->addWidget(lblRoom_, 4, 0);
    grid->addWidget(cmbRoom_, 4, 1, 1, 2);
    grid->addWidget(lblLoad_, 5, 0);
    grid->addWidget(cmbLoad_, 5, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraName_);
    layout->addWidget(fraOutput_);
    layout->addLayout(MakeButtonRow());

    // The pick list helpers work on this set of controls and handlers, so it has to be complete
    // before it is connected and before FormLoad selects a target through it.
    pick_.Category = cboOutput_;
    pick_.Elements = lstOutput_;
    pick_.Chosen = lblOutput_;
    pick_.New = cmdNew_;
    pick_.Edit = cmdEdit_;
    pick_.CategoryClick = [this] { CboOutputClick(); };
    pick_.ElementClick = [this] { LstOutputClick(); };
    ConnectTargetPickList(pick_);
    WatchValueBox(txtOnNiveau_);
    WatchValueBox(txtDelay_);
}

// The level and delay are enabled and disabled together: off while no target is chosen, on when
// LstOutputClick accepts one for a kind whose layout has a level.
void FrmOneFunction::EnableValueBoxes(bool enabled) {
    txtOnNiveau_->setEnabled(enabled);
    txtDelay_->setEnabled(enabled);
}

// Callers empty the text and set the tag first, so that the check shows the tag's value again.
void FrmOneFunction::ValidateDelay() { txtDelay_->Validate(); }

void FrmOneFunction::ValidateLevel() { txtOnNiveau_->Validate(); }

// Loads the record at NewLd(). The lists are filled first, then the tags are set, then the target
// is selected, because LstOutputClick derives the new level tag from the one already there.
void FrmOneFunction::FormLoad() {
    const int kind = NewFnc();
    const int index = NewLd();
    // No category counts as listed yet, so CboOutputClick will not skip the first one because of
    // an earlier load.
    currentKind_ = 0;
    EnableValueBoxes(false);
    cmdNew_->setEnabled(false);
    cmdEdit_->setEnabled(false);

    const OneFunctionLayout layout = OneFunctionLayoutOf(kind);
    txtDelay_->setVisible(layout.Delay);
    txtOnNiveau_->SetText("");
    txtDelay_->SetText("");

    {
        const QSignalBlocker blockCategories(cboOutput_);
        const QSignalBlocker blockIcons(cmbLoad_);
        ComboBoxList categories(*cboOutput_);
        ComboBoxList icons(*cmbLoad_);
        FillKindLists(kind, &categories, nullptr, &icons);
        // Both lists start without a choice, so a record without a target does not appear to have
        // the first entry as its category or icon.
        cboOutput_->setCurrentIndex(-1);
        cmbLoad_->setCurrentIndex(-1);
    }
    FillRoomList(*cmbRoom_, 0, false);

    // The stored record; an index outside the array shows a blank function that OK does not store.
    int targetKind = 0;
    int targetNumber = 0;
    Installation* inst = Inst();
    if (kind == ElementKind::Transparent) {
        if (inst && index >= 0 && index < static_cast<int>(inst->Transparents.size())) {
            const TransparentRec& r = inst->Transparents[static_cast<std::size_t>(index)];
            ShowRecordText(*txtFunction_, r.Name);
            targetKind = r.TargetKind;
            targetNumber = r.TargetNumber;
        }
        // A transparent function stores neither level nor delay; these tags only give the boxes a
        // defined content, and WriteBack does not read them.
        txtOnNiveau_->SetTag(JoinTag(ValueKindLevel, 0, 255));
        txtDelay_->SetTag(0);
    } else {
        // These values stay if the index has no record, so the blank function shows level 255 and
        // delay 60; a stored record replaces both.
        int level = 255;
        int delay = 60;
        if (inst && index >= 0 && index < static_cast<int>(inst->TimedFunctions.size())) {
            const TimedFunctionRec& r = inst->TimedFunctions[static_cast<std::size_t>(index)];
            ShowRecordText(*txtFunction_, r.Name);
            targetKind = r.TargetKind;
            targetNumber = r.TargetNumber;
            level = r.Level;
            delay = r.Delay;
        }
        // The level tag joins the value kind, the target's kind and the level, since the target's
        // kind matters to how a level is shown. The delay tag is the plain number.
        txtOnNiveau_->SetTag(JoinTag(ValueKindLevel, targetKind, level));
        txtDelay_->SetTag(delay);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblRoom_), static_cast<QWidget*>(cmbRoom_),
                       static_cast<QWidget*>(lblLoad_), static_cast<QWidget*>(cmbLoad_)})
        w->setVisible(layout.RoomIcon);

    // The stored target: its category by the exact kind, then its element by number.
    if (SelectTargetCategory(pick_, targetKind) >= 0) SelectTargetElement(pick_, targetNumber, 0xFF);

    // Checked here as well because a record without a selectable target may not have gone through
    // LstOutputClick, and the emptied texts still have to be filled from the tags.
    ValidateDelay();
    ValidateLevel();
}

// Lists the elements of a newly chosen category and drops the old target. Clearing lblOutput_
// makes RequiredChoicesMade false until an element is picked. Only the texts of the value boxes
// are emptied; the tags are not reset, so the next element can take over the level and delay.
void FrmOneFunction::CboOutputClick() {
    const int kind = CategoryData(pick_) & 0xFF;
    if (kind == currentKind_) return;  // the category already listed keeps the target and the values
    lblOutput_->clear();
    txtOnNiveau_->SetText("");
    txtDelay_->SetText("");
    EnableValueBoxes(false);
    FillTargetElements(pick_, kind);
    currentKind_ = kind;
}

// Makes the current list element the target: it shows the element's name, fits the level to its
// kind and displays its room and icon. Without a current element only the name is cleared, which
// leaves the required choice open.
void FrmOneFunction::LstOutputClick() {
    if (lstOutput_->currentRow() < 0) {
        lblOutput_->clear();
        return;
    }
    const int key = ElementData(pick_);
    const int kind = ElementKeyKind(key);
    const int number = ElementKeyNumber(key);
    const Installation* inst = Inst();
    lblOutput_->setText(inst ? QString::fromStdString(ElementText(*inst, kind, number, 0, false)) : QString());

    if (OneFunctionLayoutOf(NewFnc()).Level) {
        txtOnNiveau_->setEnabled(true);
        txtOnNiveau_->SetText("");
        // The level already set is carried over to the kind of the new target instead of starting
        // afresh. The text was emptied before, so ValidateLevel below shows the level in the form
        // that suits this kind.
        txtOnNiveau_->SetTag(RebasedLevelTag(txtOnNiveau_->Tag(), kind));
        txtDelay_->setEnabled(true);
        txtDelay_->SetText("");
        ValidateDelay();
    }
    ValidateLevel();

    if (!inst) return;
    {
        // The icon is only displayed, so its selection must not set off signals as a choice by the
        // installer would.
        const QSignalBlocker block(cmbLoad_);
        ComboBoxList icons(*cmbLoad_);
        SelectListItemByData(icons, ElementIcon(*inst, kind, number, true), 255);
    }
    SelectRoom(*cmbRoom_, ElementRoom(*inst, kind, number));
}

// The shown target name serves as the sign that a target is chosen: LstOutputClick sets it, and a
// change of category clears it.
bool FrmOneFunction::RequiredChoicesMade() const { return !lblOutput_->text().trimmed().isEmpty(); }

// Replaces the stored record with one made from the window. If there is no installation or the
// index is outside the array, nothing is stored, yet the result is still true.
bool FrmOneFunction::WriteBack() {
    Installation* inst = Inst();
    const int index = NewLd();
    if (!inst || index < 0) return true;
    // The key of the current list element carries both the kind and the number of the target, so
    // no separate copy of the choice is kept.
    const int key = ElementData(pick_);
    const std::string name = RawTextOf(*txtFunction_);
    if (NewFnc() == ElementKind::Transparent) {
        if (index < static_cast<int>(inst->Transparents.size()))
            inst->Transparents[static_cast<std::size_t>(index)] = MakeTransparent(name, key);
    } else if (index < static_cast<int>(inst->TimedFunctions.size())) {
        // Level and delay come from the tags, not from the displayed texts, so no text has to be
        // turned back into a number here.
        inst->TimedFunctions[static_cast<std::size_t>(index)] =
            MakeTimedFunction(name, key, txtOnNiveau_->Tag(), txtDelay_->Tag());
    }
    return true;
}

}  // namespace zeb
