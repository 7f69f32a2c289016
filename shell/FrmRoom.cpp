#include "shell/FrmRoom.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/Reset.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/TypingLimit.h"
#include "model/ui/WaitPointer.h"
#include "shell/DialogText.h"
#include "shell/FrmName.h"
#include "shell/SelectorRules.h"
#include "texts/ElementLists.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

// The name box shows the whole stored name (25 characters); the installer types at most 20.
constexpr int NameLength = static_cast<int>(decltype(RoomRec::Name)::Size);
constexpr int TypedNameLength = 20;

// Fills a zone list with "None" and the used zones of the kind and selects the stored zone (0 = none).
// Room for a whole zone text: number, room, visibility and name.
constexpr int ZoneTextLength = 42;

void FillZoneList(const Installation& inst, QComboBox& box, int kind, int stored) {
    ComboBoxList list(box);
    {
        // A filled list starts without a selection; a stored zone that is not listed selects nothing.
        const QSignalBlocker block(&box);
        FillElementList(inst, list, kind, 2, false, 1, false);
        box.setCurrentIndex(-1);
    }
    SelectListItemByData(list, stored - 1, 255);
}

}  // namespace

FrmRoom::FrmRoom(const ShellDialogContext& ctx, QWidget* parent)
    : QDialog(parent),
      ctx_(ctx),
      fraName_(new QGroupBox(QStringLiteral("Name"), this)),
      txtFunction_(new QLineEdit(fraName_)),
      fraData_(new QGroupBox(QStringLiteral("Data"), this)),
      lblAudio_(new QLabel(QStringLiteral("Audio zone"), fraData_)),
      cboAudio_(new QComboBox(fraData_)),
      lblSens_(new QLabel(QStringLiteral("Sensor zone"), fraData_)),
      cmdOk_(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("FrmRoom"));
    setWindowTitle(QStringLiteral("Room"));
    setModal(true);
    fraName_->setObjectName(QStringLiteral("fraName"));
    txtFunction_->setObjectName(QStringLiteral("txtFunction"));
    txtFunction_->setMaxLength(NameLength);
    txtFunction_->setValidator(new RawTextValidator(txtFunction_));
    WithTypingLimit(txtFunction_, TypedNameLength);
    fraData_->setObjectName(QStringLiteral("FraData"));
    lblAudio_->setObjectName(QStringLiteral("LblAudio"));
    cboAudio_->setObjectName(QStringLiteral("CboAudio"));
    lblSens_->setObjectName(QStringLiteral("LblSens"));
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdOk_->setDefault(true);

    auto* nameLayout = new QVBoxLayout(fraName_);
    nameLayout->addWidget(txtFunction_);

    auto* data = new QGridLayout(fraData_);
    data->addWidget(lblAudio_, 0, 0);
    data->addWidget(cboAudio_, 0, 1);
    data->addWidget(lblSens_, 1, 0, Qt::AlignTop);
    for (int i = 0; i < 5; ++i) {
        auto* box = new QComboBox(fraData_);
        box->setObjectName(QStringLiteral("CboSens_%1").arg(i));
        FitNamesList(*box, ZoneTextLength);
        cboSens_[static_cast<std::size_t>(i)] = box;
        data->addWidget(box, 1 + i, 1);
    }
    FitNamesList(*cboAudio_, ZoneTextLength);
    data->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraName_);
    layout->addWidget(fraData_);
    layout->addLayout(buttons);

    // Tab follows the reading order: the name, the audio zone, the sensor zones, then OK and Cancel.
    const std::array<QWidget*, 9> order{txtFunction_, cboAudio_, cboSens_[0], cboSens_[1], cboSens_[2],
                                        cboSens_[3], cboSens_[4], cmdOk_, cmdCancel_};
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    connect(cmdOk_, &QPushButton::clicked, this, &FrmRoom::CmdOkClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &FrmRoom::reject);
}

int FrmRoom::RoomIndex() const {
    const int index = VariantNumber(newLd_).value_or(-1);
    return index >= 0 && index < static_cast<int>(RoomCount) ? index : -1;
}

void FrmRoom::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        FormLoad();
    }
    QDialog::showEvent(event);
}

void FrmRoom::FormLoad() {
    WaitPointer busy;
    ApplyLanguage(*this, VariantNumber(newFnc_));
    // An index outside the rooms edits a blank room that OK does not store.
    const int index = RoomIndex();
    roomCopy_ = (ctx_.Inst && index >= 0) ? ctx_.Inst->Rooms[static_cast<std::size_t>(index)] : RoomRec{};
    ShowRawText(*txtFunction_, roomCopy_.Name.Trimmed());
    if (ctx_.Inst) {
        FillZoneList(*ctx_.Inst, *cboAudio_, ElementKind::AudioZone, roomCopy_.AudioZone);
        for (std::size_t i = 0; i < cboSens_.size(); ++i)
            FillZoneList(*ctx_.Inst, *cboSens_[i], ElementKind::Sensor, roomCopy_.SensorZones[i]);
    }
}

void FrmRoom::CmdOkClick() {
    const QString text = txtFunction_->text();
    if (TrimTrailingBlanks(text).isEmpty()) {
        MsgEnterName();
        return;
    }
    roomCopy_.Name.Assign(RawTextOf(*txtFunction_));
    // A zone that its list does not show (not defined, or beyond the model) stays as it is stored.
    roomCopy_.AudioZone = RoomZoneToStore(SelectedItemData(*cboAudio_), roomCopy_.AudioZone);
    for (std::size_t i = 0; i < cboSens_.size(); ++i)
        roomCopy_.SensorZones[i] = RoomZoneToStore(SelectedItemData(*cboSens_[i]), roomCopy_.SensorZones[i]);
    const int index = RoomIndex();
    if (ctx_.Inst && index >= 0) ctx_.Inst->Rooms[static_cast<std::size_t>(index)] = roomCopy_;
    MarkInstallationEdited(ctx_);
    SetEditAccepted(true);
    accept();
}

void FrmRoom::reject() {
    const int action = VariantNumber(action_).value_or(0);
    const int index = RoomIndex();
    if ((action == 1 || action == 2) && ctx_.Inst && index >= 0) {
        // The dialog edits a room whatever kind its opener passed, so it removes that room.
        ClearElement(*ctx_.Inst, ElementKind::Room, index, ApplicationTitle(ctx_));
    }
    SetEditAccepted(false);
    QDialog::reject();
}

}  // namespace zeb
