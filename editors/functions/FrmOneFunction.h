#pragma once
// The one-target function editor: transparent functions (kind 11), timed functions (5, the staircase
// timer) and motion detectors (12). A name, a target chosen by category and element (with New and Edit
// for targets that have editors), and for kinds 5 and 12 the target's level and a delay in seconds; the
// target's room and icon are shown, not edited.

#include "editors/functions/ElementEditor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zeb {

class ValueBox;

class FrmOneFunction : public ElementEditor {
    Q_OBJECT

public:
    explicit FrmOneFunction(const ShellDialogContext& ctx, QWidget* parent = nullptr);

    QLineEdit* NameBox() const { return txtFunction_; }
    QComboBox* CategoryList() const { return cboOutput_; }
    QListWidget* ElementList() const { return lstOutput_; }
    QLabel* TargetLabel() const { return lblOutput_; }
    ValueBox* LevelBox() const { return txtOnNiveau_; }
    ValueBox* DelayBox() const { return txtDelay_; }
    QComboBox* RoomList() const { return cmbRoom_; }
    QComboBox* IconList() const { return cmbLoad_; }
    QPushButton* NewButton() const { return cmdNew_; }
    QPushButton* EditButton() const { return cmdEdit_; }
    int CurrentKind() const { return currentKind_; }

protected:
    void FormLoad() override;
    bool RequiredChoicesMade() const override;
    bool WriteBack() override;

private:
    void CboOutputClick();
    void LstOutputClick();
    void ValidateDelay();
    void ValidateLevel();
    void EnableValueBoxes(bool enabled);

    int currentKind_ = 0;
    TargetPickList pick_;

    QGroupBox* fraName_;
    QLineEdit* txtFunction_;
    QGroupBox* fraOutput_;
    QLabel* lblFunction_;
    QComboBox* cboOutput_;
    QListWidget* lstOutput_;
    QLabel* lblOutpName_;
    QLabel* lblOutput_;
    QPushButton* cmdNew_;
    QPushButton* cmdEdit_;
    ValueBox* txtOnNiveau_;
    ValueBox* txtDelay_;
    QLabel* lblRoom_;
    QComboBox* cmbRoom_;
    QLabel* lblLoad_;
    QComboBox* cmbLoad_;
};

}  // namespace zeb
