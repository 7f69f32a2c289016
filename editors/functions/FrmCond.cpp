/*
 * Edits one condition as a formula of terms, each an element with a comparison, a level and a
 * logic operator. terms_ holds the working copy and the row controls mirror it: FormLoad fills it
 * from the record, the buttons and value boxes change it, ShowRow redraws a row from it, and
 * WriteBack turns it into the stored record on OK. Selection runs both ways between formula and
 * pick list. Selecting a term moves the lists to its element, while picking an element that can be
 * added drops the term selection, so Add and Delete are not offered together.
 */
#include "editors/functions/FrmCond.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/functions/ElementPickList.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/ui/ValueBox.h"
#include "shell/DialogText.h"
#include "texts/ElementTexts.h"
#include "texts/KindLists.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

// The condition's name box holds what is typed; OK keeps the first 50 characters.
constexpr int TypedNameBytes = 32767;

QPushButton* MakeOperatorButton(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(QString::fromLatin1(EmptyOperatorText), parent);
    button->setObjectName(name);
    // An auto-default button would become the dialog's default while it has the focus, and Enter
    // would then step the operator.
    button->setAutoDefault(false);
    // A fixed width keeps the formula's columns in place when a click changes the operator text.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("AND")) + 24);
    button->setEnabled(false);
    return button;
}

}  // namespace

FrmCond::FrmCond(const ShellDialogContext& ctx, QWidget* parent)
    : ElementEditor(ctx, parent),
      lblName_(new QLabel(QStringLiteral("Name"), this)),
      txtName_(MakeRecordTextBox(this, QStringLiteral("TxtName"), TypedNameBytes)),
      fraSelection_(new QGroupBox(QStringLiteral("Select Function:"), this)),
      lblGroup_(new QLabel(QStringLiteral("Type"), fraSelection_)),
      cmdAdd_(new QPushButton(QStringLiteral("Add"), fraSelection_)),
      cmdDelete_(new QPushButton(QStringLiteral("Delete"), fraSelection_)),
      fraFormule_(new QGroupBox(QStringLiteral("Formule"), this)),
      fraShema_(new QGroupBox(QStringLiteral("Shematic inplementation:"), this)) {
    setObjectName(QStringLiteral("FrmCond"));
    lblName_->setObjectName(QStringLiteral("LblName"));
    fraSelection_->setObjectName(QStringLiteral("FraSelection"));
    lblGroup_->setObjectName(QStringLiteral("lblGroup"));
    cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
    cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
    fraFormule_->setObjectName(QStringLiteral("fraFormule"));
    fraShema_->setObjectName(QStringLiteral("fraShema"));
    SetNameBox(txtName_);

    // Only the button the editor chooses is the default one (OK, then Delete while a term is selected).
    for (QPushButton* b : {cmdAdd_, cmdDelete_, OkButton(), CancelButton()}) b->setAutoDefault(false);
    OkButton()->setDefault(true);
    cmdAdd_->setEnabled(false);
    cmdDelete_->setEnabled(false);

    picker_.Category = new QComboBox(fraSelection_);
    picker_.Category->setObjectName(QStringLiteral("cboOutput"));
    picker_.Elements = new ElementPickList(fraSelection_);
    picker_.Elements->setObjectName(QStringLiteral("lstOutput"));
    picker_.Elements->setMinimumSize(250, 200);
    picker_.CategoryClick = [this] { CboOutputChange(); };
    picker_.ElementClick = [this] { LstOutputClick(); };
    // This picker has no New or Edit button, so just the two reactions are wired.
    ConnectTargetPickList(picker_);
    connect(picker_.Elements, &QListWidget::itemDoubleClicked, this, [this] { LstOutputDblClick(); });
    connect(cmdAdd_, &QPushButton::clicked, this, [this] { CmdAddClick(); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { CmdDeleteClick(); });

    auto* selection = new QGridLayout(fraSelection_);
    selection->addWidget(lblGroup_, 0, 0);
    selection->addWidget(picker_.Category, 0, 1, 1, 2);
    selection->addWidget(picker_.Elements, 1, 0, 1, 3);
    selection->addWidget(cmdAdd_, 2, 0, 1, 2);
    selection->addWidget(cmdDelete_, 2, 2);
    selection->setColumnStretch(2, 1);

    auto* formula = new QGridLayout(fraFormule_);
    for (int i = 0; i < ConditionTermRows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* label = new ElidedLabel(fraFormule_);
        label->setObjectName(QStringLiteral("lblOutput_%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(230);
        label->setAutoFillBackground(true);
        label->setEnabled(false);
        // A QLabel has no clicked signal; eventFilter turns the mouse press into a term selection.
        label->installEventFilter(this);
        lblOutput_[at] = label;

        auto* box = new ValueBox(fraFormule_);
        box->setObjectName(QStringLiteral("txtOnNiveau_%1").arg(i));
        box->setMinimumWidth(120);
        box->setEnabled(false);
        // The inner line edit gets the focus, not the value box, so the filter has to sit there to
        // see FocusIn.
        box->LineEdit()->installEventFilter(this);
        txtOnNiveau_[at] = box;
        WatchValueBox(box);
        connect(box, &ValueBox::ValueChanged, this, [this, i, box] {
            // A disabled box belongs to an empty row or to a term without an editable level. Its
            // tag must not overwrite the level in terms_, and ShowRow relies on this when it
            // disables a box before emptying it.
            if (terms_.Row(i).Used() && box->isEnabled()) terms_.SetLevelTag(i, box->Tag());
        });
        // A spin click selects the term first (the step itself is the box's).
        for (QToolButton* spin : {box->UpButton(), box->DownButton()})
            connect(spin, &QToolButton::pressed, this, [this, i] { SelectTerm(i); });

        cmdCond_[at] = MakeOperatorButton(fraFormule_, QStringLiteral("CmdCond_%1").arg(i));
        cmdLog_[at] = MakeOperatorButton(fraFormule_, QStringLiteral("CmdLog_%1").arg(i));
        connect(cmdCond_[at], &QPushButton::clicked, this, [this, i] { UpdateCond(i, 1); });
        connect(cmdLog_[at], &QPushButton::clicked, this, [this, i] { UpdateLog(i, 1); });

        formula->addWidget(cmdLog_[at], i, 0);
        formula->addWidget(label, i, 1);
        formula->addWidget(cmdCond_[at], i, 2);
        formula->addWidget(box, i, 3);
    }
    formula->setColumnStretch(1, 1);
    formula->setRowStretch(ConditionTermRows, 1);

    fraShema_->setMinimumHeight(56);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(lblName_);
    nameRow->addWidget(txtName_, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(fraSelection_);
    middle->addWidget(fraFormule_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(middle, 1);
    layout->addWidget(fraShema_);
    layout->addLayout(MakeButtonRow());
}

void FrmCond::FormLoad() {
    // 0 is also what CategoryData gives without a choice, so this agrees with the cleared category
    // box below.
    currentKind_ = 0;
    terms_ = ConditionTerms{};
    cmdAdd_->setEnabled(false);
    cmdDelete_->setEnabled(false);
    {
        const QSignalBlocker block(picker_.Category);
        ComboBoxList kinds(*picker_.Category);
        FillKindLists(ElementKind::Condition, &kinds);
        picker_.Category->setCurrentIndex(-1);
    }
    const int index = NewLd();
    // Stays a default record when there is no installation or the index is out of range, such as
    // -1 for an unset NewLd; the form then shows that instead of failing.
    ConditionRec rec;
    if (Inst() && index >= 0 && index < static_cast<int>(Inst()->Conditions.size()))
        rec = Inst()->Conditions[static_cast<std::size_t>(index)];
    ShowRawText(*txtName_, rec.Name.Trimmed());
    terms_.Load(rec);
    // All rows are drawn before one is selected, because selecting a term gives the focus to its
    // value box, which ShowRow must have enabled first.
    for (int i = 0; i < ConditionTermRows; ++i) ShowRow(i);
    // The terms are shown one after the other; each selects itself, so the last one stays selected.
    if (terms_.SelectedRow() >= 0) LblOutputClick(terms_.SelectedRow());
}

// Redraws one row wholly from terms_, for a used row as well as an empty one, so callers can run
// it over all rows after any change.
void FrmCond::ShowRow(int row) {
    const auto at = static_cast<std::size_t>(row);
    const ConditionTermRow& term = terms_.Row(row);
    QLabel* label = lblOutput_[at];
    ValueBox* box = txtOnNiveau_[at];
    if (!term.Used()) {
        label->clear();
        label->setEnabled(false);
        // Disabled before it is emptied: a box that has the focus (Enter on Delete) checks its text when
        // it loses the focus, and an empty text would show the emptied tag's level again.
        box->setEnabled(false);
        box->SetText(std::string());
        box->SetTag(0);
        for (QPushButton* b : {cmdCond_[at], cmdLog_[at]}) {
            b->setText(QString::fromLatin1(EmptyOperatorText));
            b->setEnabled(false);
        }
        HighlightRow(row, false);
        return;
    }
    label->setEnabled(true);
    label->setText(Inst() ? QString::fromStdString(ElementText(*Inst(), term.ElementKind(), term.ElementNumber(), 0, false))
                          : QString());
    const TermLevelRule rule = Inst() ? TermLevelRuleOf(*Inst(), term.Key) : TermLevelRule{};
    // The kind and range are set before the value is shown, so the box shows the level by the rule
    // of this element and not by that of the term the row held before.
    box->SetValueKind(rule.Kind, rule.Min, rule.Max);
    if (rule.Editable) {
        box->setEnabled(true);
        // The box is given the low byte of the level tag: a tag of 0x0105 is shown as 5.
        box->ShowValue(term.LevelTag & 0xFF, term.ElementKind());
    } else {
        // A sensor without a measuring type: nothing to type, the stored level stays as it is.
        box->SetText(std::string());
        // The full tag is kept here, not just its low byte, since nothing is typed that could
        // replace it.
        box->SetTag(term.LevelTag);
        box->setEnabled(false);
    }
    cmdCond_[at]->setEnabled(true);
    cmdLog_[at]->setEnabled(true);
    // A step of 0 is used to show the operators; the buttons' clicks pass 1 to move on to the next
    // one.
    UpdateCond(row, 0);
    UpdateLog(row, 0);
    HighlightRow(row, row == terms_.SelectedRow());
}

void FrmCond::UpdateCond(int row, int spin) {
    if (row < 0 || row >= ConditionTermRows) return;
    // The operator is stepped in terms_ first and the button text read back from there, so that
    // the button shows what WriteBack will store.
    terms_.SetCompare(row, StepCompareOperator(terms_.Row(row).Compare, spin));
    cmdCond_[static_cast<std::size_t>(row)]->setText(QString::fromLatin1(CompareOperatorText(terms_.Row(row).Compare)));
}

void FrmCond::UpdateLog(int row, int spin) {
    if (row < 0 || row >= ConditionTermRows) return;
    terms_.SetLogic(row, StepLogicOperator(terms_.Row(row).Logic, spin));
    cmdLog_[static_cast<std::size_t>(row)]->setText(QString::fromLatin1(LogicOperatorText(terms_.Row(row).Logic)));
}

void FrmCond::HighlightRow(int row, bool selected) {
    QLabel* label = lblOutput_[static_cast<std::size_t>(row)];
    // The colours come from the dialog's palette, not from the label's own, which this method has
    // already changed on earlier calls.
    const QPalette system = palette();
    QPalette p = label->palette();
    // The Window colour is visible because the constructor turned on the label's automatic
    // background fill.
    p.setColor(QPalette::Window, selected ? system.color(QPalette::Highlight) : system.color(QPalette::Base));
    p.setColor(QPalette::WindowText, selected ? system.color(QPalette::Base) : system.color(QPalette::ButtonText));
    label->setPalette(p);
}

void FrmCond::SelectTerm(int row) {
    // Empty rows are refused, so the buttons and lists keep their state.
    if (row < 0 || row >= ConditionTermRows || !terms_.Row(row).Used()) return;
    cmdAdd_->setEnabled(false);
    cmdDelete_->setEnabled(true);
    // A dialog has one default button, so this takes the role from OK and Enter now stands for
    // Delete.
    cmdDelete_->setDefault(true);
    // Selected before the lists are moved, because moving them runs LstOutputClick. The term's
    // element is already in the formula, so CanAdd refuses it there and the method returns before
    // it would clear this selection.
    terms_.Select(row);
    for (int i = 0; i < ConditionTermRows; ++i) HighlightRow(i, i == row);

    // The lists follow the term's element.
    const std::int32_t key = terms_.Row(row).Key;
    const int kind = ElementKeyKind(key);
    // Sensor kinds up to 27 share one group list, where the same number can occur under several
    // kinds. The whole key is therefore compared: number 3 of kind 27 must not match number 3 of
    // another sensor kind.
    if (kind >= ElementKind::SensorUp && kind <= 27) {
        SelectTargetCategory(picker_, ElementKind::SensorGroup);
        SelectTargetElement(picker_, key);
    } else {
        SelectTargetCategory(picker_, kind);
        // This list holds a single kind, so the number in the low byte is enough to find the
        // element.
        SelectTargetElement(picker_, ElementKeyNumber(key), 0xFF);
    }
}

void FrmCond::LblOutputClick(int row) {
    if (row < 0 || row >= ConditionTermRows || !terms_.Row(row).Used()) return;
    // Called directly and not left to the focus event, since a term whose box is disabled gets no
    // focus.
    SelectTerm(row);
    ValueBox* box = txtOnNiveau_[static_cast<std::size_t>(row)];
    // isVisibleTo asks whether the box will show once the dialog does; isVisible would be false
    // while FormLoad runs before the first show.
    if (box->isEnabled() && box->isVisibleTo(this)) {
        box->LineEdit()->setFocus(Qt::OtherFocusReason);
        box->LineEdit()->setCursorPosition(0);
    }
}

void FrmCond::CboOutputChange() {
    const int kind = CategoryData(picker_) & 0xFF;
    // Choosing the same category again keeps the list and its current element. After a deselection
    // the kind is 0, so choosing the former category again does refill.
    if (kind == currentKind_) return;
    FillTargetElements(picker_, kind);
    currentKind_ = kind;
}

void FrmCond::LstOutputClick() {
    // The reaction also runs when the selection is cleared by program; there is no element to
    // judge then.
    if (picker_.Elements->currentRow() < 0) return;
    if (!terms_.CanAdd(ElementData(picker_))) {
        cmdAdd_->setEnabled(false);
        return;
    }
    cmdAdd_->setEnabled(true);
    // The pick is now meant for Add, so the term loses its selection and Delete is turned off.
    // SelectTerm does the reverse.
    terms_.ClearSelection();
    for (int i = 0; i < ConditionTermRows; ++i) HighlightRow(i, false);
    cmdDelete_->setEnabled(false);
}

void FrmCond::LstOutputDblClick() {
    // The same rule as the Add button: no sixth term and no element twice.
    CmdAddClick();
}

void FrmCond::CmdAddClick() {
    if (picker_.Elements->currentRow() < 0) return;
    const int row = terms_.Add(ElementData(picker_));
    // A negative row means that the term was not added, and nothing on screen needs to change.
    if (row < 0) return;
    // Has to come before the selection: it enables the row's value box, which LblOutputClick then
    // focuses so that the level can be typed at once.
    ShowRow(row);
    LblOutputClick(row);
}

void FrmCond::CmdDeleteClick() {
    if (terms_.SelectedRow() < 0) return;
    terms_.Delete();
    // Deleting can affect more than the selected row, so all rows are drawn again from terms_.
    for (int i = 0; i < ConditionTermRows; ++i) ShowRow(i);
    // Stays off when no term is left; otherwise the selection below turns it on again.
    cmdDelete_->setEnabled(false);
    if (terms_.SelectedRow() >= 0) LblOutputClick(terms_.SelectedRow());
}

bool FrmCond::RequiredChoicesMade() const {
    const int first = terms_.FirstTermRow();
    // A first term whose element has no text does not count as a choice. The label is tested
    // because ShowRow put the element's text there.
    return first >= 0 && !lblOutput_[static_cast<std::size_t>(first)]->text().trimmed().isEmpty();
}

bool FrmCond::WriteBack() {
    const int index = NewLd();
    // The record is replaced as a whole, built from terms_ and the name box. Until here the edits
    // live in the form alone, so Cancel has no terms to restore.
    if (Inst() && index >= 0 && index < static_cast<int>(Inst()->Conditions.size()))
        Inst()->Conditions[static_cast<std::size_t>(index)] = terms_.ToRecord(RawTextOf(*txtName_));
    return true;
}

bool FrmCond::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < ConditionTermRows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Labels of empty rows are disabled by ShowRow and do not react to a press.
        if (watched == lblOutput_[at] && event->type() == QEvent::MouseButtonPress && lblOutput_[at]->isEnabled()) {
            LblOutputClick(i);
            break;
        }
        if (watched == txtOnNiveau_[at]->LineEdit() && event->type() == QEvent::FocusIn) {
            // Passes the error state on unchanged and just makes this box the one that a refused
            // OK returns to.
            SetEntryError(EntryError(), txtOnNiveau_[at]);
            // SelectTerm and not LblOutputClick, which would set the focus again and move the
            // cursor to the start of the text.
            SelectTerm(i);
            break;
        }
    }
    // The event is passed on after the selection, so the label or line edit still handles it in
    // its usual way.
    return ElementEditor::eventFilter(watched, event);
}

}  // namespace zeb
