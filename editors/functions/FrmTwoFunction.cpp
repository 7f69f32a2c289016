/*
 * Edits a function record that has two targets, changing its visible controls and value rules with
 * the kind that Kind() reports. FormLoad fills the lists, takes a draft from LoadTwoFunction and
 * selects its entries; WriteBack gathers the selections into a TwoFunctionChoice for
 * StoreTwoFunction. In between, a category click refills that panel's element list, and an element
 * click fills the label, value box and, for panel 2, room and icon. The untouched flags are shared
 * by these steps: the click handlers clear them, FormLoad sets them last, and WriteBack passes
 * them on.
 */
#include "editors/functions/FrmTwoFunction.h"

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
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "shell/DialogText.h"
#include "texts/ElementCreation.h"
#include "texts/ElementLists.h"
#include "texts/ElementTexts.h"
#include "texts/KindLists.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

constexpr int NameBytes = 50;
// Room for the longest fan mode and process effect texts.
constexpr int SelectorTextLength = 40;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Gives 0 without a selection, the same as for an entry whose data is 0. Callers that must tell
// the two apart test currentIndex() first, as WriteBack does.
std::int32_t ComboData(const QComboBox& box) {
    return box.currentIndex() < 0 ? 0 : box.currentData(Qt::UserRole).toInt();
}

// Selects, without running anything, the last entry whose data And mask equals value.
void SelectComboData(QComboBox& box, std::int32_t value, std::int32_t mask = -1) {
    // The blocker also keeps listeners of the box from running, so a caller that needs the
    // dependent list refilled has to call the click handler itself. With mask 0xFF an entry
    // holding 0x0503 matches the value 3, since only its low byte is compared; the default mask
    // compares all bits.
    const QSignalBlocker block(&box);
    ComboBoxList adapter(box);
    SelectListItemByData(adapter, value, mask);
}

QLabel* MakeTargetLabel(QWidget* parent, const QString& name) {
    auto* label = new ElidedLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(200);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// Shows the value the box's tag holds again, formatted (what leaving the box does with an empty text).
void ShowTag(ValueBox& box) { box.ShowValue(box.RawValue(), box.Subtype()); }

}  // namespace

// The initialisers run in the order the header declares the members, so fraFunction_ has to stay
// declared before txtFunction_, which is created inside it. Widgets get this form or a group box
// as parent and are deleted with it.
FrmTwoFunction::FrmTwoFunction(const ShellDialogContext& ctx, QWidget* parent)
    : ElementEditor(ctx, parent),
      fraFunction_(new QGroupBox(QStringLiteral("Name Function:"), this)),
      txtFunction_(MakeRecordTextBox(fraFunction_, QStringLiteral("txtFunction"), NameBytes)),
      lblCond_(new QLabel(this)),
      cboCondFnc_(new QComboBox(this)),
      cboCondName_(new QComboBox(this)),
      cmdNewCond_(new QPushButton(QStringLiteral("New"), this)),
      cmdEditCond_(new QPushButton(QStringLiteral("Edit"), this)),
      lblRoom_(new QLabel(QStringLiteral("Room (for PALVEX)"), this)),
      cmbRoom_(new QComboBox(this)),
      lblLoad_(new QLabel(QStringLiteral("Icon"), this)),
      cmbLoad_(new QComboBox(this)) {
    setObjectName(QStringLiteral("FrmTwoFunction"));
    fraFunction_->setObjectName(QStringLiteral("fraFunction"));
    lblCond_->setObjectName(QStringLiteral("LblCond"));
    cboCondFnc_->setObjectName(QStringLiteral("CboCondFnc"));
    cboCondName_->setObjectName(QStringLiteral("CboCondName"));
    cmdNewCond_->setObjectName(QStringLiteral("CmdNewCond"));
    cmdEditCond_->setObjectName(QStringLiteral("CmdEditCond"));
    lblRoom_->setObjectName(QStringLiteral("LblRoom"));
    cmbRoom_->setObjectName(QStringLiteral("CmbRoom"));
    lblLoad_->setObjectName(QStringLiteral("LblLoad"));
    cmbLoad_->setObjectName(QStringLiteral("CmbLoad"));
    SetNameBox(txtFunction_);

    auto* nameLayout = new QVBoxLayout(fraFunction_);
    nameLayout->addWidget(txtFunction_);

    auto* panelsRow = new QHBoxLayout;
    for (int p = 1; p <= 2; ++p) {
        // Panels count from 1 and the arrays from 0, so panel 2 uses index 1.
        const auto at = static_cast<std::size_t>(p - 1);
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QStringLiteral("fraOutput_%1").arg(p));
        fraOutput_[at] = frame;
        TargetPickList& panel = panels_[at];
        lblFunction_[at] = new QLabel(QStringLiteral("Type:"), frame);
        lblFunction_[at]->setObjectName(QStringLiteral("LblFunction_%1").arg(p));
        panel.Category = new QComboBox(frame);
        panel.Category->setObjectName(QStringLiteral("cboOutput_%1").arg(p));
        panel.Elements = new ElementPickList(frame);
        panel.Elements->setObjectName(QStringLiteral("lstOutput_%1").arg(p));
        panel.Elements->setMinimumSize(240, 150);
        // One "Name" caption per panel; the caption table names the first, the second copies it.
        lblOutpName_[at] = new QLabel(QStringLiteral("Name"), frame);
        lblOutpName_[at]->setObjectName(p == 1 ? QStringLiteral("LblOutpName") : QStringLiteral("LblOutpName2"));
        panel.Chosen = MakeTargetLabel(frame, QStringLiteral("lblOutput_%1").arg(p));
        panel.New = new QPushButton(QStringLiteral("New"), frame);
        panel.New->setObjectName(QStringLiteral("CmdNew_%1").arg(p));
        panel.Edit = new QPushButton(QStringLiteral("Edit"), frame);
        panel.Edit->setObjectName(QStringLiteral("CmdEdit_%1").arg(p));
        panel.New->setEnabled(false);
        panel.Edit->setEnabled(false);
        auto* box = new ValueBox(frame);
        box->setObjectName(QStringLiteral("TxtLvl_%1").arg(p));
        box->LineEdit()->setMaxLength(10);
        boxes_[at] = box;
        WatchValueBox(box);

        auto* grid = new QGridLayout(frame);
        grid->addWidget(lblFunction_[at], 0, 0);
        grid->addWidget(panel.Category, 0, 1, 1, 3);
        grid->addWidget(panel.Elements, 1, 0, 1, 4);
        grid->addWidget(lblOutpName_[at], 2, 0);
        grid->addWidget(panel.Chosen, 2, 1, 1, 3);
        grid->addWidget(panel.New, 3, 0);
        grid->addWidget(panel.Edit, 3, 1);
        grid->addWidget(box, 3, 3);
        grid->setColumnStretch(2, 1);
        panelsRow->addWidget(frame, 1);

        // The handlers capture p by value because the loop variable is gone when a click arrives.
        // They are set before ConnectTargetPickList gets the panel.
        panel.CategoryClick = [this, p] { CboOutputClick(p); };
        panel.ElementClick = [this, p] { LstOutputClick(p); };
        ConnectTargetPickList(panel);
    }

    cboCondFnc_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FitNamesList(*cboCondName_, SelectorTextLength);
    cmdNewCond_->setEnabled(false);
    cmdEditCond_->setEnabled(false);
    auto* condRow = new QHBoxLayout;
    condRow->addWidget(lblCond_);
    condRow->addWidget(cboCondFnc_);
    condRow->addWidget(cboCondName_, 1);
    condRow->addWidget(cmdNewCond_);
    condRow->addWidget(cmdEditCond_);

    // Room and icon are for display only: LstOutputClick selects them from panel 2's target, and
    // WriteBack does not read them.
    lblRoom_->setEnabled(false);
    cmbRoom_->setEnabled(false);
    lblLoad_->setEnabled(false);
    cmbLoad_->setEnabled(false);
    FitNamesList(*cmbRoom_, 25);
    auto* roomRow = new QHBoxLayout;
    roomRow->addWidget(lblRoom_);
    roomRow->addWidget(cmbRoom_, 1);
    roomRow->addSpacing(12);
    roomRow->addWidget(lblLoad_);
    roomRow->addWidget(cmbLoad_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFunction_);
    layout->addLayout(panelsRow);
    layout->addLayout(condRow);
    layout->addLayout(roomRow);
    layout->addLayout(MakeButtonRow());

    // QComboBox emits activated only when the user chooses an entry. Code that selects a condition
    // category, as FormLoad and RefreshCondition do, therefore calls CboCondFncClick itself.
    connect(cboCondFnc_, &QComboBox::activated, this, [this] { CboCondFncClick(); });
    connect(cmdNewCond_, &QPushButton::clicked, this, [this] { CmdNewCondClick(); });
    connect(cmdEditCond_, &QPushButton::clicked, this, [this] { CmdEditCondClick(); });
}

int FrmTwoFunction::Kind() const { return NewFnc(); }

PanelBoxRule FrmTwoFunction::BoxRule(int panel) const {
    const TwoFunctionLayout& layout = TwoFunctionLayoutOf(Kind());
    return panel == 1 ? layout.Box1 : layout.Box2;
}

// Fits the form to the kind: which selector controls, first value box and room and icon row are
// visible, and which values each box accepts. The second value box is never hidden here. FormLoad
// calls this before it sets the tags, so that the boxes already have their value kind and range.
void FrmTwoFunction::ShowVariant() {
    const TwoFunctionLayout& layout = TwoFunctionLayoutOf(Kind());
    lblCond_->setVisible(layout.SelectorShown);
    cboCondName_->setVisible(layout.SelectorShown);
    cboCondFnc_->setVisible(layout.CondCategoryShown);
    cmdNewCond_->setVisible(layout.CondCategoryShown);
    cmdEditCond_->setVisible(layout.CondCategoryShown);
    Box(1)->setVisible(layout.Box1Shown);
    for (QWidget* w : {static_cast<QWidget*>(lblRoom_), static_cast<QWidget*>(cmbRoom_),
                       static_cast<QWidget*>(lblLoad_), static_cast<QWidget*>(cmbLoad_)})
        w->setVisible(layout.RoomIconShown);
    for (int p = 1; p <= 2; ++p) {
        const PanelBoxRule rule = BoxRule(p);
        Box(p)->SetValueKind(rule.Kind, rule.Min, rule.Max);
    }
    lblOutpName_[1]->setText(lblOutpName_[0]->text());
}

void FrmTwoFunction::FormLoad() {
    const int kind = Kind();
    ShowVariant();

    {
        // The lists are filled with signals blocked so that no listener sees a half-filled list. A
        // QComboBox that was empty selects the first entry added to it, hence the reset to -1
        // afterwards: no category may appear chosen before the stored one is selected.
        const QSignalBlocker b1(CategoryList(1));
        const QSignalBlocker b2(CategoryList(2));
        const QSignalBlocker b3(cmbLoad_);
        ComboBoxList list1(*CategoryList(1));
        ComboBoxList list2(*CategoryList(2));
        ComboBoxList icons(*cmbLoad_);
        FillKindLists(kind, &list1, &list2, &icons);
        CategoryList(1)->setCurrentIndex(-1);
        CategoryList(2)->setCurrentIndex(-1);
        cmbLoad_->setCurrentIndex(-1);
    }
    FillRoomList(*cmbRoom_, 0, false);
    // Without an installation the form stays open with its categories but without a record, and
    // the untouched flags keep their initial false.
    if (!Inst()) return;

    const TwoFunctionDraft draft = LoadTwoFunction(*Inst(), kind, NewLd());
    ShowRawText(*txtFunction_, draft.Name);

    const TwoFunctionLayout& layout = TwoFunctionLayoutOf(kind);
    if (layout.CondCategoryShown) {
        {
            const QSignalBlocker block(cboCondFnc_);
            cboCondFnc_->clear();
            for (const SelectorEntry& e : ConditionCategories()) cboCondFnc_->addItem(Utf8(GetText(e.TextId)), e.Data);
            cboCondFnc_->setCurrentIndex(-1);
        }
        WidenToEntries(*cboCondFnc_);
        // The index is -1 here, so a difference means the stored kind was found. Only then is the
        // element list filled; the number is selected after that, because CboCondFncClick replaces
        // the list and clears its selection.
        const int before = cboCondFnc_->currentIndex();
        SelectComboData(*cboCondFnc_, draft.Condition.Kind, 0xFF);
        if (cboCondFnc_->currentIndex() != before) CboCondFncClick();
        // Compares the low byte of each key, which holds the element number: a stored number 7
        // finds the key whose low byte is 7, whatever the kind bits above it.
        SelectComboData(*cboCondName_, draft.Condition.Number, 0xFF);
    } else if (layout.SelectorShown) {
        // These entries carry the selector value itself, not an element key, so the whole value is
        // compared.
        const QSignalBlocker block(cboCondName_);
        cboCondName_->clear();
        for (const SelectorEntry& e : layout.SelectorEntries) cboCondName_->addItem(Utf8(GetText(e.TextId)), e.Data);
        cboCondName_->setCurrentIndex(-1);
        SelectComboData(*cboCondName_, draft.Selector);
    }

    // The tags have to be in place before the targets are selected, because LstOutputClick builds
    // the displayed text from the box's raw value.
    for (int p = 1; p <= 2; ++p) {
        const auto at = static_cast<std::size_t>(p - 1);
        Box(p)->SetTag(draft.BoxTags[at]);
    }
    for (int p = 1; p <= 2; ++p) {
        const PanelTarget& t = draft.Targets[static_cast<std::size_t>(p - 1)];
        SelectTargetCategory(Panel(p), TargetCategory(t.Kind));
        // A whole key tells apart two elements of different kinds that share a number, such as
        // number 3 of each. In the other categories the number in the low byte is enough.
        if (CategoryListsWholeKeys(t.Kind))
            SelectTargetElement(Panel(p), ElementKey(t.Kind, t.Number));
        else
            SelectTargetElement(Panel(p), t.Number, 0xFF);
    }
    // The click handlers blank the box texts, and a target that its list does not show would leave
    // them blank. Showing the tags once more at the end makes the stored values visible in either
    // case.
    for (int p = 1; p <= 2; ++p) ShowTag(*Box(p));
    // A stored If-Then-Else target or condition that the list does not show (an output no module holds, a
    // mood or flag without a name) is not one the installer left out: it stays until the panel or the
    // condition selector is chosen in.
    untouched_ = {true, true};
    // Has to follow the selections above, since CboCondFncClick clears this flag even when
    // FormLoad calls it.
    conditionUntouched_ = true;
}

// Starts a new choice in panel p. Emptying the label matters beyond display: RequiredChoicesMade
// reads it, so the earlier target no longer counts as chosen. The value box stays disabled until
// an element is picked.
void FrmTwoFunction::CboOutputClick(int p) {
    TargetPickList& panel = Panel(p);
    untouched_[static_cast<std::size_t>(p - 1)] = false;
    const int kind = CategoryData(panel) & 0xFF;
    panel.Chosen->clear();
    Box(p)->SetText(std::string());
    Box(p)->setEnabled(false);
    FillTargetElements(panel, kind);
    if (PanelsFollowEachOther(Kind())) {
        // 3 - p is the opposite panel: 2 for panel 1, and 1 for panel 2.
        TargetPickList& other = Panel(3 - p);
        if (panel.Category->currentIndex() < 0)
            SelectTargetCategory(other, -1, -1);
        else
            SelectTargetCategory(other, CategoryData(panel));
    }
}

// Takes over the element selected in panel p. The list data is a key that joins kind and number;
// the kind comes from the key and not from the category, as one category can list several kinds.
void FrmTwoFunction::LstOutputClick(int p) {
    TargetPickList& panel = Panel(p);
    if (panel.Elements->currentRow() < 0) return;
    untouched_[static_cast<std::size_t>(p - 1)] = false;
    const std::int32_t key = ElementData(panel);
    const int kind = ElementKeyKind(key);
    const int number = ElementKeyNumber(key);
    ValueBox& box = *Box(p);
    box.SetText(std::string());
    box.setEnabled(true);
    if (BoxRule(p).IsLevel())
        box.ShowValue(box.RawValue() & 0xFF, kind);  // the level kept, read in the new target's coding
    else
        ShowTag(box);
    if (Inst()) panel.Chosen->setText(Utf8(ElementText(*Inst(), kind, number, 0, false)));
    // Only panel 2 drives the room and icon; a choice in panel 1 leaves them as they are.
    if (p == 2 && Inst()) {
        SelectComboData(*cmbLoad_, ElementIcon(*Inst(), kind, number, true), 0xFF);
        SelectRoom(*cmbRoom_, ElementRoom(*Inst(), kind, number));
    }
    // The other panel is given the same whole key, so both panels end up on the same element for
    // the kinds where this rule applies.
    if (PanelElementsFollowEachOther(Kind(), kind)) SelectTargetElement(Panel(3 - p), key);
}

// Refills the condition list for the chosen category and leaves no entry selected, so WriteBack
// passes no condition until one is picked. New and Edit follow the result of FillElementList and
// stay disabled without an installation.
void FrmTwoFunction::CboCondFncClick() {
    conditionUntouched_ = false;
    const int kind = ComboData(*cboCondFnc_) & 0xFF;
    bool general = false;
    {
        const QSignalBlocker block(cboCondName_);
        ComboBoxList list(*cboCondName_);
        if (Inst())
            general = FillElementList(*Inst(), list, kind, 2, false);
        else
            list.Clear();
        cboCondName_->setCurrentIndex(-1);
    }
    cmdNewCond_->setEnabled(general);
    cmdEditCond_->setEnabled(general);
}

// Reads the condition list anew after an element was created or edited, so that a new entry or
// changed name appears. The category is first cleared and then selected again, with the handler
// called by hand each time because the selections are silent. The number comes last, as each
// refill drops the selection.
void FrmTwoFunction::RefreshCondition(int kind, int number) {
    {
        const QSignalBlocker block(cboCondFnc_);
        cboCondFnc_->setCurrentIndex(-1);
    }
    CboCondFncClick();
    SelectComboData(*cboCondFnc_, kind, 0xFF);
    CboCondFncClick();
    SelectComboData(*cboCondName_, number, 0xFF);
}

void FrmTwoFunction::CmdNewCondClick() {
    if (!Inst()) return;
    const int kind = ComboData(*cboCondFnc_) & 0xFF;
    // Covers both no chosen category and an entry with data 0, since ComboData returns 0 for
    // either.
    if (kind == 0) {
        CurrentPrompter().Beep();
        return;
    }
    std::string name;
    const int number = NewElement(*Inst(), kind, name, this);
    // A negative number or an element that does not exist afterwards means nothing was created,
    // and the current condition stays selected.
    if (number < 0 || !ElementExists(*Inst(), kind, number)) return;
    RefreshCondition(kind, number);
}

void FrmTwoFunction::CmdEditCondClick() {
    if (!Inst() || cboCondName_->currentIndex() < 0) return;
    // Category and key are read before the editor opens. The element is edited under the kind in
    // its own key, while the refresh needs the category, which can differ from that kind.
    const int category = ComboData(*cboCondFnc_) & 0xFF;
    const std::int32_t key = ComboData(*cboCondName_);
    EditElement(*Inst(), ElementKeyKind(key), ElementKeyNumber(key), this);
    RefreshCondition(category, ElementKeyNumber(key));
}

std::optional<PanelTarget> FrmTwoFunction::ChosenTarget(int p) const {
    const TargetPickList& panel = Panel(p);
    if (panel.Elements->currentRow() < 0) return std::nullopt;
    const std::int32_t key = ElementData(panel);
    return PanelTarget{ElementKeyKind(key), ElementKeyNumber(key)};
}

// Judges by the label texts, which CboOutputClick empties and LstOutputClick fills, and leaves it
// to TwoFunctionTargetsMissing whether an empty one matters for this kind.
bool FrmTwoFunction::RequiredChoicesMade() const {
    return !TwoFunctionTargetsMissing(Kind(), QStringToRaw(ChosenLabel(1)->text()),
                                      QStringToRaw(ChosenLabel(2)->text()));
}

// Returns true in every case, also without an installation, when nothing is stored. A panel
// without a selected row is passed as an empty target together with its untouched flag, which lets
// StoreTwoFunction tell a stored target the list did not show from one left out.
bool FrmTwoFunction::WriteBack() {
    if (!Inst()) return true;
    TwoFunctionChoice choice;
    choice.Targets = {ChosenTarget(1), ChosenTarget(2)};
    choice.BoxTags = {Box(1)->Tag(), Box(2)->Tag()};
    choice.Untouched = untouched_;
    choice.ConditionUntouched = conditionUntouched_;
    // The same list serves two purposes: for If-Then-Else its data is an element key to be split
    // into kind and number, for the other kinds it is the selector value. Without a selection both
    // fields keep their defaults.
    if (cboCondName_->currentIndex() >= 0) {
        const std::int32_t data = ComboData(*cboCondName_);
        if (Kind() == ElementKind::IfThenElse)
            choice.Condition = PanelTarget{ElementKeyKind(data), ElementKeyNumber(data)};
        else
            choice.Selector = data;
    }
    choice.Name = RawTextOf(*txtFunction_);
    StoreTwoFunction(*Inst(), Kind(), NewLd(), choice);
    return true;
}

}  // namespace zeb
