#pragma once
// The editor of a general mood (kind 10): the state of every named relay output (On, Off, Uncoupled) and
// the level of every named dimmer output, set for the selected outputs of each list at once, and up to
// five extra functions with their levels. The states are a working copy (GeneralMoodOutputs) and the
// rows a MoodStepRows; OK writes the whole record.

#include <array>

#include "editors/functions/ElementEditor.h"
#include "editors/functions/GeneralMoodOutputs.h"
#include "editors/functions/MoodSteps.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zeb {

class RowLabel;

class FrmGenMood : public ElementEditor {
    Q_OBJECT
public:
    static constexpr int RowCapacity = 5;

    explicit FrmGenMood(const ShellDialogContext& ctx, QWidget* parent = nullptr);

    // The list text of an output (relays: fnc 1; dimmers: any other value).
    QString MakeText(int fnc, int nr) const;

    const GeneralMoodOutputs& Outputs() const { return outputs_; }
    const MoodStepRows& Rows() const { return rows_; }
    int SelectedRow() const { return selectedRow_; }

    // Controls of the output tabs (index 0 relays, 1 dimmers) and of the rows.
    QListWidget* OutputList(int index) const { return lstOutput_[static_cast<size_t>(index)]; }
    QLabel* OutputName(int index) const { return lblOutputRD_[static_cast<size_t>(index)]; }
    ValueBox* OutputValue(int index) const { return txtOnNiveauRD_[static_cast<size_t>(index)]; }
    QCheckBox* Uncoupled(int index) const { return chkUncoupled_[static_cast<size_t>(index)]; }
    RowLabel* RowTarget(int row) const { return lblOutput_[static_cast<size_t>(row)]; }
    ValueBox* RowLevel(int row) const { return txtOnNiveau_[static_cast<size_t>(row)]; }

    // The installer's actions, as the controls run them.
    void ShowGeneralMoodSelection(int listKind);
    void ChkUncoupledClick(int index);
    void SelectGeneralMoodRow(int row);
    void CboFncGroupClick();
    void CboFncNameClick();
    void CmdAddClick();
    void CmdDeleteClick();

protected:
    void FormLoad() override;
    bool WriteBack() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyGeneralMoodValue(int listKind, int level);
    void OutputValueChanged(int index);
    void AddGeneralMoodRow(int row, int kind, int number, int level);
    void ShowRow(int row);
    void RowClicked(int row);
    void TabChanged(int index);

    GeneralMoodOutputs outputs_;
    MoodStepRows rows_{RowCapacity};
    int selectedRow_ = 0;
    int currentGroup_ = 0;
    int shownTab_ = 0;
    bool loading_ = false;

    QGroupBox* fraFunction_;
    QLineEdit* txtName_;
    QComboBox* cmbRoom_;
    QPushButton* cmdRoom_;
    QComboBox* cmbLoad_;
    QTabWidget* fraOutput_;
    std::array<QListWidget*, 2> lstOutput_{};
    std::array<QLabel*, 2> lblOutputRD_{};
    std::array<ValueBox*, 2> txtOnNiveauRD_{};
    std::array<QCheckBox*, 2> chkUncoupled_{};
    QComboBox* cboFncGroup_;
    QComboBox* cboFncName_;
    QPushButton* cmdAdd_;
    QPushButton* cmdDelete_;
    std::array<RowLabel*, RowCapacity> lblOutput_{};
    std::array<ValueBox*, RowCapacity> txtOnNiveau_{};
};

}  // namespace zeb
