#pragma once
// An installation for the tests of the two-target function editor and the condition editor: relay,
// dimmer and motor-interface outputs with names and rooms, flags, a temperature sensor and an audio zone
// that a key refers to (so that a reload keeps them), and a way to save and reload it.

#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "configfile/ConfigFile.h"
#include "editors/functions/FunctionEditors.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "tests/shell/DialogTestSupport.h"

namespace zeb::test {

inline void PopulateLogicInstallation(Installation& i) {
    ModuleRec& relays = i.Modules[0];
    relays.Name = "Relays ground floor";
    relays.Type = ModuleType::RelayA;
    relays.Base = 0;
    const char* relayNames[] = {"Hall light", "Kitchen light", "Garden light", "Pump",
                                "Heating", "Porch", "Blind up", "Blind power"};
    for (std::size_t n = 0; n < 8; ++n) {
        relays.Outputs[n].Name = relayNames[n];
        relays.Outputs[n].Room = 1;
        relays.Outputs[n].Icon = DeviceType::Light;
    }
    ModuleRec& dimmers = i.Modules[1];
    dimmers.Name = "Dimmers";
    dimmers.Type = ModuleType::Dimmer8;
    dimmers.Base = 0;
    dimmers.Outputs[0].Name = "Lounge spots";
    dimmers.Outputs[1].Name = "Table lamp";
    ModuleRec& motors = i.Modules[2];
    motors.Name = "Motor interface";
    motors.Type = ModuleType::MotorInterface;
    motors.Base = 0;
    const char* motorNames[] = {"Curtain", "Awning", "Shutter west", "Shutter east"};
    for (std::size_t n = 0; n < 4; ++n) {
        motors.Outputs[n].Name = motorNames[n];
        motors.Outputs[n].Room = 2;
        motors.Outputs[n].Icon = DeviceType::MotorPower;
    }
    i.Rooms[1].Name = "Ground floor";
    i.Rooms[2].Name = "Terrace";
    i.Flags[0].Name = "Night";
    i.Flags[1].Name = "Away";
    i.Flags[2].Name = "Party";
    SensorRec& living = i.Sensors[0];
    living.Name = "Living";
    living.Type = SensorType::Temperature;
    living.HeatOutput = 5;
    SensorRec& bath = i.Sensors[1];
    bath.Name = "Bathroom";
    bath.Type = SensorType::Humidity;
    bath.HeatOutput = ElementKind::Relay;
    bath.CoolOutput = 4;
    i.AudioZones[0].Name = "Kitchen audio";
    i.AudioZones[0].ZoneType = 1;
    InterfaceRec& panel = i.Interfaces[1];
    panel.Name = "Analog inputs";
    panel.Type = InterfaceType::AnalogInput;
    panel.Buttons[0].ShortKind = ElementKind::Sensor;
    panel.Buttons[0].ShortNumber = 1;
    panel.Buttons[1].ShortKind = ElementKind::Sensor;
    panel.Buttons[1].ShortNumber = 2;
    InterfaceRec& audio = i.Interfaces[2];
    audio.Name = "Audio";
    audio.Type = InterfaceType::AudioAccess;
    audio.Buttons[0].ShortKind = ElementKind::AudioZone;
    audio.Buttons[0].ShortNumber = 1;
}

// A File New installation of model 0 (no built-in modules or inputs) with the elements above, the function
// editors registered with the dispatch.
struct LogicHarness : Harness {
    LogicHarness() : Harness(0) {
        PopulateLogicInstallation(*Inst);
        RegisterFunctionEditors(Ctx);
    }
};

// Saves the installation to a file in dir and loads it into a new one, as the program does.
inline Installation SaveAndReload(const Installation& inst, AppStateRec app, const QTemporaryDir& dir) {
    app.ConfigFileName = dir.filePath(QStringLiteral("logic.voz")).toStdString();
    const SaveResult saved = SaveInstallationFile(inst, app);
    if (saved.Status != SaveStatus::Saved) return Installation{};
    Installation back;
    AppStateRec readApp = app;
    if (LoadInstallationFile(back, readApp) != LoadStatus::Loaded) return Installation{};
    return back;
}

// The installer's choice of a combo entry by its data (what a click does).
inline bool ChooseEntry(QComboBox* box, int data) {
    const int index = box->findData(data);
    if (index < 0) return false;
    box->setCurrentIndex(index);
    emit box->activated(index);
    return true;
}

// The installer's choice of a list entry by its data.
inline bool ChooseElement(QListWidget* list, int data) {
    for (int r = 0; r < list->count(); ++r) {
        if (list->item(r)->data(Qt::UserRole).toInt() == data) {
            list->setCurrentRow(r);
            return true;
        }
    }
    return false;
}

inline int SelectedData(const QListWidget* list) {
    return list->currentRow() < 0 ? -1 : list->currentItem()->data(Qt::UserRole).toInt();
}

inline int SelectedData(const QComboBox* box) {
    return box->currentIndex() < 0 ? -1 : box->currentData(Qt::UserRole).toInt();
}

}  // namespace zeb::test
