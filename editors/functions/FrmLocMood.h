#pragma once
// The editor of a local mood (kind 8) or a timed local mood (kind 9): up to ten steps, each a target with
// its level and, in a timed mood, its delay after the step before; the mood's name, room, icon and its
// Toggle (local) or Repeat (timed) check box. The rows live in MoodStepRows; the window shows them.

#include <array>

#include "editors/functions/ElementEditor.h"
#include "editors/functions/MoodSteps.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zeb {

class RowLabel;

class FrmLocMood : public ElementEditor {
    Q_OBJECT
public:
    static constexpr int RowCapacity = 10;

    explicit FrmLocMood(const ShellDialogContext& ctx, QWidget* parent = nullptr);

    const MoodStepRows& Rows() const { return rows_; }
    int SelectedRow() const { return selectedRow_; }
    bool Timed() const { return NewFnc() == 9; }

    // The row controls (tests and the caption table use their names).
    RowLabel* RowTarget(int row) const { return lblOutput_[static_cast<size_t>(row)]; }
    ValueBox* RowLevel(int row) const { return txtOnNiveau_[static_cast<size_t>(row)]; }
    ValueBox* RowDelay(int row) const { return txtDelay_[static_cast<size_t>(row)]; }
    QLabel* RowTotal(int row) const { return lblTotal_[static_cast<size_t>(row)]; }

    // The installer's actions, as the controls run them.
    void SelectLocalMoodRow(int row);
    void PickElement(int listRow);  // lstOutput_Click
    void CmdAddClick();
    void CmdDeleteClick();

protected:
    void FormLoad() override;
    bool RequiredChoicesMade() const override;
    bool WriteBack() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CboOutputClick();
    void ShowRow(int row);
    void ShowAllRows();
    void UpdateEventStartTimes();
    void ShowTargetInLists(int kind, int number);
    void UnhighlightSelection();
    bool LevelEditable(int kind, int number) const;

    MoodStepRows rows_{RowCapacity};
    int selectedRow_ = 0;
    int currentGroup_ = 0;

    QGroupBox* fraName_;
    QLineEdit* txtName_;
    QComboBox* cmbRoom_;
    QPushButton* cmdRoom_;
    QComboBox* cmbLoad_;
    QCheckBox* chkToggle_;
    QGroupBox* fraFunction_;
    QComboBox* cboOutput_;
    QListWidget* lstOutput_;
    QGroupBox* fraOutput_;
    std::array<QLabel*, 3> lblDelay_{};        // index 1 and 2 used
    std::array<QLabel*, 3> lblTotalLabel_{};   // index 1 and 2 used
    std::array<RowLabel*, RowCapacity> lblOutput_{};
    std::array<ValueBox*, RowCapacity> txtOnNiveau_{};
    std::array<ValueBox*, RowCapacity> txtDelay_{};
    std::array<QLabel*, RowCapacity> lblTotal_{};
    QPushButton* cmdAdd_;
    QPushButton* cmdDelete_;
};

}  // namespace zeb
