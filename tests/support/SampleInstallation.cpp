#include "tests/support/SampleInstallation.h"

#include <vector>

#include "model/Kinds.h"
#include "model/ModelSetup.h"
#include "model/Reset.h"

namespace zeb::testing {

void MakeSampleInstallation(Installation& inst, AppStateRec& app) {
    ResetInstallation(inst, app);
    SetModel(inst, ModelIndex::Magnora);

    auto module = [&](int slot, const char* name, int type, const std::vector<const char*>& outputs) {
        ModuleRec& m = inst.Modules[slot];
        m.Name = name;
        m.Type = static_cast<Byte>(type);
        m.Base = 0;
        for (std::size_t i = 0; i < outputs.size(); ++i) m.Outputs[i].Name = outputs[i];
    };
    module(1, "Relay modules (1 - 8)", ModuleType::RelayA,
           {"Hall light", "Kitchen light", "Living room light", "Porch light", "Garden light", "Heating living"});
    module(2, "Dimmer modules (1 - 8)", ModuleType::Dimmer8, {"Lounge", "Dining table"});
    module(3, "MOTOR interfaces (1 - 4)", ModuleType::MotorInterface, {"Blinds living", "Blinds kitchen"});

    inst.Sensors[0].Name = "Living temperature";
    inst.Sensors[0].Type = SensorType::Temperature;
    inst.Sensors[0].HeatOutput = 6;

    inst.Motors[0].Name = "Blinds living";
    inst.Motors[0].DirectionRelay = 255;
    inst.Motors[0].PowerOutput = 1;

    inst.LocalMoods[0].Name = "Evening";
    inst.LocalMoods[0].Steps[0] = {ElementKind::Relay, 3, 255};
    inst.LocalMoods[0].Steps[1] = {ElementKind::Dimmer, 1, 128};
    inst.LocalMoods[1].Name = "Dinner";
    inst.LocalMoods[1].Steps[0] = {ElementKind::Dimmer, 2, 200};
    inst.LocalMoods[1].Steps[1] = {ElementKind::Relay, 2, 255};
    inst.GeneralMoods[0].Name = "Coming home";
    inst.GeneralMoods[0].Extras[0] = {ElementKind::LocalMood, 0, 0};
    inst.GeneralMoods[0].RelayState[1] = 1;

    inst.Flags[0].Name = "Night";
    inst.Flags[1].Name = "Away";
    inst.IfThenElses[0].Name = "Porch at night";
    inst.IfThenElses[0].CondKind = ElementKind::Flag;
    inst.IfThenElses[0].CondNumber = 0;
    inst.IfThenElses[0].ThenKind = ElementKind::Relay;
    inst.IfThenElses[0].ThenNumber = 4;
    inst.TimedFunctions[0].Name = "Garden timer";
    inst.TimedFunctions[0].TargetKind = ElementKind::Relay;
    inst.TimedFunctions[0].TargetNumber = 5;

    InterfaceRec& panel = inst.Interfaces[6];
    panel.Name = "Hall panel";
    panel.Type = InterfaceType::Panel8;
    panel.SensorZone = 1;
    const struct {
        int kind, number;
        const char* comment;
    } keys[] = {{ElementKind::Relay, 1, "Hall"}, {ElementKind::LocalMood, 0, "Evening"},
                {ElementKind::GeneralMood, 0, "Home"}, {ElementKind::Flag, 1, "Away"},
                {ElementKind::Relay, 4, "Porch"}, {ElementKind::Sensor, 1, "Heating"}};
    for (int k = 0; k < 6; ++k) {
        panel.Buttons[k].ShortKind = static_cast<Byte>(keys[k].kind);
        panel.Buttons[k].ShortNumber = static_cast<Byte>(keys[k].number);
        panel.Buttons[k].Comment = keys[k].comment;
    }

}

}  // namespace zeb::testing
