#pragma once
// The two-target function editor: process (kind 3), If-Then-Else (4), motor (6) and fan (7) functions.
// Two target panels (1 and 2), each a category list, an element list, the chosen target's name, New and
// Edit and a value box; a name box; and a third selector: the condition of an If-Then-Else function (with
// its own category list and New and Edit), the effect of a process function or the mode of a fan. A
// motor shows the room and icon of panel 2's target. An If-Then-Else target or condition that its list does
// not show goes back as stored until the installer chooses in its panel or selector. The rules live in
// TwoFunctionRules.h.

#include <array>

#include "editors/functions/ElementEditor.h"
#include "editors/functions/TwoFunctionRules.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zeb {

class ValueBox;

class FrmTwoFunction : public ElementEditor {
    Q_OBJECT

public:
    explicit FrmTwoFunction(const ShellDialogContext& ctx, QWidget* parent = nullptr);

    // Panels are numbered 1 and 2, as the controls are.
    QComboBox* CategoryList(int panel) const { return Panel(panel).Category; }
    QListWidget* ElementList(int panel) const { return Panel(panel).Elements; }
    QLabel* ChosenLabel(int panel) const { return Panel(panel).Chosen; }
    QPushButton* NewButton(int panel) const { return Panel(panel).New; }
    QPushButton* EditButton(int panel) const { return Panel(panel).Edit; }
    ValueBox* Box(int panel) const { return boxes_[static_cast<std::size_t>(panel - 1)]; }
    QComboBox* ConditionCategoryList() const { return cboCondFnc_; }
    QComboBox* SelectorList() const { return cboCondName_; }
    QPushButton* NewConditionButton() const { return cmdNewCond_; }
    QPushButton* EditConditionButton() const { return cmdEditCond_; }
    QComboBox* RoomList() const { return cmbRoom_; }
    QComboBox* IconList() const { return cmbLoad_; }

protected:
    void FormLoad() override;
    bool RequiredChoicesMade() const override;
    bool WriteBack() override;
    PendingEntry PendingEntryOrder() const override { return PendingEntry::Last; }

private:
    TargetPickList& Panel(int panel) { return panels_[static_cast<std::size_t>(panel - 1)]; }
    const TargetPickList& Panel(int panel) const { return panels_[static_cast<std::size_t>(panel - 1)]; }
    int Kind() const;
    // The box rule of a panel for the editor's kind.
    PanelBoxRule BoxRule(int panel) const;

    void ShowVariant();
    void CboOutputClick(int panel);
    void LstOutputClick(int panel);
    void CboCondFncClick();
    void CmdNewCondClick();
    void CmdEditCondClick();
    void RefreshCondition(int kind, int number);
    // The chosen element of a panel (none without a selection).
    std::optional<PanelTarget> ChosenTarget(int panel) const;

    // The panels the installer has not chosen in since the load (TwoFunctionChoice::Untouched).
    std::array<bool, 2> untouched_{};
    // Whether the installer has not chosen a condition category since the load, directly or through New
    // (TwoFunctionChoice::ConditionUntouched). A choice in the element list leaves a condition selected,
    // which OK stores in any case.
    bool conditionUntouched_ = false;
    std::array<TargetPickList, 2> panels_{};
    std::array<QGroupBox*, 2> fraOutput_{};
    std::array<QLabel*, 2> lblFunction_{};
    std::array<QLabel*, 2> lblOutpName_{};
    std::array<ValueBox*, 2> boxes_{};

    QGroupBox* fraFunction_;
    QLineEdit* txtFunction_;
    QLabel* lblCond_;
    QComboBox* cboCondFnc_;
    QComboBox* cboCondName_;
    QPushButton* cmdNewCond_;
    QPushButton* cmdEditCond_;
    QLabel* lblRoom_;
    QComboBox* cmbRoom_;
    QLabel* lblLoad_;
    QComboBox* cmbLoad_;
};

}  // namespace zeb
