#pragma once
// The condition editor (kind 60): the name and up to five terms. A term tests one element (an output, a
// mood, a flag, a clock function, a sensor function or a sensor's measured level) against a level with a
// compare operator and joins the terms before it with OR or AND. The installer picks an element in the
// kind and element lists and adds it; a term's row holds its name, its level box and the two operator
// buttons. The rules of the rows live in ConditionTerms.h.

#include <array>

#include "editors/functions/ConditionTerms.h"
#include "editors/functions/ElementEditor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zeb {

class ValueBox;

class FrmCond : public ElementEditor {
    Q_OBJECT

public:
    explicit FrmCond(const ShellDialogContext& ctx, QWidget* parent = nullptr);

    QLineEdit* NameBox() const { return txtName_; }
    QComboBox* KindList() const { return picker_.Category; }
    QListWidget* ElementList() const { return picker_.Elements; }
    QPushButton* AddButton() const { return cmdAdd_; }
    QPushButton* DeleteButton() const { return cmdDelete_; }
    QLabel* TermLabel(int row) const { return lblOutput_[static_cast<std::size_t>(row)]; }
    ValueBox* TermLevel(int row) const { return txtOnNiveau_[static_cast<std::size_t>(row)]; }
    QPushButton* CompareButton(int row) const { return cmdCond_[static_cast<std::size_t>(row)]; }
    QPushButton* LogicButton(int row) const { return cmdLog_[static_cast<std::size_t>(row)]; }
    const ConditionTerms& Terms() const { return terms_; }

    // The operator buttons' steps (spin 1 up, 2 down, other values only show the value).
    void UpdateCond(int row, int spin);
    void UpdateLog(int row, int spin);

    // The term row clicked (lblOutput_Click).
    void LblOutputClick(int row);

protected:
    void FormLoad() override;
    bool RequiredChoicesMade() const override;
    bool WriteBack() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows row i as the terms hold it (an empty row: blank, "-" and disabled).
    void ShowRow(int row);
    void SelectTerm(int row);
    void HighlightRow(int row, bool selected);
    void CboOutputChange();
    void LstOutputClick();
    void LstOutputDblClick();
    void CmdAddClick();
    void CmdDeleteClick();

    ConditionTerms terms_;
    int currentKind_ = 0;

    QLabel* lblName_;
    QLineEdit* txtName_;
    QGroupBox* fraSelection_;
    QLabel* lblGroup_;
    TargetPickList picker_{};
    QPushButton* cmdAdd_;
    QPushButton* cmdDelete_;
    QGroupBox* fraFormule_;
    std::array<QLabel*, ConditionTermRows> lblOutput_{};
    std::array<ValueBox*, ConditionTermRows> txtOnNiveau_{};
    std::array<QPushButton*, ConditionTermRows> cmdCond_{};
    std::array<QPushButton*, ConditionTermRows> cmdLog_{};
    QGroupBox* fraShema_;
};

}  // namespace zeb
