#pragma once
// The room dialog: edits one room of the touch screen (kind 101): its name, its audio zone and five sensor
// zones. One of the element editors: the opener sets NewLd (the room, 0 to 14), NewFnc (101) and Action
// (1 new, 2 copy, 3 edit) before showing it; it reads them when it is shown.

#include <QDialog>
#include <QVariant>

#include <array>

#include "model/Records.h"
#include "shell/ShellDialogs.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zeb {

class FrmRoom : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QVariant NewLd MEMBER newLd_)
    Q_PROPERTY(QVariant NewFnc MEMBER newFnc_)
    Q_PROPERTY(QVariant Action MEMBER action_)

public:
    explicit FrmRoom(const ShellDialogContext& ctx, QWidget* parent = nullptr);

    QLineEdit* NameBox() const { return txtFunction_; }
    QComboBox* AudioList() const { return cboAudio_; }
    QComboBox* SensorList(int i) const { return cboSens_[static_cast<std::size_t>(i)]; }

public slots:
    // Cancel, Escape and the close box.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormLoad();
    void CmdOkClick();
    // The room the dialog edits, or -1 for an index outside the rooms.
    int RoomIndex() const;

    ShellDialogContext ctx_;
    QVariant newLd_;
    QVariant newFnc_;
    QVariant action_;
    bool loaded_ = false;
    RoomRec roomCopy_;

    QGroupBox* fraName_;
    QLineEdit* txtFunction_;
    QGroupBox* fraData_;
    QLabel* lblAudio_;
    QComboBox* cboAudio_;
    QLabel* lblSens_;
    std::array<QComboBox*, 5> cboSens_{};
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
};

}  // namespace zeb
