// The key panels of the interface editor that tie keys to shared records: the sensor of an analog input
// (types 11, 12, 21), the audio zone of an audio or infrared key (types 14, 15, 22, 27) and the alarm code of
// a key of the alarm interface (type 24). The records live in the editor's working transaction records_;
// the rules are in KeyDataRules, this file shows them and forwards the installer's actions.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

#include <string>

#include "editors/interfaces/FrmTouchDef.h"
#include "editors/interfaces/KeyDataRules.h"
#include "editors/interfaces/KeyFunctionRules.h"
#include "model/CodePage.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ui/TypingLimit.h"
#include "model/ui/ValueBox.h"
#include "texts/ElementCreation.h"
#include "texts/ElementLists.h"
#include "texts/FieldText.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

// The names of sensors, audio zones and alarm codes: the records hold 50 characters, the installer types
// at most 16.
constexpr int KeyDataNameBytes = 50;
constexpr int KeyDataNameChars = 16;

// Raw temperatures (80 = 0.0 degC, steps of 0.5 degC) of the boxes' limits.
constexpr double CompensationMin = -5, CompensationMax = 5;
constexpr double DayNightMin = 5, DayNightMax = 30;
constexpr double UnsetTemperatureMin = -40;

QString Shown(std::string_view raw) { return QString::fromStdString(RawToUtf8(raw)); }

template <std::size_t N>
QString ShownName(const Text<N>& name) {
    return Shown(name.Trimmed());
}

// A name as its box shows it: an undefined byte as its stand-in, which the box gives back (RawTextOf).
template <std::size_t N>
QString BoxName(const Text<N>& name) {
    return RawToQString(name.Trimmed());
}

QString Summary(const std::string& title, const QString& name) {
    return (QString::fromStdString(title) + QStringLiteral(": ") + name).trimmed();
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName) {
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    return l;
}

QComboBox* MakeList(QWidget* parent, const QString& objectName) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setMaxVisibleItems(20);
    FitNamesList(*box, 24);
    return box;
}

// Selects the entry with the item data (none when no entry has it) without running the list's reaction.
void SelectQuietly(QComboBox& box, int data) {
    const QSignalBlocker block(box);
    box.setCurrentIndex(box.findData(data));
}

void ShowQuietly(ValueBox& box, int raw) {
    const QSignalBlocker block(box);
    box.ShowValue(raw);
}

void SetTextQuietly(QLineEdit& box, const QString& text) {
    const QSignalBlocker block(box);
    box.setText(text);
    box.setModified(false);
}

// The list text of an alarm code: "1" or "2" for the line, the module in two digits and the zone.
QString AlarmCodeText(int code) {
    const int line = code <= 128 ? 1 : 2;
    const int n = code - (line == 1 ? 1 : 129);
    return QStringLiteral("%1%2%3").arg(line).arg(n / 8, 2, 10, QLatin1Char('0')).arg(n % 8 + 1);
}

}  // namespace

ButtonRec& FrmTouchDef::KeyRec() { return work_.Buttons[static_cast<std::size_t>(KeyRecordIndex(currentKey_))]; }

// ---- building ----

void FrmTouchDef::BuildSensorPanel(QWidget* sensorFrame, QWidget* temperatureFrame, QWidget* lightFrame) {
    auto keepForOk = [this](QWidget* now) {
        return now == OkButton() || now == cboTypes_ || qobject_cast<PanelKeyButton*>(now) != nullptr;
    };

    auto* grid = new QGridLayout(sensorFrame);
    cboSens_ = MakeList(sensorFrame, QStringLiteral("CboSens"));
    txtSensorName_ = WithTypingLimit(MakeRecordTextBox(sensorFrame, QStringLiteral("TxtSensorName"), KeyDataNameBytes), KeyDataNameChars);
    lblSensorName_ = MakeLabel(sensorFrame, QStringLiteral("LblSensorName"));
    lblCompensatie_ = MakeLabel(sensorFrame, QStringLiteral("LblCompensatie"));
    txtCompensatie_ = new ValueBox(sensorFrame);
    txtCompensatie_->setObjectName(QStringLiteral("TxtCompensatie"));
    txtCompensatie_->SetValueKind(ValueKindTemperature, CompensationMin, CompensationMax);
    txtCompensatie_->LineEdit()->setMaxLength(10);
    grid->addWidget(MakeLabel(sensorFrame, QStringLiteral("LblSensorType")), 0, 0);
    grid->addWidget(cboSens_, 0, 1);
    grid->addWidget(lblSensorName_, 1, 0);
    grid->addWidget(txtSensorName_, 1, 1);
    grid->addWidget(lblCompensatie_, 2, 0);
    grid->addWidget(txtCompensatie_, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);

    auto* temps = new QGridLayout(temperatureFrame);
    lblDagT_ = MakeLabel(temperatureFrame, QStringLiteral("LblDagT"));
    lblNachtT_ = MakeLabel(temperatureFrame, QStringLiteral("LblNachtT"));
    txtDagTemp_ = new ValueBox(temperatureFrame);
    txtDagTemp_->setObjectName(QStringLiteral("txtDagTemp"));
    txtNachtTemp_ = new ValueBox(temperatureFrame);
    txtNachtTemp_->setObjectName(QStringLiteral("txtNachtTemp"));
    temps->addWidget(lblDagT_, 0, 0);
    temps->addWidget(txtDagTemp_, 0, 1, Qt::AlignLeft);
    temps->addWidget(lblNachtT_, 1, 0);
    temps->addWidget(txtNachtTemp_, 1, 1, Qt::AlignLeft);
    const char* outputLabels[3] = {"LblHeat", "LblCool", "LblAnalog"};
    const char* outputLists[3] = {"cboHeatR", "cboCoolR", "CboAnalog"};
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        lblTempOutput_[at] = MakeLabel(temperatureFrame, QLatin1String(outputLabels[i]));
        cboTempOutput_[at] = MakeList(temperatureFrame, QLatin1String(outputLists[i]));
        temps->addWidget(lblTempOutput_[at], 2 + i, 0);
        temps->addWidget(cboTempOutput_[at], 2 + i, 1);
        connect(cboTempOutput_[at], &QComboBox::activated, this, [this, i] { TemperatureOutput_Click(i); });
    }
    temps->setColumnStretch(2, 1);
    temps->setRowStretch(5, 1);

    auto* light = new QGridLayout(lightFrame);
    cboLightFnc_ = MakeList(lightFrame, QStringLiteral("CboLightFnc"));
    cboLightLd_ = MakeList(lightFrame, QStringLiteral("CboLightLd"));
    light->addWidget(MakeLabel(lightFrame, QStringLiteral("LblLightFnc")), 0, 0);
    light->addWidget(cboLightFnc_, 0, 1);
    light->addWidget(cboLightLd_, 1, 1);
    for (int i = 0; i < 2; ++i) {
        auto* box = new ValueBox(lightFrame);
        box->setObjectName(QStringLiteral("TxtLightOn_%1").arg(i));
        box->LineEdit()->setMaxLength(10);
        txtLightOn_[static_cast<std::size_t>(i)] = box;
        light->addWidget(MakeLabel(lightFrame, QStringLiteral("LblLightOn_%1").arg(i)), 2 + i, 0);
        light->addWidget(box, 2 + i, 1, Qt::AlignLeft);
        // A level outside its limits stays pending wherever the focus went.
        WatchValueBox(box, [](QWidget*) { return true; });
        connect(box, &ValueBox::ValueChanged, this, [this, box] { SensorValue_Changed(box); });
    }
    light->setColumnStretch(2, 1);
    light->setRowStretch(4, 1);

    for (ValueBox* box : {txtCompensatie_, txtDagTemp_, txtNachtTemp_}) {
        WatchValueBox(box, keepForOk);
        connect(box, &ValueBox::ValueChanged, this, [this, box] { SensorValue_Changed(box); });
    }
    connect(cboSens_, &QComboBox::activated, this, [this] { CboSens_Click(); });
    connect(txtSensorName_, &QLineEdit::textEdited, this, [this] { TxtSensorName_Change(); });
    connect(cboLightFnc_, &QComboBox::activated, this, [this] { CboLightFnc_Click(); });
    connect(cboLightLd_, &QComboBox::activated, this, [this] { CboLightLd_Change(); });
}

void FrmTouchDef::BuildAudioPanel(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    lblAudName_ = MakeLabel(frame, QStringLiteral("LblAudName"));
    txtAudName_ = WithTypingLimit(MakeRecordTextBox(frame, QStringLiteral("TxtAudName"), KeyDataNameBytes), KeyDataNameChars);
    lblAudVQXSystem_ = MakeLabel(frame, QStringLiteral("LblAudVQXSystem"));
    txtAudVQXSystem_ = new ValueBox(frame);
    txtAudVQXSystem_->setObjectName(QStringLiteral("TxtAudVQXSystem"));
    txtAudVQXSystem_->SetValueKind(ValueKindNumber, 0, 6);
    txtAudVQXSystem_->LineEdit()->setMaxLength(5);
    lblAudVQXZone_ = MakeLabel(frame, QStringLiteral("LblAudVQXZone"));
    txtAudVQXZone_ = new QLineEdit(frame);
    txtAudVQXZone_->setObjectName(QStringLiteral("TxtAudVQXZone"));
    txtAudVQXZone_->setReadOnly(true);  // shown only: the zone number follows the key
    txtAudVQXZone_->setMaximumWidth(txtAudVQXZone_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    grid->addWidget(lblAudName_, 0, 0);
    grid->addWidget(txtAudName_, 0, 1);
    grid->addWidget(lblAudVQXSystem_, 1, 0);
    grid->addWidget(txtAudVQXSystem_, 1, 1, Qt::AlignLeft);
    grid->addWidget(lblAudVQXZone_, 2, 0);
    grid->addWidget(txtAudVQXZone_, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);

    WatchValueBox(txtAudVQXSystem_, [this](QWidget* now) {
        return now == OkButton() || now == cboTypes_ || qobject_cast<PanelKeyButton*>(now) != nullptr;
    });
    connect(txtAudVQXSystem_, &ValueBox::ValueChanged, this, [this] { TxtAudVQXSystem_Changed(); });
    connect(txtAudName_, &QLineEdit::textEdited, this, [this] { TxtAudName_Change(); });
}

void FrmTouchDef::BuildAlarmPanel(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    lblSecNr_ = MakeLabel(frame, QStringLiteral("LblSecNr"));
    cboGalaxy_ = MakeList(frame, QStringLiteral("CboGalaxy"));
    lblSecName_ = MakeLabel(frame, QStringLiteral("LblSecName"));
    txtSec_ = WithTypingLimit(MakeRecordTextBox(frame, QStringLiteral("TxtSec"), KeyDataNameBytes), KeyDataNameChars);
    grid->addWidget(lblSecNr_, 0, 0);
    grid->addWidget(cboGalaxy_, 0, 1);
    grid->addWidget(lblSecName_, 1, 0);
    grid->addWidget(txtSec_, 1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    connect(cboGalaxy_, &QComboBox::activated, this, [this] { CboGalaxy_Click(); });
    connect(txtSec_, &QLineEdit::textEdited, this, [this] { TxtSec_Change(); });
}

void FrmTouchDef::FillKeyDataLists() {
    const Installation& inst = *Inst();
    {
        const QSignalBlocker block(cboSens_);
        cboSens_->clear();
        for (int t = 0; t <= 5; ++t) cboSens_->addItem(QString::fromStdString(SensorTypeNames[static_cast<std::size_t>(t)]), t);
    }
    const QString none = QString::fromStdString(GetText(207));
    for (int i = 0; i < 3; ++i) {
        // The named relay (dimmer) outputs by their element text; the item data is the output number.
        QComboBox* box = cboTempOutput_[static_cast<std::size_t>(i)];
        const QSignalBlocker block(box);
        ComboBoxList list(*box);
        FillElementList(inst, list, i == 2 ? ElementKind::Dimmer : ElementKind::Relay, 0, false);
        for (int n = 0; n < box->count(); ++n) box->setItemData(n, box->itemData(n).toInt() & 255);
        box->insertItem(0, none, 0);
    }
    {
        const QSignalBlocker block(cboLightFnc_);
        cboLightFnc_->clear();
        for (int kind : {0, 1, 2, 8, 15}) cboLightFnc_->addItem(QString::fromStdString(KindNames[static_cast<std::size_t>(kind)]), kind);
    }
    {
        const QSignalBlocker block(cboGalaxy_);
        cboGalaxy_->clear();
        // "None", the five events, then the zones of line 1 and of line 2.
        cboGalaxy_->addItem(none, 0);
        for (int code = 250; code <= 254; ++code) cboGalaxy_->addItem(QString::fromStdString(GetText(1039 + code - 250)), code);
        for (int code = 1; code <= 248; ++code) cboGalaxy_->addItem(AlarmCodeText(code), code);
    }
}

// ---- events the panels watch (the form filters the application's events) ----

bool FrmTouchDef::KeyDataEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window or a context menu is no leaving of the box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (watched == cboSens_) sensorStepOrigin_.reset();
        else if (watched == txtSensorName_) TxtSensorName_LostFocus();
        else if (watched == txtAudName_) TxtAudName_LostFocus();
        else if (watched == txtSec_) TxtSec_LostFocus();
        return false;
    }
    if (watched != cboSens_) return false;
    if (type == QEvent::Wheel) return true;  // the type changes only by a pick or the four keys
    if (type != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    int next = cboSens_->currentIndex();
    switch (key) {
        case Qt::Key_Up: --next; break;
        case Qt::Key_Down: ++next; break;
        case Qt::Key_PageUp: next = 0; break;
        case Qt::Key_PageDown: next = cboSens_->count() - 1; break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter: return false;
        default: return true;  // typed letters change nothing
    }
    if (next < 0 || next >= cboSens_->count() || next == cboSens_->currentIndex()) return true;
    {
        const QSignalBlocker block(cboSens_);
        cboSens_->setCurrentIndex(next);
    }
    CboSens_Step();
    return true;
}

// ---- sensor panel ----

void FrmTouchDef::RebuildSensorTabs(const char* dataTab) {
    const int at = tabStrip_->currentIndex();
    const QString before = at >= 0 ? tabStrip_->tabData(at).toString() : QString();
    {
        const QSignalBlocker block(tabStrip_);
        while (tabStrip_->count() > 0) tabStrip_->removeTab(0);
        auto add = [this](int textId, const char* key) {
            const int t = tabStrip_->addTab(QString::fromStdString(GetText(textId)));
            tabStrip_->setTabData(t, QLatin1String(key));
        };
        add(120, "4a");
        if (dataTab) add(17, dataTab);
        add(14, "7a");
    }
    // The installer stays on the tab he was on; the data tab follows the sensor's type.
    if (before == QLatin1String("7a")) SelectTab("7a");
    else if (dataTab && (before == QLatin1String("5a") || before == QLatin1String("6a"))) SelectTab(dataTab);
    else SelectTab("4a");
}

void FrmTouchDef::ToonSensorTabs() {
    showingKeyData_ = true;
    const ButtonRec& key = KeyRec();
    SensorRec* sensor = ShortKindOf(key) == ElementKind::Sensor ? KeySensor(records_, key) : nullptr;
    auto enableTemperatureLists = [this](bool on) {
        for (int i = 0; i < 3; ++i) {
            lblTempOutput_[static_cast<std::size_t>(i)]->setEnabled(on);
            cboTempOutput_[static_cast<std::size_t>(i)]->setEnabled(on);
        }
    };
    auto showCompensation = [this](bool on) {
        lblCompensatie_->setVisible(on);
        txtCompensatie_->setVisible(on);
    };
    if (sensor) {
        const int type = SensorTypeOf(*sensor);
        SelectQuietly(*cboSens_, type);
        const QString name = ShownName(sensor->Name);
        SetTextQuietly(*txtSensorName_, BoxName(sensor->Name));
        fraToetsFunctie_->setText(name);
        lblOptionsType_[0]->setText(Summary(SensorTypeNames[static_cast<std::size_t>(type)], name));
        lblOptionsType_[1]->clear();
        lblSensorName_->setEnabled(true);
        txtSensorName_->setEnabled(true);
        if (type != SensorType::Temperature) {
            RebuildSensorTabs("6a");
            showCompensation(false);
            const int kind = sensor->HeatOutput;
            SelectQuietly(*cboLightFnc_, kind);
            if (cboLightFnc_->currentIndex() >= 0) FillLightElementList(kind);
            {
                const QSignalBlocker block(cboLightLd_);
                int found = -1;
                if (kind != 0 && cboLightFnc_->currentIndex() >= 0)
                    for (int i = 0; i < cboLightLd_->count(); ++i)
                        if ((cboLightLd_->itemData(i).toInt() & 255) == sensor->CoolOutput) found = i;
                cboLightLd_->setCurrentIndex(found);
            }
            ShowSensorLevels(*sensor);
        } else {
            RebuildSensorTabs("5a");
            // A stored magnitude beyond 5.0 degC is shown as it is and kept until the installer types or spins.
            ShowQuietly(*txtCompensatie_, CompensationRaw(sensor->Type));
            showCompensation(true);
            enableTemperatureLists(true);
            SelectQuietly(*cboTempOutput_[0], sensor->HeatOutput);
            SelectQuietly(*cboTempOutput_[1], sensor->CoolOutput);
            SelectQuietly(*cboTempOutput_[2], sensor->AnalogOutput);
            ShowSensorTemperatures(*sensor);
        }
    } else {
        RebuildSensorTabs(nullptr);
        SelectQuietly(*cboSens_, SensorType::NoSensor);
        lblOptionsType_[0]->setText(QString::fromStdString(SensorTypeNames[0]));
        lblOptionsType_[1]->clear();
        lblSensorName_->setEnabled(false);
        txtSensorName_->setEnabled(false);
        SetTextQuietly(*txtSensorName_, QString());
        fraToetsFunctie_->clear();
        showCompensation(false);
        enableTemperatureLists(false);
        for (QWidget* w : {static_cast<QWidget*>(lblDagT_), static_cast<QWidget*>(txtDagTemp_),
                           static_cast<QWidget*>(lblNachtT_), static_cast<QWidget*>(txtNachtTemp_)})
            w->setEnabled(false);
    }
    showingKeyData_ = false;
}

void FrmTouchDef::ShowSensorTemperatures(SensorRec& sensor) {
    // The day and night temperatures count only once the sensor has an output; until then they are unset
    // (0, -40.0 degC) and shown so, disabled. Shown values are kept as stored until typed or spun.
    const bool used = HasTemperatureOutput(sensor);
    for (ValueBox* box : {txtDagTemp_, txtNachtTemp_}) {
        box->SetValueKind(ValueKindTemperature, used ? DayNightMin : UnsetTemperatureMin, DayNightMax);
        ShowQuietly(*box, box == txtDagTemp_ ? sensor.DayValue : sensor.NightValue);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblDagT_), static_cast<QWidget*>(txtDagTemp_),
                       static_cast<QWidget*>(lblNachtT_), static_cast<QWidget*>(txtNachtTemp_)})
        w->setEnabled(used);
}

void FrmTouchDef::ShowSensorLevels(SensorRec& sensor) {
    const bool light = SensorTypeOf(sensor) >= SensorType::LightDark;
    for (int i = 0; i < 2; ++i) {
        ValueBox* box = txtLightOn_[static_cast<std::size_t>(i)];
        if (light) box->SetValueKind(ValueKindLightLevel, 0, 239);
        else box->SetValueKind(ValueKindPercent, 0, 100);
        ShowQuietly(*box, i == 0 ? sensor.DayValue : sensor.NightValue);
    }
}

void FrmTouchDef::CboSens_Click() {
    sensorStepOrigin_.reset();
    ApplySensorType(false);
}

void FrmTouchDef::ApplySensorType(bool stepping) {
    const int t = cboSens_->currentIndex() >= 0 ? cboSens_->currentData().toInt() : 0;
    ButtonRec& key = KeyRec();
    switch (SensorTypeChoice(t, key, records_)) {
        case SensorTypeAction::Nothing: return;
        case SensorTypeAction::Free:
            FreeSensor(records_, key);
            ToonSensorTabs();
            return;
        case SensorTypeAction::Problem: {
            BoxRequest box;
            box.Title = BoxTitle;
            box.Text = "Problem: Can not change sensor!";
            CurrentPrompter().Show(box);
            key.ShortKind = 0;
            key.ShortNumber = 0;
            ToonLijnen();
            ToonSensorTabs();  // the list shows what the key now has: no sensor
            return;
        }
        case SensorTypeAction::ChangeType:
            ChangeSensorType(*KeySensor(records_, key), t);
            ToonSensorTabs();
            return;
        case SensorTypeAction::Allocate: break;
    }
    const int i = FindFreeElement(records_, ElementKind::Sensor);
    if (i < 0) {
        CurrentPrompter().Beep();
        SelectQuietly(*cboSens_, SensorType::NoSensor);
        return;
    }
    AllocateSensor(records_, key, t, Utf8ToRaw(GetText(120) + " " + std::to_string(i)));
    ToonSensorTabs();
    if (!stepping) {
        txtSensorName_->setFocus();
        txtSensorName_->selectAll();
    }
}

void FrmTouchDef::CboSens_Step() {
    // Each step of the arrow keys applies the type shown, always starting from the key and sensors as they
    // were before the first step: stepping through "No sensor" and back keeps the sensor and its data.
    const int t = cboSens_->currentData().toInt();
    if (!sensorStepOrigin_) {
        if (SensorTypeChoice(t, KeyRec(), records_) == SensorTypeAction::Problem) {
            ApplySensorType(false);
            return;
        }
        sensorStepOrigin_ = SensorStepOrigin{KeyRec(), records_.Sensors};
    } else {
        KeyRec() = sensorStepOrigin_->Key;
        records_.Sensors = sensorStepOrigin_->Sensors;
    }
    ApplySensorType(true);
}

void FrmTouchDef::TxtSensorName_Change() {
    SensorRec* sensor = KeySensor(records_, KeyRec());
    const std::string raw = RawTextOf(*txtSensorName_);
    // A blank name is not stored: the sensor keeps its name (a blank one would make it look free).
    if (!sensor || IsBlank(raw)) return;
    sensor->Name.Assign(raw);
}

void FrmTouchDef::TxtSensorName_LostFocus() {
    if (ShortKindOf(KeyRec()) == ElementKind::Sensor) ToonSensorTabs();
}

void FrmTouchDef::SensorValue_Changed(ValueBox* box) {
    if (showingKeyData_) return;
    SensorRec* sensor = KeySensor(records_, KeyRec());
    if (!sensor) return;
    const auto raw = static_cast<Byte>(box->RawValue());
    if (box == txtCompensatie_) sensor->Type = TypeWithCompensation(sensor->Type, box->RawValue());
    else if (box == txtDagTemp_ || box == txtLightOn_[0]) sensor->DayValue = raw;
    else if (box == txtNachtTemp_ || box == txtLightOn_[1]) sensor->NightValue = raw;
}

void FrmTouchDef::TemperatureOutput_Click(int which) {
    SensorRec* sensor = KeySensor(records_, KeyRec());
    if (!sensor) return;
    QComboBox* box = cboTempOutput_[static_cast<std::size_t>(which)];
    const int n = box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
    SetTemperatureOutput(*sensor, static_cast<TemperatureOutput>(which), n);
    showingKeyData_ = true;
    ShowSensorTemperatures(*sensor);
    showingKeyData_ = false;
}

void FrmTouchDef::FillLightElementList(int kind) {
    // The element list is filled again only when the kind differs from the one chosen last, for any key.
    if (kind == LastLightKind) return;
    const QSignalBlocker block(cboLightLd_);
    cboLightLd_->clear();
    if (kind != 0) {
        ComboBoxList list(*cboLightLd_);
        FillElementList(*Inst(), list, kind, 2, false);
    }
    cboLightLd_->setCurrentIndex(-1);
    LastLightKind = kind;
}

void FrmTouchDef::CboLightFnc_Click() {
    const int kind = cboLightFnc_->currentIndex() >= 0 ? cboLightFnc_->currentData().toInt() : 0;
    FillLightElementList(kind);
    // "None" switches nothing; another kind is stored only when one of its elements is chosen.
    if (kind == 0)
        if (SensorRec* sensor = KeySensor(records_, KeyRec())) {
            sensor->HeatOutput = 0;
            sensor->CoolOutput = 0;
        }
}

void FrmTouchDef::CboLightLd_Change() {
    SensorRec* sensor = KeySensor(records_, KeyRec());
    if (!sensor || cboLightLd_->currentIndex() < 0) return;
    const int data = cboLightLd_->currentData().toInt();
    sensor->HeatOutput = static_cast<Byte>((data & 0xFF00) >> 8);
    sensor->CoolOutput = static_cast<Byte>(data & 255);
}

// ---- audio panel ----

void FrmTouchDef::ToonAudioTabs() {
    showingKeyData_ = true;
    const ButtonRec& key = KeyRec();
    AudioZoneRec* zone = ShortKindOf(key) == ElementKind::AudioZone ? KeyAudioZone(records_, key) : nullptr;
    auto showSystem = [this](bool shown, bool enabled) {
        for (QWidget* w : {static_cast<QWidget*>(lblAudVQXSystem_), static_cast<QWidget*>(txtAudVQXSystem_),
                           static_cast<QWidget*>(lblAudVQXZone_), static_cast<QWidget*>(txtAudVQXZone_)}) {
            w->setVisible(shown);
            w->setEnabled(enabled);
        }
    };
    lblAudName_->setEnabled(true);
    txtAudName_->setEnabled(true);
    if (!zone) {
        // The zone is taken only when a name is typed; the box stays open even when no zone is free, so that
        // typing says so (once per character typed, never merely by showing the key).
        const int i = FindFreeElement(records_, ElementKind::AudioZone, true);
        SetTextQuietly(*txtAudName_, i >= 0 ? BoxName(records_.AudioZones[static_cast<std::size_t>(i)].Name) : QString());
        fraToetsFunctie_->setText(Shown(RawTextOf(*txtAudName_)));
        lblOptionsType_[0]->clear();
        lblOptionsType_[1]->clear();
        showSystem(work_.Type == InterfaceType::AudioAccess && i >= 0, false);
    } else {
        const QString name = ShownName(zone->Name);
        SetTextQuietly(*txtAudName_, BoxName(zone->Name));
        fraToetsFunctie_->setText(name);
        lblOptionsType_[0]->setText(Summary(KindNames[ElementKind::AudioZone], name));
        lblOptionsType_[1]->clear();
        if (zone->ZoneType != 1) {
            showSystem(false, true);
        } else {
            ShowQuietly(*txtAudVQXSystem_, zone->SystemZone >> 5);
            txtAudVQXZone_->setText(QString::number(zone->SystemZone & 31));
            showSystem(true, true);
        }
    }
    showingKeyData_ = false;
}

void FrmTouchDef::TxtAudName_Change() {
    const std::string raw = RawTextOf(*txtAudName_);
    // A blank name takes no zone and renames none (a blank name is a free zone).
    if (IsBlank(raw)) return;
    ButtonRec& key = KeyRec();
    if (AudioZoneRec* zone = KeyAudioZone(records_, key)) {
        zone->Name.Assign(raw);
        return;
    }
    // A key without a zone (or whose zone number points nowhere) takes one; a key holding anything else
    // is left alone.
    if (ShortKindOf(key) != 0 && ShortKindOf(key) != ElementKind::AudioZone) return;
    if (CreateAudioZone(records_, key, work_.Type, currentKey_, raw) < 0) {
        CurrentPrompter().Beep();
        SetTextQuietly(*txtAudName_, QString());
        return;
    }
    ToonAudioTabs();
}

void FrmTouchDef::TxtAudName_LostFocus() {
    ButtonRec& key = KeyRec();
    // Only a name the installer emptied frees the zone: passing through the box of a zone without a name
    // changes nothing.
    if (txtAudName_->isModified() && IsBlankName(*txtAudName_) && ShortKindOf(key) == ElementKind::AudioZone)
        FreeAudioZone(records_, key);
    ToonAudioTabs();
}

void FrmTouchDef::TxtAudVQXSystem_Changed() {
    if (showingKeyData_ || !KeyAudioZone(records_, KeyRec())) return;
    SetAudioSystemNumber(records_, work_, txtAudVQXSystem_->RawValue());
}

// ---- alarm panel ----

void FrmTouchDef::ShowAlarmCodeLabels() {
    const QString name = Shown(RawTextOf(*txtSec_)).trimmed();
    fraToetsFunctie_->setText(name);
    lblOptionsType_[1]->setText(Summary(KindNames[ElementKind::SecurityZone], name));
}

void FrmTouchDef::ToonSecurityTabs() {
    if (currentKey_ > 7) return;
    lblSecNr_->show();
    const ButtonRec& key = KeyRec();
    if (LongKindOf(key) == 0) {
        SetTextQuietly(*txtSec_, QString());
        txtSec_->hide();
        lblSecName_->hide();
        fraToetsFunctie_->clear();
        lblOptionsType_[0]->clear();
        lblOptionsType_[1]->clear();
        SelectQuietly(*cboGalaxy_, 0);
        // A key gets a function only once it has a code.
        if (HasTab("9a")) {
            RemoveTab("9a");
            SelectTab("10a");
        }
        return;
    }
    SetTextQuietly(*txtSec_, BoxName(records_.SecurityZoneNames[key.LongNumber].Name));
    txtSec_->show();
    lblSecName_->show();
    ShowAlarmCodeLabels();
    SelectQuietly(*cboGalaxy_, key.LongNumber);
    if (!HasTab("9a")) {
        const QSignalBlocker block(tabStrip_);
        const int t = tabStrip_->addTab(QString::fromStdString(GetText(205)));
        tabStrip_->setTabData(t, QStringLiteral("9a"));
    }
}

void FrmTouchDef::CboGalaxy_Click() {
    if (currentKey_ > 7) return;
    SetEntryError(false, cboGalaxy_);
    const int code = cboGalaxy_->currentIndex() >= 0 ? cboGalaxy_->currentData().toInt() : 0;
    ChooseAlarmCode(records_, *Inst(), work_, workAddress_, currentKey_, code, RawTextOf(*txtSec_));
    ToonSecurityTabs();
}

void FrmTouchDef::TxtSec_Change() {
    const ButtonRec& key = KeyRec();
    if (currentKey_ > 7 || LongKindOf(key) != ElementKind::SecurityZone) return;
    const std::string raw = RawTextOf(*txtSec_);
    // Every key that uses the code shows the new name. An emptied name is settled when the box is left:
    // the key then loses its code, and the name goes only when no other key uses it.
    if (!IsBlank(raw)) records_.SecurityZoneNames[key.LongNumber].Name.Assign(raw);
    ShowAlarmCodeLabels();
}

void FrmTouchDef::TxtSec_LostFocus() {
    if (currentKey_ > 7) return;
    // Only a name the installer emptied removes the code: passing through the box of a code without a name
    // changes nothing.
    if (txtSec_->isModified() && IsBlankName(*txtSec_) && LongKindOf(KeyRec()) != 0) {
        EmptyAlarmCodeName(records_, *Inst(), work_, workAddress_, currentKey_);
        ToonLijnen();
        ToonSecurityTabs();
        ToonShortToetsTabs();
        return;
    }
    ToonSecurityTabs();
}

}  // namespace zeb
