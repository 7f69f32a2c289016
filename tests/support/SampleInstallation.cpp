/*
 * Fills an Installation with one small, coherent house: reset and model choice first, then named
 * outputs, then the elements that point at them. Records refer to one another by kind and number,
 * so reordering entries silently redirects whatever names them. Relay and dimmer numbers count
 * from 1 here, while moods and flags are named by their array index from 0. The later part goes
 * back to records filled earlier and adds details for the printed report, so it must run after
 * them.
 */
#include "tests/support/SampleInstallation.h"

#include <utility>
#include <vector>

#include "model/Kinds.h"
#include "model/ModelSetup.h"
#include "model/Reset.h"

namespace zeb::testing {

void MakeSampleInstallation(Installation& inst, AppStateRec& app) {
    // The code below sets just some fields of each record and relies on this reset for the rest.
    ResetInstallation(inst, app);
    SetModel(inst, ModelIndex::Magnora);

    // Names go to the outputs from index 0 in list order, so the list must fit the module's
    // Outputs. Elements address output index i as number i + 1: "Porch light" sits in Outputs[3]
    // and is relay 4.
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
    // Output number 6 is "Heating living", the last name in the relay module's list.
    inst.Sensors[0].HeatOutput = 6;

    // The motor functions the module editor makes for the motor interface's named outputs.
    const char* blinds[] = {"Blinds living", "Blinds kitchen"};
    for (std::size_t j = 0; j < 2; ++j) {
        inst.Motors[j].Name = blinds[j];
        inst.Motors[j].RunTime = 60;
        inst.Motors[j].DirectionRelay = 255;
        // Numbers count from 1, so motor 0 gets output 1, "Blinds living". The names above must
        // stay in the order of module 3's list.
        inst.Motors[j].PowerOutput = static_cast<Byte>(j + 1);
    }

    inst.LocalMoods[0].Name = "Evening";
    // A step holds kind, number and level; relay 3 is the living room light. Dimmer levels scale
    // 0-100 % to 0-255, rounded down: 255 * 50 / 100 = 127.
    inst.LocalMoods[0].Steps[0] = {ElementKind::Relay, 3, 255};
    inst.LocalMoods[0].Steps[1] = {ElementKind::Dimmer, 1, 127};  // 50 %
    inst.LocalMoods[1].Name = "Dinner";
    inst.LocalMoods[1].Steps[0] = {ElementKind::Dimmer, 2, 204};  // 80 %
    inst.LocalMoods[1].Steps[1] = {ElementKind::Relay, 2, 255};
    inst.GeneralMoods[0].Name = "Coming home";
    // Number 0 is LocalMoods[0], "Evening"; for a relay, numbering would start at 1.
    inst.GeneralMoods[0].Extras[0] = {ElementKind::LocalMood, 0, 0};
    inst.GeneralMoods[0].RelayState[1] = 255;  // the hall light on

    inst.Flags[0].Name = "Night";
    inst.Flags[1].Name = "Away";
    inst.IfThenElses[0].Name = "Porch at night";
    // The condition is flag 0, "Night", and the target is relay 4, the porch light.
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
    // The count must match the rows of keys; the panel's further buttons keep their reset state.
    for (int k = 0; k < 6; ++k) {
        panel.Buttons[k].ShortKind = static_cast<Byte>(keys[k].kind);
        panel.Buttons[k].ShortNumber = static_cast<Byte>(keys[k].number);
        panel.Buttons[k].Comment = keys[k].comment;
    }


    // What the printed report shows besides: output data, engravings, one element of every printed kind
    // and an analog input interface.
    const std::pair<int, int> outputs[] = {{60, DeviceType::Light}, {40, DeviceType::Light}, {100, DeviceType::Light},
                                           {25, DeviceType::Light}, {150, DeviceType::Light},
                                           {0, DeviceType::HeatingCooling}};
    // Rows follow the order of the relay names given to module 1, so the last one, with power 0,
    // belongs to "Heating living".
    for (int i = 0; i < 6; ++i) {
        inst.Modules[1].Outputs[i].Power = static_cast<Integer>(outputs[i].first);
        inst.Modules[1].Outputs[i].Icon = static_cast<Byte>(outputs[i].second);
    }
    inst.Modules[2].Outputs[0].Time = 6;
    inst.Modules[2].Outputs[0].Power = 300;
    inst.Modules[2].Outputs[0].Icon = DeviceType::Light;
    const char* engravings[][2] = {{"HALL", "LIGHT"}, {"EVENING", ""}, {"HOME", ""}, {"AWAY", ""},
                                   {"PORCH", ""}, {"HEAT", "AUTO"}};
    // Engravings pair with the keys by position: row 4 is "PORCH" because key 4 switches relay 4.
    // Reordering one table means reordering the other.
    for (int k = 0; k < 6; ++k) {
        panel.Buttons[k].EngravingTop = engravings[k][0];
        panel.Buttons[k].EngravingBottom = engravings[k][1];
    }
    // The bit must be added after the key loop, which assigns ShortKind outright and would wipe
    // it. The comment likewise replaces the "Hall" set there, giving a text of two lines.
    panel.Buttons[0].ShortKind |= ButtonControlBit;
    panel.Buttons[0].Comment = "Hall\r\nswitches the light at the stairs too";
    panel.AudioZoneIr = InfraredBit;
    inst.NotConnected[1].Name = "Doorbell (spare wire)";  // entry 0 is never given out
    inst.Conditions[0].Name = "Dark and away";
    // The two terms test flag 0, "Night", and flag 1, "Away", each against level 255.
    inst.Conditions[0].TermKind[0] = ElementKind::Flag;
    inst.Conditions[0].TermNumber[0] = 0;
    inst.Conditions[0].TermLevel[0] = 255;
    inst.Conditions[0].TermKind[1] = ElementKind::Flag;
    inst.Conditions[0].TermNumber[1] = 1;
    inst.Conditions[0].TermLevel[1] = 255;
    inst.Conditions[0].TermOperator[1] = 0x10;
    inst.Messages[0].Name = "Doorbell";
    inst.Messages[0].Line1 = "Someone at the";
    inst.Messages[0].Line2 = "front door";
    inst.Messages[0].Interface = 0;  // an alarm on every display panel (the hall panel has no display)
    inst.Messages[0].Beeps = 2;
    inst.ProcessFunctions[0].Name = "Lights when away";
    inst.ProcessFunctions[0].MonitorKind = ElementKind::Condition;
    inst.ProcessFunctions[0].MonitorLevel = 255;
    // The action is local mood 0, "Evening".
    inst.ProcessFunctions[0].ActionKind = ElementKind::LocalMood;
    inst.ProcessFunctions[0].ActionNumber = 0;
    inst.ProcessFunctions[0].ActionLevel = 255;
    inst.ProcessFunctions[0].Effect = ProcessEffect::OnIfTrueOffIfFalse;
    inst.Transparents[0].Name = "Hall light from outside";
    inst.Transparents[0].TargetKind = ElementKind::Relay;
    inst.Transparents[0].TargetNumber = 1;
    inst.Fans[0].Name = "Kitchen hood";
    inst.Fans[0].LightKind = ElementKind::Relay;
    inst.Fans[0].LightNumber = 2;
    inst.Fans[0].LightLevel = 255;
    inst.Fans[0].FanRelay = 5;
    inst.Fans[0].Delay = 120;
    inst.TimedLocalMoods[0].Name = "Wake up";
    // Timed steps carry a fourth value after kind, number and level. Dimmer 1 is the lounge and
    // relay 2 the kitchen light.
    inst.TimedLocalMoods[0].Steps[0] = {ElementKind::Dimmer, 1, 255, 0};
    inst.TimedLocalMoods[0].Steps[1] = {ElementKind::Relay, 2, 255, 300};
    InterfaceRec& analog = inst.Interfaces[7];
    analog.Name = "Living temperatures";
    analog.Type = InterfaceType::AnalogInputBuiltIn;
    // Number 1 stands for the sensor in Sensors[0], as it does for the panel's "Heating" key.
    analog.Buttons[0].ShortNumber = 1;
    analog.Buttons[0].EngravingTop = "T1";
    analog.Buttons[0].Comment = "Wall sensor beside the door";
    inst.Sensors[0].DayValue = 122;
    inst.Sensors[0].NightValue = 114;
}

}  // namespace zeb::testing
