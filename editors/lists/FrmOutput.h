#pragma once
// The output-module editor: one relay module, dimmer module or motor interface with its type, name and
// outputs (name, icon, room, power, and the dimmer ramp or motor pulse time). It edits a working copy of
// the module (OutputModuleEditing) and stores it on OK.
//
// Opening: the opener sets NewGroup, NewFnc and NewLd (and, through the editor dispatch, Action) before it
// shows the editor. NewGroup 1 ("All"): NewFnc is the output's kind (1 relay, 2 dimmer, 103 motor output)
// and NewLd its number from 1; the editor then edits the module that carries it with that output's row
// selected. Any other group: NewLd is the module index. An opening that names no module (a not-connected
// output, an output that no module carries) closes the editor at once.

#include <QVariant>

#include <array>
#include <memory>
#include <optional>

#include "editors/functions/ElementEditor.h"
#include "editors/lists/OutputModuleLogic.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zeb {

class ValueBox;

class FrmOutput : public ElementEditor {
    Q_OBJECT
    Q_PROPERTY(QVariant NewGroup MEMBER newGroup_)

public:
    explicit FrmOutput(const ShellDialogContext& ctx, QWidget* parent = nullptr);
    ~FrmOutput() override;

    // The module being edited (-1 before the load or when the opening named none) and its working state.
    int ModuleIndex() const { return editing_ ? editing_->ModuleIndex() : -1; }
    const OutputModuleEditing* Editing() const { return editing_.get(); }
    int SelectedOutput() const { return editing_ ? editing_->SelectedOutput : 0; }

    // The row, icon and picture routines, public as the form's own were.
    void SetDefaults();
    void SetScreenIcons();

    // Selects an output row (a click on its number button).
    void ToetsClick(int index);

    QComboBox* TypeList() const { return cmbType_; }
    QLineEdit* ModuleNameBox() const { return txtName_; }
    QLineEdit* AddressBox() const { return txtAddress_; }
    QPushButton* NumberButton(int i) const { return toets_[static_cast<std::size_t>(i)]; }
    QLabel* NumberLabel(int i) const { return lblNbr_[static_cast<std::size_t>(i)]; }
    QLineEdit* OutputName(int i) const { return txtNameOut_[static_cast<std::size_t>(i)]; }
    QComboBox* IconList(int i) const { return cmbLoad_[static_cast<std::size_t>(i)]; }
    QComboBox* RoomList(int i) const { return cmbRoom_[static_cast<std::size_t>(i)]; }
    QPushButton* RoomButton(int i) const { return cmdRoom_[static_cast<std::size_t>(i)]; }
    ValueBox* PowerBox() const { return txtPower_; }
    ValueBox* RampBox() const { return txtRamp_; }
    ValueBox* PulseBox() const { return txtPulse_; }
    QLabel* Picture() const { return imgType_; }
    QFrame* PictureFrame() const { return fraType_; }
    QFrame* FocusFrame() const { return pnlToetsfocus_; }

protected:
    void FormLoad() override;
    bool WriteBack() override;
    void CancelElement() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CmbTypeChange();
    void ApplyTypeToWindow();
    void ShowModuleImage();
    void ArrangeOutputRows();
    void ShowClassFields();
    void NumberRows();
    void ShowOutputNames();
    void FillRoomLists();
    void CmbLoadChange(int i);
    void CmbRoomChange(int i);
    void CmdRoomClick(int i);
    void SetRowLook(int i, bool highlighted);
    // A record text in a name box: shown without its surrounding blanks, with the field's bytes kept beside
    // it, so that a box the installer left as it was stores the field unchanged (RawTextOf).
    static void ShowStoredText(QLineEdit& box, std::string_view field);
    void StoreValue(ValueBox* box);
    int RowOf(QObject* control) const;
    bool ClampTypedValue(ValueBox* box);
    void OnFocusChanged(QWidget* old, QWidget* now);
    QMetaObject::Connection focusWatch_;  // dropped by the destructor, before the base's part goes

    QVariant newGroup_;
    std::unique_ptr<OutputModuleEditing> editing_;
    bool showingValues_ = false;
    // The box whose typed number lay beyond its limits and was brought to the limit when it was left.
    ValueBox* clampedBox_ = nullptr;

    QGroupBox* fraAddress_;
    QLineEdit* txtAddress_;
    QGroupBox* fraName_;
    QLineEdit* txtName_;
    QGroupBox* fraTypes_;
    QComboBox* cmbType_;
    QFrame* fraType_;
    QLabel* imgType_;
    QFrame* pnlToetsfocus_;
    QGroupBox* fraNameOut_;
    QLabel* lblOutpName_;
    QLabel* lblLoad_;
    QLabel* lblRoom_;
    std::array<QPushButton*, 8> toets_{};
    std::array<QLabel*, 8> lblNbr_{};
    std::array<QLineEdit*, 8> txtNameOut_{};
    std::array<QComboBox*, 8> cmbLoad_{};
    std::array<QComboBox*, 8> cmbRoom_{};
    std::array<QPushButton*, 8> cmdRoom_{};
    QTabWidget* tabOut_;
    QLabel* lblPower_;
    ValueBox* txtPower_;
    QLabel* lblRamp_;
    ValueBox* txtRamp_;
    QLabel* lblPulse_;
    ValueBox* txtPulse_;
};

// Opens the output-module editor modally over parent with the opening parameters written in the order
// NewGroup, NewFnc, NewLd (and Action when given). True when it was closed with OK.
bool ShowOutputEditor(const ShellDialogContext& ctx, int newGroup, int newFnc, int newLd,
                      std::optional<int> action = std::nullopt, QWidget* parent = nullptr);

// Registers the editor with the editor dispatch under "FrmOutput" (the list window opens it from there) and
// lets the main window's tree open it on a relay, dimmer or motor output (a double click). The context must
// outlive the registration.
void RegisterOutputEditor(const ShellDialogContext& ctx);

}  // namespace zeb
