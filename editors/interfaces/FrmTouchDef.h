#pragma once
// FrmTouchDef: the editor of one input interface. It works on a copy of the interface record
// (WorkInterface) and stores it on OK at the address chosen in the address box (WorkAddress), emptying the
// address it was opened at when the interface moved. It shows the interface-level settings (address,
// name, type, audio zone, sensor zone, main IR enable, the installation's ID code) and the panel: the
// picture of the interface type with the 16 key buttons toets(0..15) over it.
//
// The key-function tabs (short and long press, options, preview; sensor, audio and alarm data) are built
// on this form in further source files: they fill the tab strip and the frames FraTab(n) below the
// interface data and implement the refresh hooks of the section "Key panels" (see docs/interfaces.md).

#include <QFrame>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <optional>

#include "editors/functions/ElementEditor.h"
#include "editors/interfaces/TouchDefRules.h"
#include "model/Installation.h"
#include "model/Records.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;

namespace zeb {

class FunctionNameBox;
class ValueBox;

// A key button of the panel: a flat button drawn with its background colour, the key-face picture on
// physical keys and its caption (underlined for a second function, struck through for an inverted input).
class PanelKeyButton : public QPushButton {
    Q_OBJECT
public:
    explicit PanelKeyButton(QWidget* parent = nullptr);

    void SetBackColor(const QColor& colour);
    QColor BackColor() const { return back_; }
    void SetFace(bool face);
    bool HasFace() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_ = Qt::white;
    bool face_ = false;
};

// One of the three outlines of the selection frame around the current key.
class KeyFocusOutline : public QWidget {
    Q_OBJECT
public:
    KeyFocusOutline(const QColor& colour, QWidget* parent);
    QColor Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

class FrmTouchDef : public ElementEditor {
    Q_OBJECT

public:
    explicit FrmTouchDef(const ShellDialogContext& ctx, QWidget* parent = nullptr);
    ~FrmTouchDef() override;

    // ---- form state ----
    const InterfaceRec& WorkInterface() const { return work_; }
    // The sensors, audio zones and alarm-code names as the key panels have them (a copy of the installation
    // taken when the editor opened; OK writes these three tables back, Cancel drops them).
    const Installation& WorkRecords() const { return records_; }
    int WorkAddress() const { return workAddress_; }
    int CurrentKey() const { return currentKey_; }
    bool FormLoading() const { return formLoading_; }

    // ---- panel ----
    PanelKeyButton* Toets(int index) const { return toets_[static_cast<std::size_t>(index)]; }
    QLabel* PicTouchP() const { return picTouchP_; }
    QWidget* PanelFrame() const { return panelFrame_; }
    KeyFocusOutline* PnlToetsfocus(int i) const { return focus_[static_cast<std::size_t>(i)]; }
    QComboBox* CboTypes() const { return cboTypes_; }

    // Selects key index (0..15) and refreshes every panel of the form.
    void toets_Click(int index);
    // Colours keys 0..7 and sets their inverted mark from the key flags.
    void ToonLijnen();
    // Shows the interface-level options for the current type.
    void ToonGeneralData();

    // ---- interface data ----
    QLineEdit* TxtTouchDefAddr() const { return txtAddr_; }
    QLineEdit* TxtTouchDefName() const { return txtName_; }
    QComboBox* CboAudioZone() const { return cboAudioZone_; }
    QComboBox* CboTempZone() const { return cboTempZone_; }
    QCheckBox* ChkIR() const { return chkIR_; }
    QLineEdit* TxtTelto() const { return txtTelto_; }
    QLabel* LblCentral() const { return lblCentral_; }

    // The change of type: the Click of the type list (also run when the program selects an item).
    void CboTypes_Click();

protected:
    // ---- key panels: filled in by the key-function tabs (empty here) ----
    // The tab strip of the current key (keys "<n>a") and its frames FraTab(2..10), one page each.
    QTabBar* TabStrip() const { return tabStrip_; }
    QStackedWidget* FraTabStack() const { return fraTabStack_; }
    QWidget* FraTab(int n) const;
    // Element i is the kind last loaded into the element list of function list i; 255: nothing loaded.
    std::array<int, 3> LastKindShown{255, 255, 255};

    // Defined in FrmTouchDefKeyTabs.cpp, the key-function tabs' own file.
    void FillFunctionKindLists();  // toets_Click steps 2 and 3: the two function-kind lists
    void ToonTabbladen();
    void ToonShortToetsTabs();
    void ToonLongToetsTabs();
    void ToonSensorTabs();
    void ToonSecurityTabs();
    void ToonAudioTabs();
    void ShowKeyRemarks();  // toets_Click step 9: the remark box shows the remark of the current key
    // Builds the tab strip's frames FraTab(n) (called once by the constructor).
    void BuildKeyTabs();

    // Mutable working copy for the key panels.
    InterfaceRec& Work() { return work_; }

    // ---- sensor, audio-zone and alarm-code panels (FrmTouchDefKeyData.cpp) ----
    void BuildSensorPanel(QWidget* sensorFrame, QWidget* temperatureFrame, QWidget* lightFrame);
    void BuildAudioPanel(QWidget* frame);
    void BuildAlarmPanel(QWidget* frame);
    void FillKeyDataLists();  // the lists filled once when the form loads
    void CboSens_Click();
    void CboSens_Step();      // an arrow key in the sensor-type list
    void TxtSensorName_Change();
    void TxtSensorName_LostFocus();
    void SensorValue_Changed(ValueBox* box);
    void TemperatureOutput_Click(int which);
    void CboLightFnc_Click();
    void CboLightLd_Change();
    void TxtAudName_Change();
    void TxtAudName_LostFocus();
    void TxtAudVQXSystem_Changed();
    void CboGalaxy_Click();
    void TxtSec_Change();
    void TxtSec_LostFocus();
    bool KeyDataEvent(QObject* watched, QEvent* event);

    // ---- key-function panels (FrmTouchDefKeyTabs.cpp) ----
    void TabStrip_Click();
    void CboFunc_Click(int index);
    void CboFuncName_Change(int index);
    void CmdNewFunction_Click(int index);
    void CmdEditFunction_Click(int index);
    void CmdCopyFunction_Click(int index);
    void ChkFuncBut_Click();
    void ChkFuncRC_Click();
    void ChkInvert_Click();
    void TxtFuncEngr_Change(bool top);
    void TxtFuncComment_Change();

    // ---- ElementEditor ----
    void FormLoad() override;
    bool WriteBack() override;
    bool ClearsCentralUpToDate() const override { return false; }
    void CancelElement() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildInterfaceData(QWidget* parent);
    void BuildPanel(QWidget* parent);
    void FillTypeList();
    void FillZoneLists();
    void RefreshForType();
    void RefuseType();
    void ShowPanelPicture();
    void LayoutPanelKeys();
    void AddressLostFocus(QWidget* nowFocused);
    void NameLostFocus();
    void CboAudioZone_Click();
    void CboTempZone_Click();
    void ChkIR_Click();
    bool HandleArrowKey(int key);
    void ShowSelectionFrame();

    InterfaceRec work_;
    QMetaObject::Connection focusWatch_;  // dropped by the destructor, before the base's part goes
    bool rebuiltEveryLoad_ = false;  // an interface built into the unit (IsRebuiltEveryLoad)
    int workAddress_ = 0;
    int currentKey_ = 0;
    bool formLoading_ = false;
    PanelKeyViews keyViews_{};

    QGroupBox* fraTPdata_ = nullptr;
    QLineEdit* txtAddr_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLabel* lblAudioZone_ = nullptr;
    QComboBox* cboAudioZone_ = nullptr;
    QLabel* lblTempZone_ = nullptr;
    QLabel* lblCentral_ = nullptr;
    QComboBox* cboTempZone_ = nullptr;
    QCheckBox* chkIR_ = nullptr;
    QLabel* lblTelto_ = nullptr;
    QLineEdit* txtTelto_ = nullptr;

    QGroupBox* fraTypes_ = nullptr;
    QWidget* panelFrame_ = nullptr;
    QComboBox* cboTypes_ = nullptr;
    QLabel* picTouchP_ = nullptr;
    std::array<PanelKeyButton*, panels::KeyCount> toets_{};
    std::array<KeyFocusOutline*, 3> focus_{};

    // Key-function panels.
    void BuildFunctionPanel(int index, QWidget* frame);
    void BuildOptionPanel(QWidget* frame);
    void BuildPreviewPanel(QWidget* frame);
    bool HasTab(const char* key) const;
    void RemoveTab(const char* key);
    void SelectTab(const char* key);
    void SelectFunctionKind(int index, int kind);
    void ShowFunctionSummary(int index, int kind);
    void RemoveTransparentKinds();
    void AppendTransparentKinds();
    void SetKeyUnderline(bool on);
    std::array<QComboBox*, 2> cboFunc_{};
    std::array<FunctionNameBox*, 2> cboFuncName_{};
    std::array<QLabel*, 2> lblFuncName_{};
    std::array<QPushButton*, 2> cmdNew_{}, cmdEdit_{}, cmdCopy_{};
    std::array<QPlainTextEdit*, 2> txtPreview_{};
    std::array<QLabel*, 2> lblOptionsType_{};
    QLabel* fraToetsFunctie_ = nullptr;
    QLabel* lblButton_ = nullptr;
    QCheckBox* chkFuncBut_ = nullptr;
    QCheckBox* chkFuncRC_ = nullptr;
    QCheckBox* chkInvert_ = nullptr;
    QLabel* lblEngraving_ = nullptr;
    QLineEdit* txtEngrTop_ = nullptr;
    QLineEdit* txtEngrDown_ = nullptr;
    QLabel* lblFncComment_ = nullptr;
    QPlainTextEdit* txtFuncComment_ = nullptr;

    QTabBar* tabStrip_ = nullptr;
    QStackedWidget* fraTabStack_ = nullptr;
    std::array<QWidget*, 11> fraTab_{};

    // Sensor, audio-zone and alarm-code panels.
    struct SensorStepOrigin {
        ButtonRec Key;
        std::array<SensorRec, SensorCount> Sensors;
    };
    void ApplySensorType(bool stepping);
    void ShowSensorTemperatures(SensorRec& sensor);
    void ShowSensorLevels(SensorRec& sensor);
    void FillLightElementList(int kind);
    void RebuildSensorTabs(const char* dataTab);
    void ShowAlarmCodeLabels();
    ButtonRec& KeyRec();  // the key record of the current key
    Installation records_;
    std::optional<SensorStepOrigin> sensorStepOrigin_;
    int LastLightKind = 0;
    bool showingKeyData_ = false;
    QComboBox* cboSens_ = nullptr;
    QLabel* lblSensorName_ = nullptr;
    QLineEdit* txtSensorName_ = nullptr;
    QLabel* lblCompensatie_ = nullptr;
    ValueBox* txtCompensatie_ = nullptr;
    QLabel* lblDagT_ = nullptr;
    ValueBox* txtDagTemp_ = nullptr;
    QLabel* lblNachtT_ = nullptr;
    ValueBox* txtNachtTemp_ = nullptr;
    std::array<QLabel*, 3> lblTempOutput_{};      // LblHeat, LblCool, LblAnalog
    std::array<QComboBox*, 3> cboTempOutput_{};   // cboHeatR, cboCoolR, CboAnalog
    QComboBox* cboLightFnc_ = nullptr;
    QComboBox* cboLightLd_ = nullptr;
    std::array<ValueBox*, 2> txtLightOn_{};
    QLabel* lblAudName_ = nullptr;
    QLineEdit* txtAudName_ = nullptr;
    QLabel* lblAudVQXSystem_ = nullptr;
    ValueBox* txtAudVQXSystem_ = nullptr;
    QLabel* lblAudVQXZone_ = nullptr;
    QLineEdit* txtAudVQXZone_ = nullptr;
    QLabel* lblSecNr_ = nullptr;
    QComboBox* cboGalaxy_ = nullptr;
    QLabel* lblSecName_ = nullptr;
    QLineEdit* txtSec_ = nullptr;
};

// Registers FrmTouchDef with the editor dispatch (element kind 100). The context must outlive the
// registration.
void RegisterInterfaceEditor(const ShellDialogContext& ctx);

}  // namespace zeb
