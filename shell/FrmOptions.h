#pragma once
// The options dialog: the installation-wide settings (site and installer, the central-unit model, the
// relays delay and the long-press time, the no-action timer and its alarm, the automatic start function,
// the workdays, the language, daylight saving, heating, cooling and sensor settings). Nothing reaches
// the installation before OK; OK copies the controls into it in one pass.

#include <QDialog>

#include <array>
#include <map>

#include "shell/ShellDialogs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zeb {

class ValueBox;

class FrmOptions : public QDialog {
    Q_OBJECT

public:
    // Loads the dialog from the installation's current values.
    explicit FrmOptions(const ShellDialogContext& ctx, QWidget* parent = nullptr);

    // The model the model buttons chose (the installation's model until a button is clicked).
    int SelectedModel() const { return selectedModel_; }

    // Controls, for the program's tests.
    QTabWidget* Tabs() const { return tabOption_; }
    QLineEdit* NameBox(int i) const { return txtName_[static_cast<std::size_t>(i - 1)]; }
    QPlainTextEdit* AddressBox(int i) const { return txtAddress_[static_cast<std::size_t>(i - 1)]; }
    QRadioButton* ModelButton(int model) const;
    ValueBox* DelayBox() const { return txtDelay_; }
    ValueBox* LongPressBox(int i) const { return txtLongPress_[static_cast<std::size_t>(i)]; }
    ValueBox* NoActionBox() const { return txtActieDelay_; }
    ValueBox* DeltaBox() const { return txtDeltaWarmCool_; }
    ValueBox* FreezeBox() const { return txtFreeze_; }
    ValueBox* AnalogBox() const { return txtAnalog_; }
    ValueBox* LightBox() const { return txtLight_; }
    ValueBox* HumidityBox() const { return txtHum_; }
    QComboBox* LanguageList() const { return cboTaal_; }
    QComboBox* HeatingList() const { return cmbHeat_; }
    QComboBox* CoolingList() const { return cmbCool_; }
    QComboBox* ServiceKindList() const { return cboService_; }
    QComboBox* ServiceElementList() const { return cboServiceLd_; }
    QComboBox* StartKindList() const { return cboStartFnc_; }
    QComboBox* StartElementList() const { return cboStartLd_; }
    QCheckBox* WorkdayBox(int i) const { return chkWorkday_[static_cast<std::size_t>(i)]; }
    QCheckBox* SummerBox() const { return chkSummerAuto_; }
    QPushButton* OkButton() const { return cmdOk_; }
    QPushButton* CancelButton() const { return cmdCancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSystemTab();
    void BuildOptionTab();
    void BuildSensorTab();
    void FormLoad();

    void OptSystemClick(int index);
    void SelectModelButton(int model);
    void CmdOkClick();

    // The long-press rule of the row that edits the time (which row depends on the model at opening).
    void LongPressChanged(int row);
    // A relays delay typed above the highest delay becomes the highest (the 2 ms byte would not hold it).
    void ClampTypedDelay();
    // Runs a value box's validation when its text was typed but not yet checked.
    void ValidatePendingEntries();

    void CboServiceChange();
    void CboStartFncChange();
    void NewElementOf(QComboBox& kindList, QComboBox& elementList);
    void EditElementOf(QComboBox& kindList, QComboBox& elementList);

    ShellDialogContext ctx_;
    int selectedModel_ = 0;
    int lastServiceKind_ = 255;
    bool directInputsRow_ = false;  // QUILLA and TERRAX: the direct-inputs row edits the long press
    bool inLongPressRule_ = false;
    // Whether the installer has chosen in the start function's or the no-action alarm's kind list since the
    // load, directly or through New or Edit (ElementSelector::ChosenIn). A choice in an element list leaves
    // an element selected, which OK stores in any case.
    bool startChosenIn_ = false;
    bool serviceChosenIn_ = false;

    QTabWidget* tabOption_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;

    std::array<QGroupBox*, 2> fraUser_{};
    std::array<QLabel*, 2> lblName_{};
    std::array<QLineEdit*, 2> txtName_{};
    std::array<QLabel*, 2> lblAddress_{};
    std::array<QPlainTextEdit*, 2> txtAddress_{};
    QGroupBox* fraSystem_ = nullptr;
    QButtonGroup* modelGroup_ = nullptr;
    std::map<int, QRadioButton*> optSystem_;

    QGroupBox* fraSpecial_ = nullptr;
    QLabel* lblDelay_ = nullptr;
    ValueBox* txtDelay_ = nullptr;
    std::array<QLabel*, 2> lblLongPress_{};
    std::array<ValueBox*, 2> txtLongPress_{};
    QGroupBox* fraSocial_ = nullptr;
    QLabel* lblActieDelay_ = nullptr;
    ValueBox* txtActieDelay_ = nullptr;
    QLabel* lblService_ = nullptr;
    QComboBox* cboService_ = nullptr;
    QComboBox* cboServiceLd_ = nullptr;
    QPushButton* cmdNewService_ = nullptr;
    QPushButton* cmdEditService_ = nullptr;
    QLabel* lblStart_ = nullptr;
    QComboBox* cboStartFnc_ = nullptr;
    QComboBox* cboStartLd_ = nullptr;
    QPushButton* cmdNewStart_ = nullptr;
    QPushButton* cmdEditStart_ = nullptr;
    QGroupBox* fraWorkdays_ = nullptr;
    std::array<QCheckBox*, 7> chkWorkday_{};
    QGroupBox* fraLanguage_ = nullptr;
    QComboBox* cboTaal_ = nullptr;
    QCheckBox* chkSummerAuto_ = nullptr;

    QGroupBox* fraTemp_ = nullptr;
    QLabel* lblHeat_ = nullptr;
    QComboBox* cmbHeat_ = nullptr;
    QLabel* lblCool_ = nullptr;
    QComboBox* cmbCool_ = nullptr;
    QLabel* lblDeltaWarmCool_ = nullptr;
    ValueBox* txtDeltaWarmCool_ = nullptr;
    QLabel* lblFreeze_ = nullptr;
    ValueBox* txtFreeze_ = nullptr;
    QGroupBox* fraAnalog_ = nullptr;
    QLabel* lblAnalog_ = nullptr;
    ValueBox* txtAnalog_ = nullptr;
    QGroupBox* fraOther_ = nullptr;
    QLabel* lblLight_ = nullptr;
    ValueBox* txtLight_ = nullptr;
    QLabel* lblHum_ = nullptr;
    ValueBox* txtHum_ = nullptr;
};

}  // namespace zeb
